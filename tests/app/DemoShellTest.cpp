// The command shell against a small sign-in screen: each command's success and failure, the
// request log (secrets left out), scripts stopping at the first failure, and the prompt loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "app/DemoShell.h"
#include "support/ScreenFixture.h"
#include "support/SilentService.h"
#include "widgets/EScrollerView.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/lists/ScrollView.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/net/RecordingHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/automation/ScreenDriver.h"

namespace {

class SignInScreen : public pf::ViewController {
public:
    void viewDidLoad() override {
        setTitle("登录");
        view()->backgroundColor = pf::Color::white();
        mobile_ = std::make_shared<pf::TextField>(pf::Rect(20, 80, 335, 40));
        mobile_->setPlaceholder("请输入手机号");
        view()->addSubview(mobile_);
        pwd_ = std::make_shared<pf::TextField>(pf::Rect(20, 130, 335, 40));
        pwd_->setPlaceholder("请输入 密码");
        view()->addSubview(pwd_);

        auto submit = std::make_shared<pf::Button>(pf::Rect(20, 190, 335, 44));
        submit->setTitle("立即登录", pf::ControlState::Normal);
        submit->backgroundColor = pf::Color::rgb255(0, 122, 255);  // the white title reads on it
        std::weak_ptr<SignInScreen> weak = std::static_pointer_cast<SignInScreen>(shared_from_this());
        submit->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->submit(); },
                          pf::ControlEvents::TouchUpInside);
        view()->addSubview(submit);

        status_ = std::make_shared<pf::Label>(pf::Rect(20, 250, 335, 30));
        view()->addSubview(status_);
    }

    void submit() {
        pf::Analytics::shared().event("login_click");
        pf::FormFields fields{{"mobile", mobile_->text()}, {"pwd", pwd_->text()}, {"ai.cp", "CREDENTIAL"},
                              {"newPassword", "secret2"}, {"ai.cc", "QRVIOSAPP"}, {"sign", "abcdef0123"},
                              {"paymentCode", "135790"}, {"code", "246802"}};
        pf::HttpClient::shared()->postForm("http://127.0.0.1:9/api/member/login?v=2", fields, 30,
                                           [](const pf::HttpResponse&) {});
        status_->setText("已提交：" + pwd_->text());
    }

private:
    std::shared_ptr<pf::TextField> mobile_, pwd_;
    std::shared_ptr<pf::Label> status_;
};

struct ShellOnScreen {
    pf::ScreenDriver driver;  // first: it resets the process
    std::shared_ptr<pf::RecordingHttpClient> network = std::make_shared<pf::RecordingHttpClient>();
    std::ostringstream out;
    std::unique_ptr<DemoShell> shell;

    ShellOnScreen() {
        pf::HttpClient::setShared(network);
        shell = std::make_unique<DemoShell>(driver, out);
        driver.showScreen(std::make_shared<SignInScreen>());
    }
};

