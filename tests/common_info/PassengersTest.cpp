// The member's frequent travellers and contacts screen: both lists asked for on every showing,
// the two pages and their tabs, empty lists, refused and failed lists, and the forms it opens.
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "base/screens/CommonInfoScreens.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/CommonInfoRoutes.h"
#include "common_info/PCMPassengerViewController.h"
#include "platform/ui/Button.h"

using namespace commoninfo_test;

namespace {
using Screen = PCMPassengerViewController;

const char* const kTravellersPath = "traveler/getAllTravelers";
const char* const kContactsPath = "commonContact/search";
const char* const kPassengerTravellers = R"([
    {"id":"T1","userName":"张伟","certType":"1","certNo":"110101199003074514"},
    {"id":"T2","userName":"李娜","certType":"9","certNo":"X998877"},
    {"id":"T3","userName":"王芳","certType":"2","certNo":"E12345678"}])";
const char* const kPassengerContacts = R"([
    {"id":"C1","msurname":"赵敏","mmobile":"13800138000"},
    {"id":"C2","msurname":"钱多","mmobile":"13900139000"}])";

class Passengers : public CommonInfoTest {
protected:
    void SetUp() override {
        CommonInfoTest::SetUp();
        CommonInfoRoutes::registerRoutes();
    }
    std::shared_ptr<Screen> open(bool isContact = false) {
        auto screen = std::dynamic_pointer_cast<Screen>(
            Router::screen(Routes::kPassengers, {.isBack = true, .isContact = isContact}));
        push(screen);
        return screen;
    }
    // The two lists of the screen in front, travellers first.
    std::vector<std::shared_ptr<pf::TableView>> pages() const {
        std::vector<std::shared_ptr<pf::TableView>> out;
        std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) out.push_back(t);
            for (const auto& sub : v->subviews()) walk(sub);
        };
        if (auto screen = top()) walk(screen->view());
        return out;
    }
    long rows(size_t page) const {
        auto all = pages();
        return page < all.size() ? all[page]->numberOfRowsInSection(0) : -1;
    }
    // Whether the page's list shows the text or the picture (a page beside the screen included).
    bool pageShows(size_t page, const std::string& text) const {
        auto all = pages();
        std::function<bool(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (v->hidden) return false;
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (v->accessibilityIdentifier == text || (label && label->text() == text)) return true;
            for (const auto& sub : v->subviews()) {
                if (walk(sub)) return true;
            }
            return false;
        };
        return page < all.size() && walk(all[page]);
    }
    bool tabSelected(const std::string& tab) const {
        auto button = d.findAs<pf::Button>(tab);
        return button && button->isSelected();
    }
    // Shows the screen again (a form pushed over it and popped).
    void showAgain() {
        push(std::make_shared<BaseViewController>());
        ASSERT_TRUE(d.back());
        d.pump(1);
    }
};

TEST_F(Passengers, EveryShowingAsksForTheContactsThenTheTravellersAndTheRowsShowThem) {
    service.reply(kContactsPath, okReply(kPassengerContacts));
    service.reply(kTravellersPath, okReply(kPassengerTravellers));
    open();
    EXPECT_TRUE(d.sees(Screen::kTitle));
    // Both are posted at once, so the service may hear them in either order.
    ASSERT_EQ(service.requestCount(), 2u);
    EXPECT_EQ(callerFields(*service.lastRequest(kContactsPath)), json(R"({"contact.MEmberID":"M100"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kTravellersPath)), json(R"({"memberId":"M100"})"));

    EXPECT_TRUE(tabSelected(Screen::kTravellersTab));
    EXPECT_FALSE(tabSelected(Screen::kContactsTab));
    EXPECT_EQ(rows(0), 3);
    EXPECT_EQ(rows(1), 2);
    auto tables = pages();
    auto text = [&](size_t page, long row) {
        std::string out;
        auto cell = tables[page]->cellForRowAtIndexPath(pf::IndexPath::forRow(row, 0));
        std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (auto l = std::dynamic_pointer_cast<pf::Label>(v); l && !l->text().empty()) out += l->text() + "|";
            for (const auto& sub : v->subviews()) walk(sub);
        };
        if (cell) walk(cell);
        return out;
    };
    EXPECT_EQ(text(0, 0), "姓名|张伟|身份证|110101199003074514|");
    EXPECT_EQ(text(0, 1), "姓名|李娜|X998877|") << "type 9 has no certificate name";
    EXPECT_EQ(text(0, 2), "姓名|王芳|护照|E12345678|");
    EXPECT_EQ(text(1, 1), "姓名|钱多|手机|13900139000|");

    showAgain();
    EXPECT_EQ(service.requestCount(kContactsPath), 2u);
    EXPECT_EQ(service.requestCount(kTravellersPath), 2u);
}

// A traveller's certificate name is that of the integer value of its type (the leading decimal
// integer after blanks and a sign); a value outside 1 to 7 has none.
TEST_F(Passengers, TheCertificateNameIsThatOfTheTypesIntegerValue) {
    service.reply(kContactsPath, okReply("[]"));
    service.reply(kTravellersPath, okReply(R"([
        {"id":"T1","userName":"一号","certType":" 2","certNo":"N1"},
        {"id":"T2","userName":"二号","certType":"2号","certNo":"N2"},
        {"id":"T3","userName":"三号","certType":"+6","certNo":"N3"},
        {"id":"T4","userName":"四号","certType":"1e3","certNo":"N4"},
        {"id":"T5","userName":"五号","certType":"7.9","certNo":"N5"},
        {"id":"T6","userName":"六号","certType":"-1","certNo":"N6"},
        {"id":"T7","userName":"七号","certType":"8","certNo":"N7"}])"));
    open();
    const std::vector<std::string> shown = {"姓名|一号|护照|N1|", "姓名|二号|护照|N2|", "姓名|三号|港澳通行证|N3|",
                                            "姓名|四号|身份证|N4|", "姓名|五号|其他|N5|", "姓名|六号|N6|", "姓名|七号|N7|"};
    auto table = pages()[0];
    for (size_t row = 0; row < shown.size(); ++row) {
        std::string texts;
        std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (auto l = std::dynamic_pointer_cast<pf::Label>(v); l && !l->text().empty()) texts += l->text() + "|";
            for (const auto& sub : v->subviews()) walk(sub);
        };
        if (auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(long(row), 0))) walk(cell);
        EXPECT_EQ(texts, shown[row]);
    }
}

