// The question composer: the form and its limits, the photos, the checks of "发布", the reward's
// prompts and keypad, what it saves and where it goes afterwards.
#include "../CommunityFixture.h"
#include "base/screens/FlightScreens.h"

#include "community/questions/ZQComQuestionViewController.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "base/screens/PointsScreens.h"
#include "support/RouteStandIn.h"
#include "support/PayKeypad.h"
#include "support/ViewTree.h"
#include "widgets/LotteryAlertView.h"

using namespace communitytest;

namespace {

constexpr const char* kSave = "qa/saveQuestioins";
constexpr const char* kUpload = "dt/uploadPictures";
constexpr const char* kScore = "score/queryScore";
constexpr const char* kSecurity = "member/detailsSecurity";

class QuestionComposer : public CommunityTest {
protected:
    QuestionComposer() = default;
    explicit QuestionComposer(const pf::ScreenDriver::Options& driver) : CommunityTest(driver) {}

    std::shared_ptr<ZQPublishQuesetionViewController> composer = std::make_shared<ZQPublishQuesetionViewController>();

    void SetUp() override {
        CommunityTest::SetUp();
        std::vector<pf::LibraryPhoto> album;
        for (int i = 0; i < 6; ++i) {
            album.push_back({pf::PhotoLibrary::plainPicture(32, 24, static_cast<unsigned char>(40 * i), 90, 120),
                             "assets-library://album?id=" + std::to_string(i)});
        }
        pf::PhotoLibrary::shared().setSavedPhotos(album);
        service.notFound({"score/giftScoreRule", "cardCoupon/SupplierimgList"});  // the top-up's own requests
        harness::logIn("M1");
        service.reply(kScore, reply("1000", json(R"({"usable_score":"300"})")));
        service.reply(kSave, reply("1000"));
        service.notFound({kSecurity});  // asked on every appearance; the tests set the state themselves
    }
    void open() {
        push(composer, 1);
    }
    std::shared_ptr<pf::TextView> titleField() const { return d.findAs<pf::TextView>("questionTitle"); }
    std::shared_ptr<pf::TextView> contentField() const { return d.findAs<pf::TextView>("questionContent"); }
    // Fills the title and the content.
    void fill(const std::string& title, const std::string& content) {
        ASSERT_TRUE(d.clear("questionTitle")) << d.lastError();
        if (!title.empty()) {
            ASSERT_TRUE(d.typeInto("questionTitle", title)) << d.lastError();
        }
        ASSERT_TRUE(d.clear("questionContent"));
        if (!content.empty()) {
            ASSERT_TRUE(d.typeInto("questionContent", content));
        }
    }
    void reward(const std::string& points) {
        ASSERT_NE(d.findAs<pf::Switch>("rewardSwitch"), nullptr);
        if (!d.findAs<pf::Switch>("rewardSwitch")->isOn()) {
            ASSERT_TRUE(d.tap("rewardSwitch")) << d.lastError();
            d.pump(1);
        }
        ASSERT_TRUE(d.clear("rewardPoints")) << d.lastError();
        ASSERT_TRUE(d.typeInto("rewardPoints", points)) << d.lastError();
    }
    void publish() {
        ASSERT_TRUE(d.tap("发布")) << d.lastError();
        d.pump(0.5);
    }
    std::string alertText() const { return alert() ? alert()->alertMessage() : std::string(); }
    void answerAlert() {
        ASSERT_TRUE(alert());
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
    }
    // Picks album pictures through the add cell.
    void pick(const std::vector<std::string>& tiles) {
        ASSERT_TRUE(d.tap("添加照片")) << d.describe();
        ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
        d.pump(1);
        for (const auto& tile : tiles) ASSERT_TRUE(d.tap(tile)) << tile;
        ASSERT_TRUE(d.tap("完成"));
        d.pump(1);
    }
    Value uploaded(const std::vector<std::string>& addresses) {
        Value data = Value::makeArray();
        for (const auto& a : addresses) data.push(a);
        return reply("1000", data);
    }
};

class QuestionComposerOnEachScreen : public QuestionComposer,
                                     public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    QuestionComposerOnEachScreen() : QuestionComposer({.device = GetParam()}) {}
};

}  // namespace

