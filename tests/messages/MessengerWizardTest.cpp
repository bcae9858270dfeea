// The messenger set-up wizard over the feed: each step's card and subtitle, the checks before a
// save, what is sent and stored, the picture upload, and the card moving with the keyboard.
#include "MessagesFixture.h"

#include "messages/MessengerWizard.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/foundation/Crypto.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace messages_test;

namespace {

struct MessengerWizardTest : MessagesTest {
    explicit MessengerWizardTest(pf::ScreenDriver::Options options = {}) : MessagesTest(options) {}

    // Opens the feed with the wizard message of `type` and taps it.
    void openStep(const char* type, const char* phrase) {
        service.reply(kListPath, listReply({{std::string("来吧") + phrase, "2026-01-15 09:00:00", type}}));
        openFeed();
        ASSERT_TRUE(d.tap(phrase)) << d.describe();
        d.pump(0.5);
    }
    void openNickname() { openStep("XSMC", "给信使起个名字"); }
    // Puts a whole text into the card's field (as a paste).
    void enter(const std::string& text) {
        auto field = d.findAs<pf::TextField>("请输入信使昵称");
        if (!field) field = d.findAs<pf::TextField>("请输入我的尊称");
        ASSERT_TRUE(field) << d.describe();
        field->setText(text);
    }
};

TEST_F(MessengerWizardTest, TheNicknameCardChecksItsTextThenSavesAndReloadsTheFeed) {
    service.reply(kSettingsPath, okReply(R"({"systemNickName":"小澜","oneselfNickName":"少侠"})"));
    openNickname();
    EXPECT_TRUE(d.sees("欢迎回来"));
    EXPECT_TRUE(d.sees("亲爱的少侠~请给我起个名字吧")) << d.describe();
    ASSERT_NE(d.findAs<pf::TextField>("请输入信使昵称"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("请输入信使昵称")->text(), "小澜");

    struct Refusal {
        const char* text;
        const char* alert;
    } refusals[] = {{"", "信使昵称不能为空"}, {"a b", "可输入中文、字母、数字、\"-\"、\"_\"、\".\""}, {"小😊", nullptr}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.text);
        enter(r.text);
        tapAndWait("确认", 0.5);
        auto alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, r.alert ? r.alert : "可输入中文、字母、数字、\"-\"、\"_\"、\".\"");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"确认"});
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        press("确认");
        EXPECT_TRUE(d.sees("欢迎回来"));
    }
    EXPECT_EQ(service.requestCount(kSavePath), 0u);

    const size_t loads = service.requestCount(kListPath);
    service.reply(kSettingsPath, okReply());  // the refresh brings nothing new
    enter("小喵.v2");
    tapAndWait("确认");
    EXPECT_FALSE(d.sees("欢迎回来"));
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(ownFields(*save), (std::set<std::string>{"mumberId", "systemNickName", "isTask"}));
    EXPECT_EQ(save->fields["mumberId"].asString(), kMemberId);
    EXPECT_EQ(save->fields["systemNickName"].asString(), "小喵.v2");
    EXPECT_EQ(save->fields["isTask"].asString(), "XSMC");
    EXPECT_EQ(stored("systemNickName"), "小喵.v2");
    EXPECT_EQ(service.requestCount(kListPath), loads + 1);
}

TEST_F(MessengerWizardTest, ARefusedSaveShowsTheMessageAsAnErrorAndDoesNotReload) {
    service.reply(kSavePath, refusedReply("昵称已被占用"));
    openNickname();
    const size_t loads = service.requestCount(kListPath);
    enter("小喵");
    tapAndWait("确认", 0.5);
    EXPECT_EQ(noticeIcon("昵称已被占用"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount(kListPath), loads);
    EXPECT_EQ(stored("systemNickName"), "");
    // A failure only hides the busy overlay.
    d.pump(3);
    service.drop(kSavePath);
    ASSERT_TRUE(d.tap("给信使起个名字"));
    d.pump(0.5);
    enter("小喵");
    tapAndWait("确认");
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_FALSE(d.sees("欢迎回来"));
}

TEST_F(MessengerWizardTest, TheFormOfAddressNamesTheMessengerAndTheDimmedLayerCloses) {
    openStep("HYNC", "告诉我怎么称呼");
    EXPECT_TRUE(d.sees("阁下~该怎么叫您呢"));
    // A tap on the card leaves it; on the dimmed layer closes it.
    ASSERT_TRUE(d.tap("欢迎回来"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("阁下~该怎么叫您呢"));
    ASSERT_TRUE(d.tapAt({10, 600}));
    d.pump(0.5);
    EXPECT_FALSE(d.sees("欢迎回来"));

    service.reply(kSettingsPath, okReply(R"({"systemNickName":"小澜"})"));
    nav->popToRootViewController(false);
    openStep("HYNC", "告诉我怎么称呼");
    EXPECT_TRUE(d.sees("阁下~小澜该怎么叫您呢")) << d.describe();
    enter("少侠");
    tapAndWait("确认");
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->fields["oneselfNickName"].asString(), "少侠");
    EXPECT_EQ(save->fields["isTask"].asString(), "HYNC");
    EXPECT_EQ(stored("oneselfNickName"), "");  // only the service's next settings reply stores it
}

TEST_F(MessengerWizardTest, TheColumnNameIsSentEvenEmpty) {
    auto wizard = MessengerWizard::create(root, {});
    wizard->fourthStep();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("亲爱的阁下~请给我们的家起个名字吧"));
    ASSERT_NE(d.findAs<pf::TextField>("请输入栏目名称"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("请输入栏目名称")->text(), "");
    tapAndWait("确认");
    auto save = service.lastRequest(kSavePath);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->fields["messageTitle"].asString(), "");
    EXPECT_EQ(save->fields["isTask"].asString(), "LMMC");
}

