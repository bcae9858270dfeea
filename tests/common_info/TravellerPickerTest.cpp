// The traveller picker as a booking uses it: the member's travellers from the service, the
// booking's own ticked, the flight and hotel limits on "完成", and the form it opens.
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "core/booking/TravellerModel.h"
#include "common_info/TravellerTableViewCell.h"
#include "common_info/TravellerViewController.h"
#include "platform/ui/Button.h"
#include "support/Pickers.h"

using namespace commoninfo_test;

namespace {
using TPicker = TravellerViewController;

const char* const kFiveTravellers = R"([
    {"id":"T1","userName":"张一","certType":"1","certNo":"110101199003074514","type":"1","integrity":"1"},
    {"id":"T2","userName":"张二","certType":"2","certNo":"E1000002","type":"1","integrity":""},
    {"id":"T3","userName":"张三","certType":"1","certNo":"110101201501150012","type":"2"},
    {"id":"T4","userName":"张四","certType":"9","certNo":"S1000004","type":"1","integrity":"0"},
    {"id":"T5","userName":"张五","certType":"5","certNo":"M1000005","type":"1"}])";

struct PickerAnswers : TravellerViewControllerDelegate {
    std::vector<std::vector<std::string>> handed;  // user names per answer
    void travellerViewControllerDelegate(TPicker&, const std::vector<std::shared_ptr<TravellerModel>>& list) override {
        std::vector<std::string> names;
        for (const auto& t : list) names.push_back(t->userName);
        handed.push_back(names);
    }
};

class TravellerPicker : public CommonInfoTest {
protected:
    std::shared_ptr<PickerAnswers> answers = std::make_shared<PickerAnswers>();

    std::shared_ptr<TPicker> open(long travelType, std::function<void(TPicker&)> configure = {}) {
        service.reply("traveler/getAllTravelers", okReply(kFiveTravellers));
        auto picker = std::make_shared<TPicker>();
        picker->travelType = travelType;
        picker->source = "1";
        picker->travellerSourceType = 1;
        picker->delegate = answers;
        if (configure) configure(*picker);
        push(picker);
        return picker;
    }
    static std::shared_ptr<TravellerModel> traveller(const std::string& certType, const std::string& certNo) {
        auto t = std::make_shared<TravellerModel>();
        t->certType = certType;
        t->certNo = certNo;
        return t;
    }
    // The ticks the picker's rows show, top to bottom.
    std::vector<bool> ticks() { return rowsShowing(TravellerTableViewCell::kTickedImage); }
    // Taps the row of the traveller with that name (a child's name carries a picture).
    void tick(const std::string& name) {
        auto row = harness::pickers::rowShowing(d, name);
        ASSERT_TRUE(row) << "no row of " << name << "\n" << d.describe();
        ASSERT_TRUE(d.tapView(row)) << d.lastError();
        d.pump(0.1);
    }
    // "完成", and the front alert it shows ("" when none).
    std::string done() {
        tapAndWait(TPicker::kDoneTitle, 0.5);
        Front alert = frontAlert();
        if (alert.shown) press(alert.buttons.front());
        return alert.message;
    }
};

TEST_F(TravellerPicker, ListsTheMembersTravellersOnEveryAppearanceAndTicksTheBookingsOwn) {
    auto picker = open(1, [](TPicker& p) {
        p.selectedPassengerArray = {traveller("2", "E1000002"), traveller("2", "110101199003074514")};
    });
    EXPECT_TRUE(d.sees(TPicker::kFlightTitle));
    EXPECT_TRUE(d.sees(TPicker::kFlightAddTitle));
    auto request = service.lastRequest("traveler/getAllTravelers");
    ASSERT_TRUE(request);
    EXPECT_EQ(ownFields(*request), std::set<std::string>{"memberId"});
    EXPECT_EQ(request->fields["memberId"].asString(), kMemberId);
    ASSERT_EQ(rowCount(), 5);
    // Only the same type and number tick.
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_TRUE(d.sees("身份证 110101199003074514"));
    EXPECT_TRUE(d.sees(" S1000004"));  // a type outside 1 to 7 has no name
    EXPECT_TRUE(d.sees("台胞证 M1000005"));
    // Only the record the service found incomplete carries the note; its circle takes no touch.
    EXPECT_EQ(d.findAll("信息有误，请查证。").size(), 1u);

    auto form = std::make_shared<BaseViewController>();
    push(form);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount("traveler/getAllTravelers"), 2u);
    EXPECT_EQ(top(), picker);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false, false, false}));
}