TEST_F(Passengers, EachPageFollowsItsOwnReply) {
    struct Case {
        const char* name;
        pf::Value travellers, contacts;
        long travellerRows, contactRows;
        bool travellersBlank, contactsBlank;
    };
    const std::vector<Case> cases = {
        {"rows", okReply(kPassengerTravellers), okReply(kPassengerContacts), 3, 2, false, false},
        {"refused: rows kept", refusedReply("系统繁忙"), refusedReply("系统繁忙"), 3, 2, false, false},
        {"no travellers", okReply("[]"), okReply(kPassengerContacts), 1, 2, true, false},
        {"no contacts", okReply(kPassengerTravellers), okReply("[]"), 3, 1, false, true},
    };
    service.reply(kContactsPath, okReply(kPassengerContacts));
    service.reply(kTravellersPath, okReply(kPassengerTravellers));
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.reply(kTravellersPath, c.travellers);
        service.reply(kContactsPath, c.contacts);
        showAgain();
        EXPECT_EQ(rows(0), c.travellerRows);
        EXPECT_EQ(rows(1), c.contactRows);
        EXPECT_EQ(pageShows(0, "暂无常用旅客"), c.travellersBlank);
        EXPECT_EQ(pageShows(1, "暂无常用联系人"), c.contactsBlank);
        EXPECT_EQ(pageShows(0, Screen::kBlankImage), c.travellersBlank) << "the placeholder row";
        EXPECT_EQ(pageShows(1, Screen::kBlankImage), c.contactsBlank);
        EXPECT_FALSE(frontAlert().shown);
        EXPECT_FALSE(d.sees("系统繁忙"));
    }
}

TEST_F(Passengers, AFailedListShowsTheErrorPageOverBothPagesWhoseReloadAsksAgain) {
    service.reply(kContactsPath, okReply(kPassengerContacts));
    service.drop(kTravellersPath);
    open();
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_EQ(rows(0), 1) << "the failed list reads as empty";
    EXPECT_TRUE(d.sees(Screen::kTravellersTab)) << "the tab strip stays";
    EXPECT_TRUE(d.sees(Screen::kContactsTab));

    service.reply(kTravellersPath, okReply(kPassengerTravellers));
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(0.1);
    EXPECT_EQ(service.requestCount(kTravellersPath), 1u) << "asked again 0.2 s later";
    EXPECT_EQ(service.requestCount(kContactsPath), 1u) << "only that list";
    d.pump(1);
    EXPECT_EQ(service.requestCount(kTravellersPath), 2u);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_EQ(rows(0), 3);
}

TEST_F(Passengers, OpenedOnTheContactsPageItsButtonAddsAContactWithTheCount) {
    service.reply(kContactsPath, okReply(kPassengerContacts));
    service.reply(kTravellersPath, okReply(kPassengerTravellers));
    open(true);
    EXPECT_TRUE(tabSelected(Screen::kContactsTab));
    EXPECT_FALSE(tabSelected(Screen::kTravellersTab));
    tapAndWait(Screen::kAddContact);
    auto form = topAs<AddContactViewController>();
    ASSERT_TRUE(form) << d.describe();
    EXPECT_TRUE(d.sees(AddContactViewController::kAddTitle));
    EXPECT_EQ(form->contactCount, 2);

    ASSERT_TRUE(d.back());
    d.pump(1);
    tapAndWait(Screen::kTravellersTab);
    EXPECT_TRUE(tabSelected(Screen::kTravellersTab));
    tapAndWait(Screen::kAddTraveller);
    EXPECT_TRUE(topAs<AddTravellerViewController>()) << "the tabs decide which form opens";
}

TEST_F(Passengers, ATravellerDeletedInItsFormIsGoneFromTheList) {
    service.reply(kContactsPath, okReply(kPassengerContacts));
    service.reply(kTravellersPath, okReply(kPassengerTravellers));
    open();
    tapAndWait("王芳");
    ASSERT_TRUE(topAs<AddTravellerViewController>()) << d.describe();
    EXPECT_TRUE(d.sees(AddTravellerViewController::kEditTitle));
    EXPECT_TRUE(d.sees("E12345678"));

    service.reply("traveler/deleteTraveler", okReply());
    service.reply(kTravellersPath, okReply(R"([
        {"id":"T1","userName":"张伟","certType":"1","certNo":"110101199003074514"},
        {"id":"T2","userName":"李娜","certType":"9","certNo":"X998877"}])"));
    tapAndWait(AddTravellerViewController::kDeleteTitle, 0.5);
    press("确定");
    d.pump(2);
    ASSERT_TRUE(topAs<Screen>()) << d.describe();
    EXPECT_EQ(service.lastRequest("traveler/deleteTraveler")->fields["id"].asString(), "T3");
    EXPECT_EQ(rows(0), 2);
    EXPECT_FALSE(d.sees("王芳"));
}

}  // namespace