TEST_F(QuestionComposer, TheFormStartsWithTheCityTagAndKeepsItsLimits) {
    defaults().setString("currentCity", "三亚");
    open();
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(titleField()->text(), "#三亚#");
    EXPECT_FALSE(d.sees(ZQPublishQuesetionViewController::kTitlePlaceholder));
    EXPECT_TRUE(d.sees(" 三亚")) << "the city button";
    EXPECT_TRUE(d.sees("0/500"));
    EXPECT_EQ(callerFields(*service.lastRequest(kSecurity)), json(R"({"memberId":"M1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kScore)), json(R"({"crvo.memberId":"M1"})"));

    // 28 characters and a paste of 5: the first 2 are taken.
    fill(std::string(28, 'a'), "");
    ASSERT_NE(titleField(), nullptr);
    titleField()->pasteText("bcdef");
    d.pump(0.1);
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(titleField()->text(), std::string(28, 'a') + "bc");
    EXPECT_EQ(noticeIcon("标题长度不能超过30！"), "common_tips_failed");
    d.pump(3);
    ASSERT_TRUE(d.typeInto("questionTitle", "g"));
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(pf::utf16Length(titleField()->text()), 30u) << "a 31st character is refused";

    ASSERT_NE(contentField(), nullptr);
    ASSERT_TRUE(contentField()->pasteText(std::string(500, 'c')));
    d.pump(0.1);
    EXPECT_TRUE(d.sees("500/500"));
    ASSERT_TRUE(d.typeInto("questionContent", "d"));
    ASSERT_NE(contentField(), nullptr);
    EXPECT_EQ(pf::utf16Length(contentField()->text()), 500u);
    EXPECT_EQ(noticeIcon("内容长度不能超过500！"), "common_tips_failed");

    defaults().removeObjectForKey("currentCity");
    auto fresh = std::make_shared<ZQPublishQuesetionViewController>();
    push(fresh, 1);
    EXPECT_TRUE(d.sees(ZQPublishQuesetionViewController::kTitlePlaceholder)) << "no city: the placeholder";
    EXPECT_TRUE(d.sees(" 选择城市"));
}

TEST_F(QuestionComposer, PhotosAreUploadedAsTheyArePickedUpToThree) {
    open();
    service.reply(kUpload, uploaded({"http://x/u1.jpg", "http://x/u2.jpg"}));
    pick({"photo1", "photo2"});
    auto upload = service.lastRequest(kUpload);
    ASSERT_TRUE(upload);
    EXPECT_EQ(service.requestCount(kUpload), 1u) << "one upload for the two";
    ASSERT_EQ(upload->parts.size(), 2u);
    EXPECT_EQ(upload->parts[0].name, "files");
    EXPECT_EQ(upload->parts[1].name, "files");
    EXPECT_EQ(callerFields(*upload), Value::makeDict()) << "only the envelope";
    EXPECT_TRUE(d.sees("问题照片2"));
    EXPECT_TRUE(d.sees("添加照片"));

    // A refused upload adds nothing.
    service.reply(kUpload, reply("2002", Value::makeArray(), "图片太大"));
    pick({"photo3"});
    EXPECT_EQ(noticeIcon("图片太大"), "common_tips_failed");
    EXPECT_FALSE(d.sees("问题照片3"));
    d.pump(3);

    // The add cell asks the picker for what is left.
    ASSERT_TRUE(d.tap("添加照片"));
    ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
    d.pump(1);
    auto picker = std::dynamic_pointer_cast<pf::MultiPhotoPicker>(composer->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->maximum(), 1);
    service.reply(kUpload, uploaded({"http://x/u3.jpg"}));
    ASSERT_TRUE(d.tap("photo3"));
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    EXPECT_TRUE(d.sees("问题照片3"));
    EXPECT_FALSE(d.sees("添加照片")) << "three photos: no add cell";

    // Chosen again, photo 1 and its address are replaced in place; deleting brings the add cell back.
    service.reply(kUpload, uploaded({"http://x/r1.jpg"}));
    ASSERT_TRUE(d.tap("问题照片1"));
    ASSERT_TRUE(d.pressAlertButton("重新选择"));
    d.pump(1);
    ASSERT_TRUE(d.tap("photo5"));
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    ASSERT_TRUE(d.tap("问题照片2"));
    ASSERT_TRUE(d.pressAlertButton("删除"));
    d.pump(1);
    EXPECT_TRUE(d.sees("添加照片"));
    fill("去三亚玩什么", "想知道");
    publish();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kSave)->fields["pictures"].asString(), "http://x/r1.jpg,http://x/u3.jpg");
}

