// The nickname and e-mail editors: what they refuse before sending, what they send, and what a
// reply does to the saved member and to the editor.
#include "PersonalFixture.h"

#include "core/GlobalUtils+Member.h"
#include "personal/PCMInfoViewController.h"
#include "personal/ProfileFieldEditor.h"

namespace personal_test {
namespace {


class FieldEditors : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        logIn("M1", json(R"({"name":"阿明","sex":"1","birthday":"1990-05-01","email":"old@mail.com"})"));
    }
    // The profile editor (as the task message opens it) and, over it, the editor of `row`.
    void openEditor(const char* row) {
        auto profile = std::make_shared<PCMInfoViewController>();
        profile->setIsTask("GRXX");
        push(profile);
        tapAndWait(row);
    }
    void enter(const std::string& text) {
        ASSERT_TRUE(d.clear(ProfileFieldEditor::kFieldId)) << d.lastError();
        if (!text.empty()) {
            ASSERT_TRUE(d.type(text)) << d.lastError();
        }
        tapAndWait(ProfileFieldEditor::kSaveTitle);
    }
    bool editorUp() const { return d.sees(ProfileFieldEditor::kSaveTitle); }
};

TEST_F(FieldEditors, NicknameChecksInTheirOrder) {
    const struct {
        const char* text;
        const char* refusal;  // nullptr: sent
    } cases[] = {
        {"一二三四五六七八", nullptr},
        {"一二三四五六七8九", "最多输入8个字符"},
        {"一二三四五六七八九", "最多输入8个字符"},
        {"a b", ProfileFieldEditor::kForbidden},
        {"select", ProfileFieldEditor::kForbidden},
        {"Forest", nullptr},  // "or" counts as a whole word only
        {"hi!", "可输入中文、字母、数字、\"-\"、\"_\"、\".\""},
        {"", "请输入昵称"},
        {"An_1.x-y", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service.reply(kUpdate, harness::refusedReply("保存失败"));
        openEditor("昵称");
        const size_t before = service.requestCount(kUpdate);
        enter(c.text);
        if (c.refusal) {
            EXPECT_EQ(harness::frontAlert().message, c.refusal);
            EXPECT_EQ(service.requestCount(kUpdate), before) << "nothing sent";
            press("确认");
        } else {
            ASSERT_EQ(service.requestCount(kUpdate), before + 1);
            EXPECT_EQ(callerFields(*service.lastRequest(kUpdate)),
                      json(std::string(R"({"memberId":"M1","name":")") + c.text +
                           R"(","email":"old@mail.com","sex":"1","birthday":"1990-05-01","isTask":"GRXX","mobile":"13800138000"})"));
            press("确认");  // the refusal's message
        }
        EXPECT_TRUE(editorUp()) << "a refusal leaves the editor open";
        nav->dismissViewController(false);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(FieldEditors, TheSavedNicknameClosesWithoutARequest) {
    openEditor("昵称");
    tapAndWait(ProfileFieldEditor::kSaveTitle);
    EXPECT_FALSE(editorUp());
    EXPECT_EQ(service.requestCount(kUpdate), 0u);
}

TEST_F(FieldEditors, EmailChecksAndSends) {
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"", "请输入邮箱"},
        {"x@y.c", "请输入有效的邮箱"},
        {"x@y.co", nullptr},
        {"andy@mail.org", nullptr},
        {"a+b%c@or.and.info", nullptr},
        {"x@y.abcde", "请输入有效的邮箱"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service.reply(kUpdate, harness::refusedReply("保存失败"));
        openEditor("邮箱");
        const size_t before = service.requestCount(kUpdate);
        enter(c.text);
        if (c.refusal) {
            EXPECT_EQ(harness::frontAlert().message, c.refusal);
            EXPECT_EQ(service.requestCount(kUpdate), before);
        } else {
            ASSERT_EQ(service.requestCount(kUpdate), before + 1);
            EXPECT_EQ(callerFields(*service.lastRequest(kUpdate))["email"], json(std::string("\"") + c.text + "\""));
            EXPECT_EQ(harness::frontAlert().message, "保存失败");
        }
        press("确认");
        nav->dismissViewController(false);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(FieldEditors, AnAcceptedSaveKeepsTheReturnedRecordAndCloses) {
    service.reply(kUpdate, harness::okReply(R"({"memberId":"M1","mobile":"13800138000","name":"小明","sex":"1"})"));
    openEditor("昵称");
    enter("小明");
    EXPECT_TRUE(d.sees(ProfileFieldEditor::kSavedText));
    EXPECT_EQ(noticeIcon(ProfileFieldEditor::kSavedText), ProgressOverlayPCM::kSuccessIcon);
    d.pump(1);
    EXPECT_FALSE(editorUp());
    EXPECT_EQ(GlobalUtils::getName(), "小明");
    EXPECT_TRUE(d.sees("小明")) << "the profile shows the new name";
}

TEST_F(FieldEditors, ARefusedSaveKeepsTheEntryAndTheSavedMember) {
    service.reply(kUpdate, harness::refusedReply("昵称已存在"));
    openEditor("昵称");
    enter("小明");
    EXPECT_EQ(harness::frontAlert().message, "昵称已存在");
    press("确认");
    EXPECT_TRUE(editorUp());
    EXPECT_TRUE(d.sees("小明"));
    EXPECT_EQ(GlobalUtils::getName(), "阿明");
}

}  // namespace
}  // namespace personal_test