TEST(DemoShell, RunsEachCommandOrSaysWhyNot) {
    struct Case {
        std::vector<std::string> lines;  // all but the last must succeed
        bool ok;                         // the last line's result
        std::string printed;             // part of the output
        std::string seenAfter;           // a text on screen afterwards ("" = none checked)
    };
    const Case cases[] = {
        {{"screen"}, true, "placeholder=\"请输入手机号\"", ""},
        {{"type 请输入手机号 13800000000"}, true, "", "13800000000"},
        {{"type \"请输入 密码\" abc 123"}, true, "", "abc 123"},
        {{"type \"请输入 密码\" abc", "tap 立即登录"}, true, "", "已提交：abc"},
        {{"type 请输入手机号 1", "return"}, true, "", ""},
        {{"  tap   立即登录  "}, true, "tapped Button \"立即登录\" [20,190 335x44]", "已提交："},
        {{"tap @60,200"}, true, "tapped Button \"立即登录\"", "已提交："},
        {{"type 请输入手机号 138", "clear 请输入手机号", "type 请输入手机号 9"}, true, "", "9"},
        {{"dismiss"}, true, "nothing stands in front of the screen", ""},
        {{"wait 1.5"}, true, "", ""},
        {{"help"}, true, "swipe left|right|up|down", ""},
        {{"tap 不存在的按钮"}, false, "error: no visible view shows \"不存在的按钮\"", ""},
        {{"type 没有的输入框 x"}, false, "没有的输入框", ""},
        {{"type 立即登录 x"}, false, "立即登录", ""},  // a button is not a field
        {{"type \"请输入 密码 abc"}, false, "unterminated quote", ""},
        {{"type 请输入手机号"}, false, "usage: type FIELD TEXT", ""},
        {{"tap"}, false, "usage: tap TEXT", ""},
        {{"tap @60"}, false, "usage: tap @X,Y", ""},
        {{"tap @900,900"}, false, "nothing takes a touch at 900,900", ""},
        {{"clear"}, false, "usage: clear FIELD", ""},
        {{"clear 没有的输入框"}, false, "没有的输入框", ""},
        {{"return"}, false, "no field has the keyboard focus", ""},
        {{"alert 确定"}, false, "确定", ""},
        {{"back"}, false, "no way back on this screen", ""},
        {{"swipe sideways"}, false, "usage: swipe", ""},
        {{"drag sideways 100"}, false, "usage: drag up|down POINTS", ""},
        {{"drag up"}, false, "usage: drag", ""},
        {{"drag up -5"}, false, "usage: drag", ""},
        {{"drag up 5x"}, false, "usage: drag", ""},
        {{"drag up 100"}, false, "no list under the middle of the screen scrolls up and down", ""},
        {{"wait soon"}, false, "usage: wait", ""},
        {{"wait -1"}, false, "usage: wait", ""},
        {{"shot"}, false, "usage: shot FILE.png", ""},
        {{"shot /nonexistent-folder/home.png"}, false, "cannot write /nonexistent-folder/home.png: No such file", ""},
        {{"fly away"}, false, "unknown command \"fly\"", ""},
        {{"push"}, false, "usage: push background|open KEY ID [BADGE]", ""},
        {{"push later chat m5"}, false, "usage: push", ""},
        {{"push open chat"}, false, "usage: push", ""},
        {{"push open chat m5 many"}, false, "usage: push", ""},
        {{"push background chat m5 2"}, true, "the push chat m5 arrived in the background", ""},
    };
    for (const auto& c : cases) {
        std::string last = c.lines.back();
        SCOPED_TRACE(last);
        ShellOnScreen s;
        for (size_t i = 0; i + 1 < c.lines.size(); ++i) ASSERT_TRUE(s.shell->execute(c.lines[i])) << s.out.str();
        EXPECT_EQ(s.shell->execute(last), c.ok) << s.out.str();
        std::string printed = s.out.str();
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        if (!c.ok) {
            // One line, naming the problem (and a path once).
            EXPECT_EQ(printed.rfind("error: ", 0), 0u) << printed;
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
            EXPECT_EQ(printed.find("/nonexistent-folder"), printed.rfind("/nonexistent-folder")) << printed;
        }
        if (!c.seenAfter.empty()) {
            EXPECT_TRUE(s.driver.sees(c.seenAfter)) << s.driver.describe();
        }
    }
}

// A long list: a swipe flies on past where the finger let go; a drag stops there, so a row a swipe
// flies past can be reached.
TEST(DemoShell, ADragStopsWhereTheFingerDoesWhereASwipeFliesOn) {
    struct LongList : pf::ViewController {
        std::shared_ptr<pf::ScrollView> list;
        void viewDidLoad() override {
            view()->backgroundColor = pf::Color::white();
            list = std::make_shared<pf::ScrollView>(view()->bounds());
            list->setContentSize({view()->bounds().width(), 5000});
            view()->addSubview(list);
        }
    };
    double offsets[2] = {};
    for (const bool drag : {true, false}) {
        ShellOnScreen s;
        auto screen = std::make_shared<LongList>();
        s.driver.showScreen(screen);
        ASSERT_TRUE(s.shell->execute(drag ? "drag up 300" : "swipe up")) << s.out.str();
        offsets[drag ? 0 : 1] = screen->list->contentOffset().y;
    }
    EXPECT_DOUBLE_EQ(offsets[0], 300) << "the drag stops where the finger does";
    EXPECT_GT(offsets[1], 300) << "the swipe flies on";
    ShellOnScreen s;
    auto screen = std::make_shared<LongList>();
    s.driver.showScreen(screen);
    ASSERT_TRUE(s.shell->execute("drag up 500"));
    ASSERT_TRUE(s.shell->execute("drag down 200"));
    EXPECT_DOUBLE_EQ(screen->list->contentOffset().y, 300);
    // A list that does not bounce and holds no more than it shows (a taller screen) stays.
    screen->list->bounces = false;
    screen->list->setContentSize(screen->list->bounds().size);
    s.out.str("");
    ASSERT_TRUE(s.shell->execute("drag up 300")) << s.out.str();
    EXPECT_NE(s.out.str().find("shows all it holds: nothing moves"), std::string::npos) << s.out.str();
    EXPECT_DOUBLE_EQ(screen->list->contentOffset().y, 300);
}