TEST_F(MessengerWizardTest, ThePictureStepUploadsAPickedPictureOrSendsTheKnownAddress) {
    // No picture known: "确认" only refreshes.
    openStep("GHTX", "去设置头像吧");
    EXPECT_TRUE(d.sees("点击更换"));
    const size_t loads = service.requestCount(kListPath);
    tapAndWait("确认");
    EXPECT_EQ(service.requestCount(kSavePath), 0u);
    EXPECT_EQ(service.requestCount(kListPath), loads + 1);

    // A picked picture is uploaded at once as a 90-point PNG.
    ASSERT_TRUE(d.tap("去设置头像吧"));
    d.pump(0.5);
    tapAndWait("信使头像", 0.5);
    EXPECT_EQ(frontAlert().buttons, (std::vector<std::string>{"从相册里选择照片", "现在就拍一张", "取消"}));
    press("现在就拍一张");
    auto noCamera = frontAlert();
    EXPECT_EQ(noCamera.title, "");
    EXPECT_EQ(noCamera.message, "模拟器中无法打开照相机,请在真机中使用");
    press("确认");
    tapAndWait("信使头像", 0.5);
    press("从相册里选择照片");
    d.pump(0.5);
    ASSERT_TRUE(d.sees("photo1")) << d.describe();
    tapAndWait("photo1");
    auto upload = service.lastRequest(kSavePath);
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->fields["isTask"].asString(), "GHTX");
    const std::string base64 = upload->fields["PortraitUrl"].asString();
    auto bytes = pf::base64Decode(base64);
    ASSERT_TRUE(bytes);
    auto picture = pf::Image::fromData(std::vector<unsigned char>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelWidth(), 180);  // 90 points at the screen's scale 2
    EXPECT_EQ(picture->pixelHeight(), 180);
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    EXPECT_EQ(stored("iconImage"), base64);
    EXPECT_EQ(noticeIcon("保存成功"), ProgressOverlayPCM::kSuccessIcon);
    // Confirming after the upload only refreshes.
    tapAndWait("确认");
    EXPECT_EQ(service.requestCount(kSavePath), 1u);

    // A known address is sent again with "确认".
    service.reply(kSettingsPath, okReply(R"({"portraitUrl":"https://img.example.com/m.png"})"));
    nav->popToRootViewController(false);
    openStep("GHTX", "去设置头像吧");
    tapAndWait("确认");
    ASSERT_EQ(service.requestCount(kSavePath), 2u);
    EXPECT_EQ(service.lastRequest(kSavePath)->fields["PortraitUrl"].asString(), "https://img.example.com/m.png");
}

struct MessengerWizardSmallScreen : MessengerWizardTest {
    static pf::ScreenDriver::Options small() {
        pf::ScreenDriver::Options o;
        o.device = pf::DeviceProfile::Screen320x480;
        return o;
    }
    MessengerWizardSmallScreen() : MessengerWizardTest(small()) {}
};

TEST_F(MessengerWizardSmallScreen, TheCardRisesWhileTheKeyboardShows) {
    openNickname();
    ASSERT_NE(d.find("欢迎回来"), nullptr);
    auto card = d.find("欢迎回来")->superview()->superview();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->frame().y(), 60);
    ASSERT_TRUE(d.tap("请输入信使昵称")) << d.describe();
    d.pump(0.5);
    EXPECT_EQ(card->frame().y(), -70);
    pf::Window::keyWindow()->endEditing(true);
    d.pump(0.5);
    EXPECT_EQ(card->frame().y(), 60);
}

}  // namespace