TEST_F(QuestionComposer, WithoutACameraTheCameraButtonSaysSo) {
    pf::PhotoLibrary::shared().setCameraAvailable(false);
    open();
    ASSERT_TRUE(d.tap("添加照片"));
    ASSERT_TRUE(d.pressAlertButton("现在就拍一张"));
    d.pump(1);
    EXPECT_EQ(alertText(), "是不是傻>_<?");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"确认"});
}

TEST_F(QuestionComposer, TheChecksOfPublishInTheirOrder) {
    defaults().setString("currentCity", "三亚");
    open();
    const struct {
        const char* title;
        const char* content;
        const char* says;
    } checks[] = {
        {"", "", "请输入问题标题!"},
        {"#三亚#", "", "标题最少要输入5个字"},
        {"#三亚#去", "", "请输入问题内容!"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.says);
        fill(c.title, c.content);
        publish();
        EXPECT_EQ(alertText(), c.says);
        answerAlert();
    }
    EXPECT_EQ(service.requestCount(kSave), 0u);

    fill("#三亚#去哪", "想知道");
    for (const char* low : {"99", "100", "abc"}) {
        reward(low);
        publish();
        EXPECT_EQ(noticeIcon("请输入大于100的悬赏积分！"), "common_tips_failed") << low;
        d.pump(3);
    }
    EXPECT_EQ(service.requestCount(kSave), 0u);
    // 101 passes the check (and, with a password and password-free payments, saves).
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
    defaults().setString("isOnoff", "1");
    reward("101");
    publish();
    d.pump(1);
    EXPECT_FALSE(d.sees("请输入大于100的悬赏积分！"));
    ASSERT_EQ(service.requestCount(kSave), 1u);
    EXPECT_EQ(service.lastRequest(kSave)->fields["questions.xsScore"].asString(), "101");
}

TEST_F(QuestionComposer, ARewardAboveThePointsOffersTheTopUpForTheShortfall) {
    harness::standIn(Routes::kScoreRechargeForShortfall);  // the top-up rounds the shortfall up to 500s itself
    open();
    fill("去三亚玩什么", "想知道");
    for (long shortfall : {1, 500, 501, 1000, 1001}) {
        SCOPED_TRACE(shortfall);
        reward(std::to_string(300 + shortfall));
        publish();
        ASSERT_TRUE(d.sees("您悬赏的积分额度超过了您的积分账户余额，请您调整悬赏积分或前往充值。"));
        ASSERT_TRUE(d.tap("去充值"));
        d.pump(1);
        EXPECT_EQ(top()->typeName(), R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)" + std::to_string(shortfall) + "}");
        ASSERT_TRUE(d.back());
        d.pump(1);
    }
    reward("300");
    defaults().setString("isOnoff", "1");
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
    publish();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kSave), 1u) << "the whole balance is a reward that passes";
    EXPECT_FALSE(d.sees("返回调整"));
}