// A row names the certificate of the integer value of its type (the leading decimal integer after
// blanks and a sign); a value outside 1 to 7 has no name.
TEST_F(TravellerPicker, ARowNamesTheCertificateOfTheTypesIntegerValue) {
    open(1);
    service.reply("traveler/getAllTravelers", okReply(R"([
        {"id":"T1","userName":"一号","certType":" 2","certNo":"N1","type":"1"},
        {"id":"T2","userName":"二号","certType":"6号","certNo":"N2","type":"1"},
        {"id":"T3","userName":"三号","certType":"+3","certNo":"N3","type":"1"},
        {"id":"T4","userName":"四号","certType":"1e3","certNo":"N4","type":"1"},
        {"id":"T5","userName":"五号","certType":"-7","certNo":"N5","type":"1"}])"));
    push(std::make_shared<BaseViewController>());
    nav->popViewController(false);
    d.pump(1);
    ASSERT_EQ(rowCount(), 5);
    for (const char* shown : {"护照 N1", "港澳通行证 N2", "军人证 N3", "身份证 N4", " N5"}) EXPECT_TRUE(d.sees(shown)) << shown;
}

TEST_F(TravellerPicker, AReplyOtherThanSuccessLeavesAnEmptyListAndNoMessage) {
    service.reply("traveler/getAllTravelers", refusedReply("系统繁忙"));
    push(std::make_shared<TPicker>());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_TRUE(d.sees(TPicker::kFlightAddTitle));
}

TEST_F(TravellerPicker, FlightDoneChecksTheCountAndChildrenAndHandsBackInListOrder) {
    struct Entry {
        std::vector<std::string> tick;
        bool children;
        std::string message;
        std::vector<std::string> handed;
    };
    const std::vector<Entry> entries = {
        {{}, false, TPicker::kChooseTraveller, {}},
        {{"张一", "张二", "张四", "张五", "张三"}, true, TPicker::kTooManyPassengers, {}},
        {{"张三"}, false, TPicker::kNoChildTickets, {}},
        {{"张三"}, true, "", {"张三"}},
        {{"张五", "张一", "张二", "张四"}, false, "", {"张一", "张二", "张四", "张五"}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.message.empty() ? "handed back" : e.message);
        answers->handed.clear();
        auto picker = open(1, [&](TPicker& p) { p.canSelectChild = e.children; });
        for (const auto& name : e.tick) tick(name);
        EXPECT_EQ(done(), e.message);
        if (e.message.empty()) {
            ASSERT_EQ(answers->handed.size(), 1u);
            EXPECT_EQ(answers->handed.front(), e.handed);
            EXPECT_EQ(top(), booking);
        } else {
            EXPECT_TRUE(answers->handed.empty());
            EXPECT_EQ(top(), picker);
            nav->popViewController(false);
            d.pump(0.5);
        }
    }
}

