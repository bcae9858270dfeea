// The profile editor "我的信息": its rows, the claim of a complete profile's task, the changes
// it sends (avatar, sex, birthday, relationship) and its local logout.
#include "PersonalFixture.h"

#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "personal/PCMInfoViewController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/Crypto.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"

namespace personal_test {
namespace {

constexpr const char* kUpload = "member/uploadHeadImg";
const char* const kCompleteProfile = R"({"name":"阿明","sex":"1","birthday":"1990-05-01","email":"a@mail.com"})";

class ProfileEditor : public PersonalTest {
protected:
    void open(const std::string& task = "", bool zqv = false) {
        auto editor = std::make_shared<PCMInfoViewController>();
        editor->setIsTask(task);
        editor->setIsZqv(zqv);
        push(editor);
    }
    // The rows' titles by section, as the table has them.
    std::vector<std::vector<std::string>> rows() const {
        auto table = std::dynamic_pointer_cast<pf::TableView>(d.find("profileTable"));
        std::vector<std::vector<std::string>> titles;
        if (!harness::found(table, "the profile's list")) return titles;
        for (long s = 0; s < table->numberOfSections(); ++s) {
            titles.emplace_back();
            for (long r = 0; r < table->numberOfRowsInSection(s); ++r) {
                titles.back().push_back(
                    table->dataSource()->cellForRowAtIndexPath(*table, pf::IndexPath::forRow(r, s))->textLabel()->text());
            }
        }
        return titles;
    }
};

TEST_F(ProfileEditor, ACompleteProfileClaimsItsTaskOnce) {
    const struct {
        const char* name;
        const char* task;
        const char* avatar;
        bool sent;
    } cases[] = {
        {"task and complete profile", "GRXX", "http://h/a.png", true},
        {"no task", "", "http://h/a.png", false},
        {"no avatar address", "GRXX", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn("M1", json(kCompleteProfile));
        defaults().setString("avatarUrl", c.avatar);
        service.reply(kUpdate, harness::merged(harness::okReply(R"({"memberId":"M1","mobile":"13800138000","name":"阿明"})"),
                                               R"({"result":{"remark":"0"}})"));
        const size_t before = service.requestCount(kUpdate);
        open(c.task);
        if (!c.sent) {
            EXPECT_EQ(service.requestCount(kUpdate), before);
            nav->popToRootViewController(false);
            d.pump(0);
            continue;
        }
        ASSERT_EQ(service.requestCount(kUpdate), before + 1);
        EXPECT_EQ(callerFields(*service.lastRequest(kUpdate)),
                  json(R"({"memberId":"M1","name":"阿明","email":"a@mail.com","sex":"1","birthday":"1990-05-01",
                           "isTask":"GRXX","mobile":"13800138000","headportrait":"http://h/a.png"})"));
        EXPECT_EQ(harness::frontAlert().message, "您的信息已完善，赚了50积分！");
        press("确认");
        EXPECT_EQ(stack(), std::vector<std::string>{"BaseViewController"}) << "the alert's button leaves the screen";
    }
}

TEST_F(ProfileEditor, NoRemarkNoAlert) {
    logIn("M1", json(kCompleteProfile));
    defaults().setString("avatarUrl", "http://h/a.png");
    service.reply(kUpdate, harness::okReply(R"({"memberId":"M1","mobile":"13800138000","name":"阿明"})"));
    open("GRXX");
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_EQ(topName(), "PCMInfoViewController");
}

TEST_F(ProfileEditor, RowsOfTheTwoForms) {
    logIn("M1", json(R"({"sex":"0","isSingle":"6","address":"上海市"})"));
    open();
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{
                          {"头像", "昵称", "账号", "性别", "生日", "邮箱"}, {"入会日期", "入会序位"}, {"收货地址"}}));
    EXPECT_TRUE(d.sees("男"));
    EXPECT_TRUE(d.sees("上海市"));
    EXPECT_TRUE(d.sees(PCMInfoViewController::kLogoutTitle));
    nav->popToRootViewController(false);
    open("", true);
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"头像", "昵称", "账号", "性别", "生日", "感情状况"}}));
    EXPECT_TRUE(d.sees("保密"));
}