TEST_F(QuestionComposer, ThePaymentPasswordGuardsTheReward) {
    open();
    fill("去三亚玩什么", "想知道");
    reward("150.5");
    ASSERT_NE(d.findAs<pf::TextField>("rewardPoints"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("rewardPoints")->text(), "150.5");
    ASSERT_TRUE(d.typeInto("rewardPoints", "55"));
    ASSERT_NE(d.findAs<pf::TextField>("rewardPoints"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("rewardPoints")->text(), "150.55") << "a second decimal, no third";

    // No payment password: the prompt to set one, whatever the switch says.
    defaults().setString("isOnoff", "1");
    publish();
    ASSERT_TRUE(d.sees("你还未设置积分支付密码，为了保护你的账户安全，请去设置。"));
    ASSERT_TRUE(d.tap("去设置"));
    d.pump(1);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->title(), "设置支付密码");
    ASSERT_TRUE(d.back());
    d.pump(1);

    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
    defaults().setString("isOnoff", "0");
    publish();
    harness::PayKeypad keypad(d);
    ASSERT_TRUE(keypad.type("111111", 1));
    EXPECT_EQ(noticeIcon("密码输入错误"), "common_tips_failed");
    EXPECT_EQ(service.requestCount(kSave), 0u);
    EXPECT_TRUE(keypad.up()) << "a wrong entry keeps the keypad";
    d.pump(3);
    ASSERT_TRUE(keypad.type("123456", 1));
    d.pump(1);
    ASSERT_EQ(service.requestCount(kSave), 1u) << "the right entry saves";
    EXPECT_EQ(service.lastRequest(kSave)->fields["questions.xsScore"].asString(), "150") << "the points checked";

    // Payments without password save at once.
    d.pump(2);
    EXPECT_FALSE(topAs<ZQPublishQuesetionViewController>()) << "the composer left after the save";
    composer = std::make_shared<ZQPublishQuesetionViewController>();
    open();
    fill("再问一个问题", "想知道");
    reward("200");
    defaults().setString("isOnoff", "1");
    publish();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kSave), 2u);
}

TEST_F(QuestionComposer, SavingSendsTheFormAndReturnsToTheMarkedQuestionsTab) {
    defaults().setString("currentCity", "三亚");
    auto tabs = std::make_shared<KTBTabBarController>();
    auto tab = std::make_shared<ZQComQuestionViewController>();
    tab->weakLastVC = tabs;
    tabs->setViewControllers({tab});
    service.reply(kQuestionList, rowsReply({}));
    push(tabs, 1);
    ASSERT_TRUE(d.tap(ZQComQuestionViewController::kAskImage));
    d.pump(1);
    composer = topAs<ZQPublishQuesetionViewController>();
    ASSERT_TRUE(composer);

    // A refusal and a failure keep the form.
    fill("#三亚#去哪玩", "想知道");
    service.reply(kSave, reply("2003", Value::makeDict(), "问题重复"));
    publish();
    EXPECT_EQ(alertText(), "问题重复");
    EXPECT_EQ(alert()->alertTitle(), "提示");
    answerAlert();
    service.drop(kSave);
    publish();
    d.pump(1);
    EXPECT_EQ(alertText(), "网络连接异常, 请稍候再试...");
    answerAlert();
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(titleField()->text(), "#三亚#去哪玩");

    service.reply(kSave, reply("1000"));
    publish();
    EXPECT_EQ(callerFields(*service.lastRequest(kSave)),
              json(R"({"questions.questionTitle":"#三亚#去哪玩","questions.questionContent":"想知道",
                       "questions.location":"三亚"})"))
        << "no photos, no reward, no qtId";
    EXPECT_TRUE(d.sees("发布成功"));
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(titleField()->text(), "");
    const size_t pagesBefore = service.requestCount(kQuestionList);
    d.pump(0.4);
    EXPECT_TRUE(d.sees("发布成功")) << "0.9 s after the reply";
    d.pump(1.5);
    EXPECT_EQ(top(), tabs) << "back on the questions tab";
    EXPECT_EQ(service.requestCount(kQuestionList), pagesBefore + 1);
    EXPECT_EQ(service.lastRequest(kQuestionList)->fields["toPage"].asString(), "0");
}