TEST_F(TravellerPicker, AnIncompleteTravellersCircleTakesNoTouchButItsRowStillTicks) {
    open(1);
    auto cell = rowCell(3);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(d.within(std::shared_ptr<pf::View>(cell)).sees("信息有误，请查证。"));
    auto circle = d.within(std::shared_ptr<pf::View>(cell)).find(TravellerTableViewCell::kUntickedImage);
    ASSERT_TRUE(circle);
    auto button = std::dynamic_pointer_cast<pf::Button>(circle);
    if (!button) button = std::dynamic_pointer_cast<pf::Button>(circle->superview());
    ASSERT_TRUE(button) << "the circle is a button";
    EXPECT_FALSE(button->userInteractionEnabled) << "the circle takes no touch";
    EXPECT_FALSE(ticks()[3]);
    tick("张四");
    EXPECT_TRUE(ticks()[3]);
}

TEST_F(TravellerPicker, HotelTicksStopAtTheRoomCountAndUntickingMakesRoom) {
    open(2, [](TPicker& p) { p.maxSelectedNum = 2; });
    EXPECT_TRUE(d.sees(TPicker::kHotelTitle));
    EXPECT_TRUE(d.sees(TPicker::kHotelNote));
    EXPECT_EQ(done(), "请选择入住人");
    tick("张一");
    tick("张三");
    tick("张五");
    Front refusal = frontAlert();
    EXPECT_EQ(refusal.title, "");
    EXPECT_EQ(refusal.message, "2间房可选2名入住人");
    EXPECT_EQ(refusal.buttons, std::vector<std::string>{"确定"});
    press("确定");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, true, false, false}));
    tick("张一");  // untick
    tick("张五");
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(done(), "");
    ASSERT_EQ(answers->handed.size(), 1u);
    EXPECT_EQ(answers->handed.front(), (std::vector<std::string>{"张三", "张五"}));
}

TEST_F(TravellerPicker, AHotelHandsBackFewerGuestsThanRoomsAndDropsAnUntickedPreselection) {
    open(2, [](TPicker& p) {
        p.maxSelectedNum = 3;
        p.selectedPassengerArray = {traveller("1", "110101199003074514")};
    });
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false}));
    tick("张二");
    tick("张一");
    EXPECT_EQ(done(), "");
    ASSERT_EQ(answers->handed.size(), 1u);
    EXPECT_EQ(answers->handed.front(), std::vector<std::string>{"张二"});
}

TEST_F(TravellerPicker, TheFormOpensToAddOrEditAndASaveReloadsWithoutThePreselection) {
    auto picker = open(1, [](TPicker& p) { p.selectedPassengerArray = {traveller("2", "E1000002")}; });
    tapAndWait(TPicker::kFlightAddTitle);
    auto add = std::dynamic_pointer_cast<AddTravellerViewController>(top());
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->isEdit);
    EXPECT_EQ(add->tentCertType, "1");
    EXPECT_EQ(add->travelType, 1);
    EXPECT_EQ(add->modeArrM.size(), 5u);
    EXPECT_TRUE(d.sees("添加常用旅客"));

    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false, false, false}));
    tapInRow(1, TravellerTableViewCell::kArrowImage);
    auto edit = std::dynamic_pointer_cast<AddTravellerViewController>(top());
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isEdit);
    EXPECT_TRUE(d.sees("详情"));
    EXPECT_TRUE(d.sees("E1000002")) << "the record of the row";

    // Deleting the record on the service reloads the list, the booking's own no longer ticked.
    service.reply("traveler/deleteTraveler", okReply());
    service.reply("traveler/getAllTravelers", okReply(R"([
        {"id":"T1","userName":"张一","certType":"1","certNo":"110101199003074514","type":"1","integrity":"1"},
        {"id":"T2","userName":"张二","certType":"2","certNo":"E1000002","type":"1","integrity":""}])"));
    const size_t loads = service.requestCount("traveler/getAllTravelers");
    tapAndWait(AddTravellerViewController::kDeleteTitle, 0.5);
    press("确定", 1);
    EXPECT_EQ(service.lastRequest("traveler/deleteTraveler")->fields["id"].asString(), "T2");
    EXPECT_EQ(top(), picker);
    EXPECT_GT(service.requestCount("traveler/getAllTravelers"), loads);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false}));
}

}  // namespace