TEST_F(ProfileEditor, SexGoesUnderTheBusyOverlay) {
    logIn("M1", json(kCompleteProfile));
    service.reply(kUpdate, harness::okReply(R"({"memberId":"M1","mobile":"13800138000","sex":"0"})"));
    service.delay(kUpdate, 1);
    open();
    tapAndWait("性别", 0.5);
    press("男", 0.3);
    EXPECT_TRUE(d.sees(PCMInfoViewController::kBusyText));
    EXPECT_EQ(callerFields(*service.lastRequest(kUpdate)),
              json(R"({"memberId":"M1","name":"阿明","email":"a@mail.com","sex":"0","birthday":"1990-05-01",
                       "mobile":"13800138000"})"));
    d.pump(1);
    EXPECT_EQ(noticeIcon(PCMInfoViewController::kChangedText), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(GlobalUtils::getSex(), "0");
    EXPECT_TRUE(d.sees("男"));
}

TEST_F(ProfileEditor, SheetsCancelledSendNothing) {
    logIn("M1");
    open("", true);
    for (const char* row : {"性别", "感情状况"}) {
        tapAndWait(row, 0.5);
        press("取消");
    }
    EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(ProfileEditor, RelationshipIsSavedWithoutTheTaskCode) {
    logIn("M1");
    service.reply("snsindex/updateInfo", harness::okReply("{}"));
    open("GRXX", true);
    tapAndWait("感情状况", 0.5);
    press("保密", 1);
    EXPECT_EQ(callerFields(*service.lastRequest("snsindex/updateInfo")), json(R"({"isSingle":"6"})"));
    EXPECT_EQ(GlobalUtils::getSingle(), "6");
    EXPECT_TRUE(d.sees("保密"));
}

TEST_F(ProfileEditor, ARefusedChangeShowsTheServiceMessage) {
    logIn("M1");
    service.reply(kUpdate, harness::refusedReply("修改失败"));
    open();
    tapAndWait("性别", 0.5);
    press("女", 1);
    EXPECT_EQ(harness::frontAlert().message, "修改失败");
    EXPECT_EQ(GlobalUtils::getSex(), "");
}

TEST_F(ProfileEditor, BirthdaySendsThePickedDay) {
    logIn("M1", json(kCompleteProfile));
    service.reply(kUpdate, harness::okReply(R"({"memberId":"M1","mobile":"13800138000","birthday":"2026-01-15"})"));
    open();
    tapAndWait("生日", 0.5);
    ASSERT_TRUE(d.within(PCMInfoViewController::kBirthdayPanelId).tap("确定")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kUpdate))["birthday"], json(R"("2026-01-15")"));
    EXPECT_TRUE(d.sees("2026-01-15"));
}

class AvatarUpload : public ProfileEditor {
protected:
    void SetUp() override {
        ProfileEditor::SetUp();
        logIn("M1");
        defaults().setString("avatarUrl", "http://h/old.png");
        pf::PhotoLibrary::shared().setSavedPhotos({{pf::PhotoLibrary::plainPicture(300, 200, 200, 30, 30), "assets://1"}});
    }
    void pickPhoto() {
        tapAndWait("头像", 0.5);
        press("从相册里选择照片", 1);
        tapAndWait("photo1");
    }
};

TEST_F(AvatarUpload, AnAcceptedPictureBecomesTheAvatar) {
    service.reply(kUpload, harness::replyWithData("1000", pf::Value("http://h/new.png")));
    open("GRXX");
    pickPhoto();
    auto sent = callerFields(*service.lastRequest(kUpload));
    EXPECT_EQ(sent["memberId"].asString(), "M1");
    EXPECT_EQ(sent["isTask"].asString(), "GRXX");
    const std::string picture = sent["headImg"].asString();
    const auto bytes = pf::base64Decode(picture);
    ASSERT_TRUE(bytes);
    auto image = pf::Image::fromData(std::vector<unsigned char>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, image->size().height) << "a square";
    EXPECT_EQ(defaults().stringForKey("headImage"), picture);
    EXPECT_EQ(defaults().stringForKey("avatarUrl"), "http://h/new.png");
}

TEST_F(AvatarUpload, ARefusedOrFailedPictureLeavesTheAvatarAsItWas) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "failed");
        if (refused) {
            service.reply(kUpload, harness::refusedReply("图片格式错误"));
        } else {
            service.drop(kUpload);
        }
        open();
        pickPhoto();
        EXPECT_EQ(harness::frontAlert().message, refused ? "图片格式错误" : "");
        if (refused) press("确认");
        EXPECT_FALSE(defaults().stringForKey("headImage"));
        EXPECT_EQ(defaults().stringForKey("avatarUrl"), "http://h/old.png");
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(AvatarUpload, NoCameraNoPicker) {
    pf::PhotoLibrary::shared().setCameraAvailable(false);
    open();
    tapAndWait("头像", 0.5);
    press("现在就拍一张", 1);
    EXPECT_EQ(harness::frontAlert().message, "模拟器中无法打开照相机,请在真机中使用");
    EXPECT_EQ(harness::frontAlert().buttons, std::vector<std::string>{"确认"});
    EXPECT_EQ(service.requestCount(kUpload), 0u);
}

TEST_F(ProfileEditor, LocalLogoutLeavesNothingOfTheMember) {
    logIn("M1");
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, "ABC");
    GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, "DEF");
    defaults().setBool("M1admin", true);
    defaults().setString("isOnoff", "1");
    open();
    tapAndWait(PCMInfoViewController::kLogoutTitle, 0.5);
    EXPECT_EQ(harness::frontAlert().message, "确定要退出登录么?");
    press("取消", 1);
    EXPECT_TRUE(GlobalUtils::isUserLogin());
    tapAndWait(PCMInfoViewController::kLogoutTitle, 0.5);
    press("确定", 1);
    EXPECT_FALSE(GlobalUtils::isUserLogin());
    EXPECT_FALSE(GlobalUtils::hasSetZhiFuPwd()) << "no payment digest left for the next member";
    EXPECT_FALSE(GlobalUtils::hasSetShouShiPwd());
    EXPECT_FALSE(defaults().boolForKey("M1admin"));
    EXPECT_FALSE(defaults().stringForKey("isOnoff"));
    EXPECT_EQ(service.requestCount(), 0u) << "no request";
    EXPECT_EQ(stack(), std::vector<std::string>{"BaseViewController"});
}

}  // namespace
}  // namespace personal_test