TEST_F(QuestionComposer, AnEditedQuestionKeepsItsRewardAndSavesWithItsId) {
    auto question = ZqvQuestionListModel::fromDictionary(
        json(R"({"qtId":"Q7","questionTitle":"#海口#吃什么好","questionContent":"推荐","location":"海口","xsScore":"0",
                 "pcList":[{"bigpicPath":"http://x/p1.jpg"},{"bigpicPath":"http://x/p2.png"}]})"));
    composer->setQuestionModel(question);
    composer->setImageArrays({pf::Image::withColor(pf::Color::red(), {10, 10})});
    composer->setIsFromEdit(true);
    open();
    ASSERT_NE(titleField(), nullptr);
    EXPECT_EQ(titleField()->text(), "#海口#吃什么好");
    EXPECT_TRUE(d.sees("2/500"));
    EXPECT_TRUE(d.sees(" 海口"));
    EXPECT_FALSE(d.sees("我要悬赏")) << "a reward of 0 hides the area";
    EXPECT_FALSE(d.find("rewardSwitch"));
    EXPECT_TRUE(d.sees("问题照片2")) << "one photo per address";

    service.reply(kSave, reply("3001", Value::makeDict(), "不能修改他人的问题"));
    publish();
    EXPECT_EQ(callerFields(*service.lastRequest(kSave)),
              json(R"({"pictures":"http://x/p1.jpg,http://x/p2.png","questions.questionTitle":"#海口#吃什么好",
                       "questions.questionContent":"推荐","qtId":"Q7","questions.location":"海口"})"));
    EXPECT_EQ(alertText(), "不能修改他人的问题");
    EXPECT_EQ(service.requestCount(kScore), 1u) << "asked on appearance only";

    auto rewarded = std::make_shared<ZQPublishQuesetionViewController>();
    rewarded->setQuestionModel(ZqvQuestionListModel::fromDictionary(json(R"({"qtId":"Q8","xsScore":"150"})")));
    rewarded->setIsFromEdit(true);
    push(rewarded, 1);
    EXPECT_TRUE(d.sees(" 150积分"));
}

TEST_F(QuestionComposer, APickedCityRewritesTheTitlesTag) {
    std::vector<Value> asked;
    std::string pick = "海口";
    // A stand-in for the picker: it hands the pick back at once and shows no screen.
    Router::registerScreen(Routes::kPickCity, [&](const Routes::PickCity& p, auto picked) {
        asked.push_back(describe(p));
        picked({.name = pick, .isDepart = true});
        return std::shared_ptr<pf::ViewController>();
    });
    open();
    const struct {
        const char* before;
        const char* after;
    } titles[] = {
        {"", "#海口#"},
        {"#三亚#去哪玩", "#海口#去哪玩"},
        {"#去哪玩", "#海口##去哪玩"},
        {"去哪玩", "#海口#去哪玩"},
    };
    for (const auto& t : titles) {
        fill(t.before, "");
        ASSERT_TRUE(d.tap(" 选择城市") || d.tap(" 海口")) << d.lastError();
        d.pump(1);
        ASSERT_NE(titleField(), nullptr) << t.before;
        EXPECT_EQ(titleField()->text(), t.after) << t.before;
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], json(R"({"isDepart":true,"isInland":true,"isFromHotel":true,"isShowMyLocation":false,"currentCity":""})"));
    fill("#海口#去哪玩", "想知道");
    publish();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kSave)->fields["questions.location"].asString(), "海口");
}

