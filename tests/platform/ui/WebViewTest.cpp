// The headless web view: the delegate decides every load, a load finishes on a later turn of
// the main loop, a newer load supersedes an older one, and failures leave the page as it was.
#include "UiFixture.h"

#include <string>
#include <vector>

#include "platform/ui/Dialler.h"
#include "platform/ui/WebView.h"

namespace {

struct WebLog : pf::WebViewDelegate {
    std::vector<std::string> events;
    std::string refuse;  // a prefix of addresses to refuse
    bool shouldStartLoad(pf::WebView&, const pf::WebRequest& r) override {
        events.push_back("ask " + r.url + " from " + r.pageURL);
        return refuse.empty() || r.url.rfind(refuse, 0) != 0;
    }
    void didStartLoad(pf::WebView&) override { events.push_back("start"); }
    void didFinishLoad(pf::WebView& w) override { events.push_back("finish " + w.pageURL()); }
    void didFailLoad(pf::WebView&, const std::string& error) override { events.push_back("fail " + error); }
    void loadProgress(pf::WebView&, double p) override { events.push_back("progress " + std::to_string(int(p * 10))); }
};

class WebViewTest : public UiTest {
protected:
    std::shared_ptr<WebLog> log = std::make_shared<WebLog>();
    std::shared_ptr<pf::WebView> web;
    void SetUp() override {
        UiTest::SetUp();
        web = add(std::make_shared<pf::WebView>(), pf::Rect(0, 0, 375, 603));
        web->delegate = log;
    }
};

TEST_F(WebViewTest, LoadsAskTheDelegateAndFinishLater) {
    log->refuse = "protocol:";
    EXPECT_TRUE(web->loadRequest("https://a.example/"));
    EXPECT_EQ(web->pageURL(), "");  // not before the loop turns
    pump(0.1);
    EXPECT_EQ(web->pageURL(), "https://a.example/");
    EXPECT_FALSE(web->pageRequests("protocol://x:1"));
    EXPECT_TRUE(web->pageRequests("https://a.example/next"));
    pump(0.1);
    EXPECT_EQ(log->events, (std::vector<std::string>{
                               "ask https://a.example/ from ", "start", "progress 1", "progress 10",
                               "finish https://a.example/", "ask protocol://x:1 from https://a.example/",
                               "ask https://a.example/next from https://a.example/", "start", "progress 1",
                               "progress 10", "finish https://a.example/next"}));
    EXPECT_EQ(web->refusals(), std::vector<std::string>{"protocol://x:1"});
    EXPECT_EQ(web->displayText(), "https://a.example/next");
}

TEST_F(WebViewTest, InvalidAddressesSupersededAndFailedLoads) {
    for (const char* bad : {"", "a.example/p", "https://a.example/p q", "https://a.example/红包", "1http://x"}) {
        EXPECT_FALSE(web->loadRequest(bad)) << bad;
    }
    EXPECT_TRUE(log->events.empty());

    web->loadRequest("https://a.example/1");
    web->loadRequest("https://a.example/2");
    pump(0.1);
    EXPECT_EQ(web->pageURL(), "https://a.example/2");
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "finish https://a.example/2"), 1);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "finish https://a.example/1"), 0);

    web->failNextLoad("offline");
    web->loadRequest("https://a.example/3");
    pump(0.1);
    EXPECT_EQ(log->events.back(), "fail offline");
    EXPECT_EQ(web->pageURL(), "https://a.example/2");
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("x=1"), "");
    EXPECT_EQ(web->scripts(), std::vector<std::string>{"x=1"});
}

TEST_F(WebViewTest, AStringPageIsAskedForUnderItsBaseAndKeptUntilAnAddressIsLoaded) {
    EXPECT_TRUE(web->loadHTMLString("<p>须知</p>", "file:///bundle/"));
    EXPECT_EQ(web->htmlString(), "");
    pump(0.1);
    EXPECT_EQ(web->pageURL(), "file:///bundle/");
    EXPECT_EQ(web->htmlString(), "<p>须知</p>");
    EXPECT_EQ(log->events.front(), "ask file:///bundle/ from ");

    log->refuse = "file:";
    EXPECT_FALSE(web->loadHTMLString("<p>other</p>", "file:///elsewhere/"));
    pump(0.1);
    EXPECT_EQ(web->htmlString(), "<p>须知</p>") << "a refused page changes nothing";

    web->loadRequest("https://a.example/");
    pump(0.1);
    EXPECT_EQ(web->htmlString(), "");
}

}  // namespace

// A telephone address hands its number to the dialler, when the delegate agrees; the page stays.
TEST_F(WebViewTest, ATelephoneAddressGoesToTheDialler) {
    web->loadRequest("https://a.example/");
    pump(0.1);
    log->events.clear();
    log->refuse = "tel://110";
    EXPECT_TRUE(web->loadRequest("tel://400-820-8820"));
    EXPECT_TRUE(web->pageRequests("TEL:13800138000"));
    EXPECT_FALSE(web->loadRequest("tel://110"));
    pump(0.1);
    EXPECT_EQ(pf::Dialler::shared().numbers(), (std::vector<std::string>{"400-820-8820", "13800138000"}));
    EXPECT_EQ(web->pageURL(), "https://a.example/");
    EXPECT_EQ(log->events, (std::vector<std::string>{"ask tel://400-820-8820 from ",
                                                     "ask TEL:13800138000 from https://a.example/",
                                                     "ask tel://110 from "}));
    EXPECT_EQ(pf::Dialler::numberOfAddress("https://a.example/"), "");
}
