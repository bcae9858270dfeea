// The messenger settings and the name editor: the rows and what refreshes them, the checks of a
// name before it is saved, and the picture upload.
#include "MessagesFixture.h"

#include "messages/PCMNickNameViewController.h"
#include "messages/PCMNotificationSetViewController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Crypto.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace messages_test;

namespace {

struct MessengerSettings : MessagesTest {
    void openSettings() {
        nav->pushViewController(std::make_shared<PCMNotificationSetViewController>(), false);
        d.pump(1);
    }
    // The editor's field, whatever it holds.
    std::shared_ptr<pf::TextField> editorField() const {
        for (const auto& v : d.visibleViews()) {
            if (auto f = std::dynamic_pointer_cast<pf::TextField>(v)) return f;
        }
        return nullptr;
    }
    std::shared_ptr<pf::ViewController> presented() const { return nav->topViewController()->presentedViewController(); }
};

TEST_F(MessengerSettings, RowsShowTheStoredValuesAndEachAppearanceRefreshesThem) {
    service.reply(kSettingsPath, refusedReply("忙"));
    openSettings();
    EXPECT_TRUE(d.sees("消息设置"));
    for (const char* text : {"信使头像", "栏目名称", "信使昵称", "我的尊称", "我的御用信使", "澜享汇", "阁下"}) {
        EXPECT_TRUE(d.sees(text)) << text;
    }
    ASSERT_EQ(service.requestCount(kSettingsPath), 1u);
    EXPECT_EQ(service.lastRequest(kSettingsPath)->fields["mumberId"].asString(), kMemberId);

    defaults().setString("messageTitle", "旧名");
    service.reply(kSettingsPath, okReply(R"({"systemNickName":"小澜","oneselfNickName":"少侠","messageTitle":""})"));
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kSettingsPath), 2u);
    for (const char* text : {"旧名", "小澜", "少侠"}) EXPECT_TRUE(d.sees(text)) << text;
}

TEST_F(MessengerSettings, TheNameEditorChecksTheNameBeforeItIsSaved) {
    openSettings();
    struct Case {
        const char* text;
        const char* title;
        const char* message;
        const char* button;
    } cases[] = {
        {"", "", "您还没有填写信使昵称", "确认"},
        {"a b", "提示", "可输入中文、字母、数字、\"-\"、\"_\"、\".\"", "确定"},       // before the length check
        {"一二三四五六七八九", "提示", "最多能输入8位", "确定"},
        {"abcdefghi", "提示", "最多能输入8位", "确定"},
    };
    tapAndWait("信使昵称");
    EXPECT_TRUE(d.sees("可由中英文字母、数字、\"-\"、\"_\"、\".\"组成"));
    ASSERT_TRUE(editorField());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editorField()->setText(c.text);
        tapAndWait("保存", 0.5);
        auto alert = frontAlert();
        EXPECT_EQ(alert.title, c.title);
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{c.button});
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        press(c.button);
    }
    EXPECT_EQ(service.requestCount(kSavePath), 0u);

    // Eight characters are saved; a refusal keeps the editor, an acceptance closes it.
    service.reply(kSavePath, refusedReply("昵称不可用"));
    editorField()->setText("一二三四五六七八");
    tapAndWait("保存");
    EXPECT_EQ(noticeIcon("昵称不可用"), ProgressOverlayPCM::kErrorIcon);
    ASSERT_TRUE(presented());
    d.pump(3);
    service.reply(kSavePath, okReply());
    const size_t refreshes = service.requestCount(kSettingsPath);
    tapAndWait("保存");
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(ownFields(*save), (std::set<std::string>{"mumberId", "systemNickName"}));
    EXPECT_EQ(save->fields["systemNickName"].asString(), "一二三四五六七八");
    EXPECT_EQ(noticeIcon("更新成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_FALSE(presented());
    EXPECT_EQ(stored("systemNickName"), "");  // the editor stores nothing itself
    EXPECT_EQ(service.requestCount(kSettingsPath), refreshes + 1);
}

TEST_F(MessengerSettings, EachNameRowOpensOneEditorWithItsTitleAndStoredValue) {
    defaults().setString("messageTitle", "小窝");
    openSettings();
    struct Case {
        const char* row;
        const char* field;
        const char* prefilled;
    } cases[] = {{"栏目名称", "messageTitle", "小窝"}, {"信使昵称", "systemNickName", ""}, {"我的尊称", "oneselfNickName", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        tapAndWait(c.row);
        auto editorNav = std::dynamic_pointer_cast<pf::NavigationController>(presented());
        ASSERT_TRUE(editorNav);
        ASSERT_EQ(editorNav->viewControllers().size(), 1u);
        auto editor = std::dynamic_pointer_cast<PCMNickNameViewController>(editorNav->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->title(), c.row);
        EXPECT_EQ(PCMNickNameViewController::fieldForTitle(c.row), c.field);
        auto field = d.findAs<pf::TextField>("请输入" + std::string(c.row));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.prefilled);
        EXPECT_TRUE(field->isFirstResponder());
        ASSERT_TRUE(d.back());  // the close control
        d.pump(1);
        EXPECT_FALSE(presented());
    }
    EXPECT_EQ(service.requestCount(kSavePath), 0u);
}

TEST_F(MessengerSettings, APickedPictureIsUploadedAndShownBeforeTheServicesAddress) {
    service.reply(kSettingsPath, okReply(R"({"portraitUrl":"https://img.example.com/m.png"})"));
    openSettings();
    tapAndWait("信使头像", 0.5);
    press("现在就拍一张");
    EXPECT_EQ(frontAlert().title, "提示");
    EXPECT_EQ(frontAlert().message, "模拟器中无法打开照相机,请在真机中使用");
    press("确认");
    tapAndWait("信使头像", 0.5);
    press("从相册里选择照片");
    d.pump(0.5);
    auto picker = std::dynamic_pointer_cast<pf::ImagePickerController>(presented());
    ASSERT_TRUE(picker);
    auto cancel = picker->topViewController()->navigationItem()->rightBarButtonItem();
    EXPECT_EQ(cancel->title(), "取消");
    EXPECT_EQ(cancel->tintColor, pf::Color::rgb255(240, 60, 70));
    ASSERT_TRUE(cancel->backgroundImage());
    EXPECT_EQ(cancel->backgroundImage()->name(), "quxiao");

    service.delay(kSavePath, 1);
    tapAndWait("photo2", 0.5);
    EXPECT_TRUE(d.sees("更新中..."));
    d.pump(1);
    auto upload = service.lastRequest(kSavePath);
    ASSERT_TRUE(upload);
    EXPECT_EQ(ownFields(*upload), (std::set<std::string>{"mumberId", "PortraitUrl"}));
    const std::string base64 = upload->fields["PortraitUrl"].asString();
    auto bytes = pf::base64Decode(base64);
    ASSERT_TRUE(bytes);
    auto picture = pf::Image::fromData(std::vector<unsigned char>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelWidth(), 180);
    EXPECT_EQ(stored("iconImage"), base64);
    EXPECT_EQ(noticeIcon("更新成功"), ProgressOverlayPCM::kSuccessIcon);
    // The row shows the uploaded picture, not the service's address.
    auto row = d.findAs<pf::ImageView>("信使头像图片");
    ASSERT_TRUE(row && row->image());
    EXPECT_EQ(row->image()->pixelWidth(), 180);
    EXPECT_EQ(stored("portraitUrl"), "https://img.example.com/m.png");
}

}  // namespace