// The reward field lifts the form over the keyboard (40 points on a 667-point screen); however the
// keyboard goes, the form comes back: the title field under the bar again, no band at the bottom.
TEST_F(QuestionComposer, TheFormReturnsToItsPlaceWhenTheRewardKeyboardGoes) {
    open();
    fill("去三亚玩什么", "想知道");
    auto windowTop = [&] {
        auto title = titleField();
        if (!harness::found(title, "the title field")) return 0.0;
        return title->convertRectTo(title->bounds(), nullptr).minY();
    };
    auto formBottom = [&] { return composer->view()->convertRectTo(composer->view()->bounds(), nullptr).maxY(); };
    const double top = windowTop();
    const double bottom = formBottom();
    const struct {
        const char* how;
        std::function<void()> hide;
    } ways[] = {
        {"the keyboard put away", [&] { d.window()->endEditing(true); }},
        {"after the points-short prompt", [&] {
             publish();
             ASSERT_TRUE(d.tap("返回调整")) << d.lastError();
             d.pump(1);
             d.window()->endEditing(true);
         }},
        {"the switch turned off", [&] { ASSERT_TRUE(d.tap("rewardSwitch")) << d.lastError(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        reward("500");
        d.pump(1);
        ASSERT_TRUE(pf::Keyboard::shared().isVisible());
        EXPECT_DOUBLE_EQ(windowTop(), top - 40) << "lifted over the keyboard";
        way.hide();
        d.pump(1);
        EXPECT_FALSE(pf::Keyboard::shared().isVisible());
        EXPECT_DOUBLE_EQ(windowTop(), top) << d.describe();
        EXPECT_DOUBLE_EQ(formBottom(), bottom);
        EXPECT_TRUE(d.coverOf(titleField()) == nullptr) << "the title field out from under the bar";
    }
}

// Each screen lifts the form by its own height over the reward's number pad, which has no return
// key: the bar on the keyboard puts it away ("完成"), and the form comes back whole.
TEST_P(QuestionComposerOnEachScreen, TheKeyboardBarPutsTheRewardKeyboardAwayAndTheFormBack) {
    open();
    auto windowFrame = [](const std::shared_ptr<pf::View>& v) { return v->convertRectTo(v->bounds(), nullptr); };
    const auto title = titleField();
    ASSERT_TRUE(title) << d.lastError();
    const pf::Rect titleAt = windowFrame(title);
    const pf::Rect formAt = windowFrame(composer->view());
    reward("500");
    d.pump(1);
    ASSERT_TRUE(pf::Keyboard::shared().isVisible());
    EXPECT_LT(windowFrame(title).minY(), titleAt.minY()) << "lifted over the keyboard";
    // The bar stands on the keyboard's top, which the keyboard's frame counts.
    const pf::Rect keyboard = pf::Keyboard::shared().frame();
    const auto done = d.find("完成");
    ASSERT_TRUE(done) << d.lastError();
    EXPECT_GE(windowFrame(done).minY(), keyboard.minY());
    EXPECT_LE(windowFrame(done).maxY(), keyboard.minY() + 44);

    ASSERT_TRUE(d.tap("完成")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(pf::Keyboard::shared().isVisible());
    EXPECT_FALSE(d.sees("完成")) << "the bar goes with the keyboard";
    EXPECT_DOUBLE_EQ(windowFrame(title).minY(), titleAt.minY()) << d.describe();
    EXPECT_DOUBLE_EQ(windowFrame(composer->view()).maxY(), formAt.maxY()) << "no band at the bottom";
    EXPECT_TRUE(d.coverOf(title) == nullptr) << "the title field out from under the bar";
    ASSERT_NE(d.findAs<pf::TextField>("rewardPoints"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("rewardPoints")->text(), "500");
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestionComposerOnEachScreen,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen320x568,
                                           pf::DeviceProfile::Screen375x667, pf::DeviceProfile::Screen414x736));