TEST(DemoShell, LogsRequestsAndEventsButNoSecrets) {
    ShellOnScreen s;
    ASSERT_TRUE(s.shell->execute("type 请输入手机号 13800000000"));
    ASSERT_TRUE(s.shell->execute("type \"请输入 密码\" hunter22"));
    ASSERT_TRUE(s.shell->execute("tap 立即登录"));
    ASSERT_EQ(s.network->calls().size(), 1u);  // forwarded to the client underneath
    EXPECT_EQ(s.network->calls()[0].field("pwd").asString(), "hunter22");

    s.out.str("");
    ASSERT_TRUE(s.shell->execute("log"));
    EXPECT_NE(s.out.str().find("POST /api/member/login mobile=13800000000 ai.cc=QRVIOSAPP -> no reply yet\n"),
              std::string::npos)
        << s.out.str();
    // The reply's status, code and message follow once it arrived.
    s.network->respondJson(0, pf::Value::parseJson(R"({"result":{"code":"2001","msg":"手机号或密码错误"}})").value());
    s.driver.pump(0);
    s.out.str("");
    ASSERT_TRUE(s.shell->execute("log"));
    std::string log = s.out.str();
    EXPECT_NE(log.find("POST /api/member/login mobile=13800000000 ai.cc=QRVIOSAPP -> 200 2001 手机号或密码错误\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("event login_click"), std::string::npos) << log;
    for (const char* secret : {"hunter22", "secret2", "CREDENTIAL", "abcdef0123", "pwd", "sign", "ai.cp", "v=2",
                               "135790", "246802", "paymentCode", "code="}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }

    // A process reset puts the real client back; the shell wraps the current one again.
    pf::resetAll();
    pf::Clock::useVirtual();
    auto after = std::make_shared<pf::RecordingHttpClient>();
    pf::HttpClient::setShared(after);
    ASSERT_TRUE(s.shell->execute("screen"));
    pf::HttpClient::shared()->get("http://127.0.0.1:9/img/a.png?x=1", {}, 10, [](const pf::HttpResponse&) {});
    EXPECT_EQ(after->calls().size(), 1u);
    s.out.str("");
    ASSERT_TRUE(s.shell->execute("log"));
    EXPECT_NE(s.out.str().find("requests (2):\n"), std::string::npos) << s.out.str();
    EXPECT_NE(s.out.str().find("\n  GET /img/a.png -> no reply yet\n"), std::string::npos) << s.out.str();
    // A request that got no reply says why.
    s.driver.pump(11);
    s.out.str("");
    ASSERT_TRUE(s.shell->execute("log"));
    EXPECT_NE(s.out.str().find("GET /img/a.png -> failed: timeout\n"), std::string::npos) << s.out.str();
}

// The log notes a reply's code and message as the reply's envelope holds them, for a reply of a
// few bytes and for one long enough to be read in pieces; a reply that is not JSON within the reply
// budgets (nested past the depth budget, here or deep in a long list) has none.
TEST(DemoShell, TheLogNotesTheCodeAndMessageOfEveryReplyWithinTheBudgets) {
    const size_t depth = pf::InputLimits::current().jsonDepth;
    const std::string nested = std::string(depth + 1, '[') + std::string(depth + 1, ']');
    auto longList = [](const std::string& last) {
        std::string list = "[";
        while (list.size() < pf::JsonDocument::kPiecesFromBytes) list += R"({"name":"0","type":0},)";
        return list + last + "]";
    };
    const struct {
        const char* what;
        std::string body;
        std::string noted;
    } cases[] = {
        {"a short reply", R"({"result":{"code":"2001","msg":"手机号或密码错误"}})", "-> 200 2001 手机号或密码错误\n"},
        {"a long list", R"({"data":)" + longList("{}") + R"(,"result":{"code":"1000","msg":"成功"}})", "-> 200 1000 成功\n"},
        {"nested past the budget", R"({"result":{"code":"1000","msg":"成功"},"data":)" + nested + "}", "-> 200\n"},
        {"a long list nested past the budget", R"({"result":{"code":"1000","msg":"成功"},"data":)" + longList(nested) + "}",
         "-> 200\n"},
        {"no JSON", "<html>维护中</html>", "-> 200\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellOnScreen s;
        ASSERT_TRUE(s.shell->execute("type 请输入手机号 13800000000"));
        ASSERT_TRUE(s.shell->execute("tap 立即登录"));
        pf::HttpResponse response;
        response.status = 200;
        response.body = c.body;
        s.network->respond(0, response);
        s.driver.pump(0);
        s.out.str("");
        ASSERT_TRUE(s.shell->execute("log"));
        EXPECT_NE(s.out.str().find("POST /api/member/login mobile=13800000000 ai.cc=QRVIOSAPP " + c.noted), std::string::npos)
            << s.out.str();
    }
}

// A service text holding terminal controls (a new title, a cleared screen, a fake prompt line)
// is printed with every control character as a visible escape, by `log` and by `screen`.
TEST(DemoShell, ServiceTextsArePrintedWithTheirControlCharactersVisible) {
    ShellOnScreen s;
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J\r\nqorvane> tap 立即登录\t\x7f\xc2\x9b" "\xe2\x80\xae" "gpj.exe" "\xe2\x81\xa6\xd8\x9c\xe2\x80\x8f"
                                "\xe2\x80\xa8qorvane> \xe2\x80\xa9";
    const std::string shown = "\\x1b]0;owned\\x07\\x1b[2J\\r\\nqorvane> tap 立即登录\\t\\x7f\\u009b\\u202egpj.exe\\u2066\\u061c\\u200f"
                              "\\u2028qorvane> \\u2029";
    ASSERT_TRUE(s.shell->execute("type 请输入手机号 13800000000"));
    ASSERT_TRUE(s.shell->execute("tap 立即登录"));
    pf::Value reply = pf::Value::makeDict(
        {{"result", pf::Value::makeDict({{"code", "2001"}, {"msg", hostile}})}});
    s.network->respondJson(0, reply);
    s.driver.pump(0);
    auto label = std::dynamic_pointer_cast<pf::Label>(s.driver.find("已提交："));
    ASSERT_TRUE(label);
    label->setText(hostile);  // a label showing what the service said
    for (const char* command : {"log", "screen"}) {
        SCOPED_TRACE(command);
        s.out.str("");
        ASSERT_TRUE(s.shell->execute(command));
        const std::string out = s.out.str();
        EXPECT_NE(out.find(shown), std::string::npos) << out;
        for (char c : out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c) << " in\n" << out;
    }
    EXPECT_EQ(pf::visibleText("中文 text, é"), "中文 text, é");
    EXPECT_EQ(pf::visibleText("a\xff\xe4\xb8" "b"), "a\\xff\\xe4\\xb8b");  // bytes that are not UTF-8
}

// A TEXT that names several views taps none and lists them, one a line.
TEST(DemoShell, ATextNamingSeveralViewsListsThemOneALine) {
    ShellOnScreen s;
    auto second = std::make_shared<pf::Button>(pf::Rect(20, 300, 335, 44));
    second->setTitle("立即登录", pf::ControlState::Normal);
    s.driver.window()->rootViewController()->view()->addSubview(second);
    pf::ScreenDriver::setAmbiguityReporter(nullptr);  // meant here
    EXPECT_FALSE(s.shell->execute("tap 立即登录"));
    pf::ScreenDriver::setAmbiguityReporter([](const std::string& message) { ADD_FAILURE() << message; });
    EXPECT_EQ(s.out.str(),
              "error: \"立即登录\" matches 2 views; say which (nth, or within a container):\n"
              "  0: Label \"立即登录\" [157.5,203 60x18]\n"
              "  1: Label \"立即登录\" [157.5,313 60x18]\n");
    EXPECT_TRUE(s.network->calls().empty());
}

TEST(DemoShell, ScriptStopsAtTheFirstCommandThatCannotBeDone) {
    ShellOnScreen s;
    std::istringstream script(
        "# sign in\n"
        "\n"
        "type 请输入手机号 13800000000\n"
        "tap 登陆\n"  // misspelt: not on screen
        "tap 立即登录\n");
    EXPECT_NE(s.shell->runScript(script), 0);
    std::string out = s.out.str();
    EXPECT_NE(out.find("no visible view shows \"登陆\""), std::string::npos) << out;
    EXPECT_NE(out.find("script stopped at line 4: tap 登陆"), std::string::npos) << out;
    EXPECT_TRUE(s.network->calls().empty());  // the line after the failure never ran
    EXPECT_TRUE(s.driver.sees("13800000000"));

    ShellOnScreen ok;
    std::istringstream good("type 请输入手机号 1\n  # indented comment\ntap 立即登录\nquit\ntap 不存在\n");
    EXPECT_EQ(ok.shell->runScript(good), 0) << ok.out.str();
    EXPECT_EQ(ok.network->calls().size(), 1u);
}

TEST(DemoShell, InteractiveLoopGoesOnAfterErrorsUntilQuitOrEndOfInput) {
    ShellOnScreen s;
    std::istringstream input("tap 不存在\ntap 立即登录\nquit\ntap 立即登录\n");
    EXPECT_EQ(s.shell->runInteractive(input), 0);
    EXPECT_EQ(s.network->calls().size(), 1u);  // the tap after the error ran, the one after quit did not
    std::string out = s.out.str();
    size_t prompts = 0;
    for (size_t at = out.find("qorvane> "); at != std::string::npos; at = out.find("qorvane> ", at + 1)) ++prompts;
    EXPECT_EQ(prompts, 3u) << out;
    // Once quit, the shell runs nothing more.
    std::istringstream later("tap 立即登录\n");
    EXPECT_EQ(s.shell->runInteractive(later), 0);
    EXPECT_EQ(s.network->calls().size(), 1u);

    // The end of the input is no quit: the shell runs what comes later.
    ShellOnScreen eof;
    std::istringstream empty("screen\n");
    EXPECT_EQ(eof.shell->runInteractive(empty), 0);
    std::istringstream more("type 请输入手机号 1\ntap 立即登录\n");
    EXPECT_EQ(eof.shell->runInteractive(more), 0);
    EXPECT_EQ(eof.network->calls().size(), 1u);
}

// Typed at a terminal: while no line is there the application runs on (timers fire), and a line
// that arrives in chunks is taken whole.
TEST(DemoShell, WhileWaitingForALineTheApplicationKeepsRunning) {
    pf::ScreenDriver driver([] {
        pf::ScreenDriver::Options options;
        options.virtualClock = false;
        return options;
    }());
    std::ostringstream out;
    DemoShell shell(driver, out);
    std::atomic<int> ticks{0};
    auto timer = pf::Timer::scheduled(0.05, true, [&ticks](pf::Timer&) { ++ticks; });
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The typist types once the timer has fired six times (or after a minute, when it does not
    // fire while the shell waits for a line).
    std::thread typist([fd = fds[1], &ticks] {
        for (int i = 0; i < 6000 && ticks < 6; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const char* chunk : {"hel", "p\nqu", "it\n"}) {
            ASSERT_GT(write(fd, chunk, std::char_traits<char>::length(chunk)), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        close(fd);
    });
    EXPECT_EQ(shell.runInteractive(fds[0]), 0);
    typist.join();
    close(fds[0]);
    timer->invalidate();
    EXPECT_GE(ticks.load(), 6) << "the timer fired while the shell waited";
    EXPECT_NE(out.str().find("swipe left|right|up|down"), std::string::npos) << out.str();
    // The line "quit", typed in two pieces, was taken whole: the shell runs nothing more.
    std::istringstream later("help\n");
    const size_t before = out.str().size();
    EXPECT_EQ(shell.runInteractive(later), 0);
    EXPECT_EQ(out.str().size(), before) << out.str().substr(before);
}

// A shot draws the screen and fails, naming them and saying what to add, when a text on it does
// not read, a picture is drawn with its catalogue name, a text is drawn on a backing over a picture
// of no known tone, or a control a person taps cannot be found by text, symbol or id. Each is
// planted on a screen whose shot passes.
TEST(DemoShell, AShotOfAScreenThatDoesNotReadOrReachFails) {
    struct Plant {
        const char* what;
        std::function<std::shared_ptr<pf::View>()> make;
        std::string says;
    };
    auto label = [](const char* text, pf::Color colour) {
        auto note = std::make_shared<pf::Label>(pf::Rect(10, 5, 200, 30));
        note->setText(text);
        note->setTextColor(colour);
        return note;
    };
    const Plant plants[] = {
        {"a dark text on a dark box",
         [&] {
             auto box = std::make_shared<pf::View>(pf::Rect(20, 300, 335, 40));
             box->backgroundColor = pf::Color::rgb255(30, 30, 30);
             box->addSubview(label("说明", pf::Color::rgb255(60, 60, 60)));
             return box;
         },
         "cannot be told from what lies behind them:\n  Label \"说明\" in #3C3C3C"},
        {"a white title on a light bar",
         [] {
             auto bar = std::make_shared<pf::View>(pf::Rect(0, 500, 375, 49));
             bar->backgroundColor = pf::Color::rgb255(248, 248, 248);
             auto tab = pf::Button::create();
             tab->setFrame(pf::Rect(0, 0, 94, 49));
             tab->setTitle("约伴", pf::ControlState::Normal);
             tab->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
             bar->addSubview(tab);
             return bar;
         },
         "cannot be told from what lies behind them:\n  Label \"约伴\" in #FFFFFF: 1.06:1"},
        {"a picture whose catalogue entry says neither what it shows nor that it is plain",
         [] { return std::make_shared<pf::ImageView>(std::make_shared<pf::Image>("plantedPicture", pf::Size{80, 60})); },
         "drawn with their catalogue names: give each entry of resources/images/catalog.json \"shows\": \"<the words "
         "or symbol the picture carries>\" or \"plain\": true (a background, a bubble, a frame, a photo placeholder, "
         "a divider):\n  \"plantedPicture\""},
        {"a picture of no known tone with a white and a black text on it",
         [&] {
             // A plain picture whose entry gives no tone: the white text sets the stand-in's tone, the
             // black one then needs a backing.
             const std::string saved = pf::Sandbox::bundlePath();
             const std::string bundle = pf::FileManager::join(pf::Sandbox::home(), "bundle");
             pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                        R"({"plantedCard": {"w": 335, "h": 80, "plain": true}})");
             pf::Sandbox::setBundlePath(bundle);
             auto card = std::make_shared<pf::ImageView>(pf::Image::named("plantedCard"));
             pf::Sandbox::setBundlePath(saved);
             card->setFrame(pf::Rect(20, 300, 335, 80));
             card->addSubview(label("会员", pf::Color::white()));
             auto second = label("积分", pf::Color::black());
             second->setFrame(pf::Rect(10, 40, 200, 30));
             card->addSubview(second);
             return card;
         },
         "drawn on a backing over pictures of no known tone: give each entry of resources/images/catalog.json the "
         "\"tone\": \"#RRGGBB\" of the picture behind its texts (with \"plain\": true):\n  \"plantedCard\""},
        {"a button with a picture and no title, symbol or id",
         [] {
             auto button = pf::Button::create();
             button->setFrame(pf::Rect(300, 400, 40, 40));
             button->setImage(pf::Image::withColor(pf::Color::red(), {30, 30}), pf::ControlState::Normal);
             return button;
         },
         "that nothing finds by text, symbol or id: give each a title, a picture whose catalogue entry says the "
         "symbol it \"shows\", or an accessibility id:\n  Button [300,400 40x40]"},
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.what);
        ShellOnScreen s;
        const std::string picture = pf::Sandbox::home() + "/screen.png";
        ASSERT_TRUE(s.shell->execute("shot " + picture)) << s.out.str();
        auto planted = plant.make();
        s.driver.window()->rootViewController()->view()->addSubview(planted);
        s.out.str("");
        EXPECT_FALSE(s.shell->execute("shot " + picture));
        EXPECT_NE(s.out.str().find("drew 750x1334 to " + picture), std::string::npos) << s.out.str();
        EXPECT_NE(s.out.str().find(plant.says), std::string::npos) << s.out.str();
        // The same screen passes again once the plant goes.
        planted->removeFromSuperview();
        s.out.str("");
        EXPECT_TRUE(s.shell->execute("shot " + picture)) << s.out.str();
    }
}

// At the prompt a command comes back once the screen has settled, however long a silent service
// keeps its reply, and says which requests still wait for one.
TEST(DemoShell, ACommandReturnsWhileTheServiceIsSilentAndSaysWhatWaits) {
    const harness::SilentService silent;
    const std::string url = silent.baseUrl() + "member/login";

    pf::ScreenDriver driver([] {
        pf::ScreenDriver::Options options;
        options.virtualClock = false;
        return options;
    }());
    std::ostringstream out;
    DemoShell shell(driver, out);
    auto screen = std::make_shared<pf::ViewController>();
    driver.showScreen(screen);
    auto send = std::make_shared<pf::Button>(pf::Rect(20, 190, 335, 44));
    send->setTitle("发送", pf::ControlState::Normal);
    send->addAction([url](pf::Control&) { pf::HttpClient::shared()->postForm(url, {}, 60, [](const pf::HttpResponse&) {}); },
                    pf::ControlEvents::TouchUpInside);
    screen->view()->addSubview(send);

    // Each command came back before the request's own time-out (a minute); those that let the
    // screen settle drew their waits for the reply from the one reply wait the shell counts.
    for (const auto& [command, waits] : {std::pair{"tap 发送", true}, {"screen", true}, {"quit", false}}) {
        SCOPED_TRACE(command);
        std::istringstream input(std::string(command) + "\n");
        EXPECT_EQ(shell.runInteractive(input), 0);
        if (waits) {
            EXPECT_GT(shell.replyWaited(), 0.5 * DemoShell::kInteractiveReplyWait);
            EXPECT_LT(shell.replyWaited(), 2 * DemoShell::kInteractiveReplyWait);
        } else {
            EXPECT_EQ(shell.replyWaited(), 0);
        }
    }
    size_t waits = 0;
    for (size_t at = out.str().find("still waiting for a reply: POST /rest/member/login");
         at != std::string::npos; at = out.str().find("still waiting for a reply: POST /rest/member/login", at + 1)) {
        ++waits;
    }
    EXPECT_EQ(waits, 3u) << out.str();  // after each of the three commands
}

// A banner carousel moves on by itself: a tap on one of its pages waits, as a person does, until
// the carousel shows that page, and so opens that page's banner whatever moment it comes at.
class ShellOnACarousel : public harness::ScreenTest {
protected:
    struct Taps : EScrollerViewDelegate {
        std::vector<size_t> pages;
        void EScrollerViewDidClicked(size_t index) override { pages.push_back(index); }
    };
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
    std::ostringstream out;
    std::unique_ptr<DemoShell> shell;

    void SetUp() override {
        ScreenTest::SetUp();
        auto screen = std::make_shared<pf::ViewController>();
        push(screen, 0);
        auto carousel = EScrollerView::create({0, 64, 375, 187.5}, {"guide_1", "guide_2", "guide_3"});
        carousel->setDelegate(taps);
        screen->view()->addSubview(carousel);
        d.pump(0);
        shell = std::make_unique<DemoShell>(d, out);
    }
    bool run(const std::string& line) {
        out.str("");
        return shell->execute(line);
    }
};

TEST_F(ShellOnACarousel, ATapOnAPageWaitsUntilTheCarouselShowsIt) {
    ASSERT_TRUE(d.sees("guide_1"));
    ASSERT_TRUE(run("tap guide_2")) << out.str();  // the next page, once the carousel has moved on
    EXPECT_EQ(taps->pages, std::vector<size_t>{1});
    // While the carousel moves from the second page to the third, its first page comes round later.
    ASSERT_TRUE(run("wait " + std::to_string(EScrollerView::kAutoScrollInterval + 0.1))) << out.str();
    ASSERT_TRUE(run("tap guide_1")) << out.str();
    EXPECT_EQ(taps->pages, (std::vector<size_t>{1, 0}));
    ASSERT_TRUE(run("tap guide_1")) << out.str();  // shown now: tapped at once
    EXPECT_EQ(taps->pages, (std::vector<size_t>{1, 0, 0}));
}

}  // namespace
