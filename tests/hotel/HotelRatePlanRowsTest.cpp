// The rate-plan row, the room type header and the room pop-up, filled from records as the hotel
// detail fills them: pictures, badges, breakfast, prices, booking flags, the facts of the pop-up,
// its notes, its more-facilities row and its welfare limits, each read on the screen.
#include <utility>
#include <vector>

#include "HotelDetailFixture.h"

#include "core/AppSettings.h"
#include "hotel/HotelRoomListSectionView.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "hotel/detail/HotelRoomInfoTableViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

using namespace hoteltest;

namespace {

std::shared_ptr<HotelPolicyModel> policyOf(const Value& v) { return HotelPolicyModel::fromDictionary(v); }
std::shared_ptr<HotelDetailRoomModel> roomOf(const Value& v) { return HotelDetailRoomModel::fromDictionary(v); }

// What the card's delegate heard.
class CardListener : public HotelRoomDetailViewDelegate {
public:
    void hotelRoomDetailView_ClickOrderWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                const std::shared_ptr<HotelPolicyModel>& policy,
                                                const std::shared_ptr<HotelModel>&) override {
        booked.emplace_back(room, policy);
    }
    void notificationRemoveCoverView() override { ++coversRemoved; }
    std::vector<std::pair<std::shared_ptr<HotelDetailRoomModel>, std::shared_ptr<HotelPolicyModel>>> booked;
    int coversRemoved = 0;
};

class RowListener : public HotelRoomTypeCellDelegate {
public:
    void hotelRoomTypeCellOrederWithRoom(const std::shared_ptr<HotelDetailRoomModel>&,
                                         const std::shared_ptr<HotelPolicyModel>& policy) override {
        booked.push_back(policy);
    }
    std::vector<std::shared_ptr<HotelPolicyModel>> booked;
};

class RatePlanRowsTest : public HotelTest {
protected:
    std::shared_ptr<HotelRoomDetailView> card(const Value& roomValue, const Value& planValue, bool footer,
                                              const Value& hotel = hotelRecord(), const std::string& in = "2026-01-15",
                                              const std::string& out = "2026-01-16") {
        auto view = HotelRoomDetailView::create(HotelRoomDetailView::cardFrame(d.window()->bounds().size));
        view->delegate = listener;
        view->setHaveFooterView(footer);
        view->setIdate(in);
        view->setOdate(out);
        view->setRow(2);
        auto r = roomOf(roomValue);
        view->setRoomModel(r);
        view->setPolicyModel(r->pricePolicyList.empty() ? policyOf(planValue) : r->pricePolicyList.front());
        view->setHotelModel(HotelModel::fromDictionary(hotel));
        view->makeRoomDetailPage();
        view->label()->setText(HotelRoomDetailView::titleOfRoom(*r));
        d.window()->addSubview(view);
        d.pump(0);
        return view;
    }
    // A plan row on the screen, as the detail shows it.
    std::shared_ptr<HotelRoomTypeCell> shownRow() {
        auto row = HotelRoomTypeCell::hotelRoomTypeCell();
        row->setFrame(pf::Rect(0, 100, d.window()->bounds().width(), HotelRoomTypeCell::rowHeight()));
        d.window()->addSubview(row);
        return row;
    }
    // Which of `names` (pictures or texts) the screen shows, in the order given.
    std::vector<std::string> seen(std::initializer_list<const char*> names) {
        d.pump(0);
        std::vector<std::string> out;
        for (const char* name : names) {
            if (d.sees(name)) out.push_back(name);
        }
        return out;
    }
    std::shared_ptr<CardListener> listener = std::make_shared<CardListener>();
};

}  // namespace

TEST_F(RatePlanRowsTest, GuaranteeTypeDecidesPictureBadgeAndPopupTitle) {
    struct Case {
        const char* guarantee;
        const char* picture;
        bool pointsBadge;
        const char* popupTitle;  // also what the row's picture says
    } cases[] = {
        {"0", "preOrder", false, "预订"}, {"1", "danbao", false, "担保"}, {"2", "yufu", true, "预付"},
        {"3", "yufu", true, "预付"},      {"", "preOrder", false, "预订"}, {"9", "preOrder", false, "预订"},
    };
    auto row = shownRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guarantee);
        // The row showed a guaranteed prepay-looking plan before: nothing of it may stay.
        row->setHotelPolicyModel(policyOf(plan("2", "双早", "100")));
        row->setHotelPolicyModel(policyOf(plan(c.guarantee, "双早", "100")));
        EXPECT_EQ(seen({"preOrder", "danbao", "yufu"}), std::vector<std::string>{c.picture});
        EXPECT_EQ(d.sees(HotelRoomTypeCell::kPointsBadge), c.pointsBadge);
        // With the badge the button takes the upper half of the right-hand column.
        auto book = shownIn<pf::Button>(d, row, c.popupTitle);
        ASSERT_TRUE(book) << d.describe();
        EXPECT_EQ(book->frame().maxY() < row->bounds().height() / 2 + 5, c.pointsBadge);
        auto view = card(room("大床房", {plan(c.guarantee, "双早", "100")}), {}, true);
        auto popupBook = shownIn<pf::Button>(d, view, c.popupTitle);
        ASSERT_TRUE(popupBook) << d.describe();
        EXPECT_EQ(popupBook->titleForState(pf::ControlState::Normal), c.popupTitle);
        view->removeFromSuperview();
    }
}

TEST_F(RatePlanRowsTest, BookingFlagIsReadTwoWays) {
    struct Case {
        const char* flag;
        bool rowEnabled;
        bool popupEnabled;
        const char* popupTitle;
    } cases[] = {{"0", true, true, "预付"},   {"", false, true, "预付"},    {"1", false, false, "已售罄"},
                 // The pop-up reads the flag's integer value, the row compares the text.
                 {" 0", false, true, "预付"}, {"0.9", false, true, "预付"}, {"+1", false, false, "已售罄"}};
    auto row = shownRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        row->setHotelPolicyModel(policyOf(plan("2", "双早", "100", c.flag)));
        auto rowBook = shownIn<pf::Button>(d, row, "预付");
        ASSERT_TRUE(rowBook) << d.describe();
        EXPECT_EQ(rowBook->isEnabled(), c.rowEnabled);
        // A prepay plan that cannot be booked keeps the whole column for its button.
        EXPECT_EQ(d.sees(HotelRoomTypeCell::kPointsBadge), c.rowEnabled);
        auto view = card(room("大床房", {plan("2", "双早", "100", c.flag)}), {}, true);
        auto book = shownIn<pf::Button>(d, view, c.popupTitle);
        ASSERT_TRUE(book) << d.describe();
        EXPECT_EQ(book->isEnabled(), c.popupEnabled);
        EXPECT_EQ(book->titleForState(pf::ControlState::Normal), c.popupTitle);
        EXPECT_EQ(book->backgroundColor,
                  c.popupEnabled ? pf::Color::rgb255(255, 55, 96) : pf::Color::rgb255(214, 214, 214));
        view->removeFromSuperview();
    }
}

TEST_F(RatePlanRowsTest, BreakfastNamePriceAndBadges) {
    auto row = shownRow();
    struct Breakfast {
        const char* text;
        const char* shown;
    } breakfasts[] = {{"双早;含早餐", "双早早餐"}, {"含早餐", "含早餐"}, {"无早", "无早餐"}, {"2份;x", "2份早餐"}, {"", "早餐"}};
    for (const auto& b : breakfasts) {
        row->setHotelPolicyModel(policyOf(plan("0", b.text, "100")));
        EXPECT_TRUE(shownIn<pf::Label>(d, row, b.shown)) << b.text;
    }
    row->setHotelPolicyModel(policyOf(plan("0", "无早", "100")));
    row->setHotelPolicyModel(policyOf(Value::makeDict({{"avgAmount", "388.50"}, {"bookingFlag", "0"}})));
    EXPECT_TRUE(shownIn<pf::Label>(d, row, "早餐"));  // absent: the row as laid out, not the last plan's
    EXPECT_FALSE(d.sees("无早餐"));
    EXPECT_TRUE(shownIn<pf::Label>(d, row, "¥ 388"));
    EXPECT_FALSE(d.find(HotelRoomTypeCell::kPlanNameId));  // no plan name
    // A price is its leading digits: "1e400" is a price of 1, one without digits reads as absent.
    for (const auto& [price, shown] : std::vector<std::pair<const char*, const char*>>{
             {"1e400", "¥ 1"}, {"NaN", "¥ 0"}, {"-Infinity", "¥ 0"}, {"1e30", "¥ 1"}}) {
        row->setHotelPolicyModel(policyOf(plan("0", "双早", price)));
        EXPECT_TRUE(shownIn<pf::Label>(d, row, shown)) << price;
    }
    row->setHotelPolicyModel(policyOf(Value::makeDict({{"avgAmount", "388.50"}, {"bookingFlag", "0"}})));
    d.pump(0);
    auto name = partOf<pf::Label>(row, HotelRoomTypeCell::kPlanNameId);
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->hidden);
    EXPECT_EQ(name->frame().height(), 0);  // and it takes no height
    auto price = shownIn<pf::Label>(d, row, "¥ 388");
    ASSERT_TRUE(price) << d.describe();
    const auto figure = price->attributedText().attributesAt(2);
    ASSERT_TRUE(figure.font);
    EXPECT_TRUE(figure.font->bold);

    struct Badge {
        const char* welfare;
        const char* preferential;
        std::vector<std::string> pictures;
    } badges[] = {{"Y", "Y", {"welfareRoom_hotel"}}, {"N", "Y", {"preferentialRoomYN_hotel"}}, {"N", "N", {}}};
    for (const auto& b : badges) {
        row->setHotelPolicyModel(policyOf(plan("0", "双早", "100", "0", {{"welfareRoomYN", b.welfare},
                                                                          {"preferentialRoomYN", b.preferential}})));
        EXPECT_EQ(seen({"welfareRoom_hotel", "preferentialRoomYN_hotel"}), b.pictures) << b.welfare << b.preferential;
    }
    auto planName = d.findAs<pf::Label>(HotelRoomTypeCell::kPlanNameId);
    ASSERT_TRUE(planName) << d.describe();
    EXPECT_EQ(planName->text(), "标准价");

    auto view = card(room("大床房", {plan("0", "", "388.50")}), {}, true);
    EXPECT_TRUE(shownIn<pf::Label>(d, view, "￥388")) << d.describe();
}

TEST_F(RatePlanRowsTest, RoomHeaderLowestPriceAreaAndFold) {
    auto header = HotelRoomListSectionView::hotelRoomListSectionView();
    header->setFrame(pf::Rect(0, 100, d.window()->bounds().width(), HotelRoomListSectionView::kHeight));
    d.window()->addSubview(header);
    header->setRoomModel(roomOf(room("大床房", {plan("0", "", "358"), plan("0", "", "299.5"), plan("0", "", "420")})));
    auto low = shownIn<pf::Label>(d, header, "¥ 299 起");
    ASSERT_TRUE(low) << d.describe();
    const auto& price = low->attributedText();
    EXPECT_EQ(price.attributesAt(3).foregroundColor, pf::Color::rgb255(255, 55, 96));
    EXPECT_FALSE(price.attributesAt(0).foregroundColor == pf::Color::rgb255(255, 55, 96));
    header->setRoomModel(roomOf(room("大床房", {})));
    EXPECT_TRUE(shownIn<pf::Label>(d, header, "¥ 0 起"));

    struct Case {
        const char* area;
        const char* bed;
        const char* shown;
    } cases[] = {{"30平方米", "大床", "30㎡大床"}, {"25", "", "25㎡"}, {"", "双床", "双床"}};
    for (const auto& c : cases) {
        header->setRoomModel(roomOf(room("大床房", {}, {{"area", c.area}, {"bed", c.bed}})));
        EXPECT_TRUE(shownIn<pf::Label>(d, header, c.shown)) << c.area << c.bed;
    }

    using Header = HotelRoomListSectionView;
    header->setRoomModel(roomOf(room("大床房", {}, {{"isOpen", true}})));
    EXPECT_EQ(seen({Header::kOpenArrow, Header::kClosedArrow}), std::vector<std::string>{Header::kOpenArrow});
    EXPECT_FALSE(d.find(Header::kLineId));  // the bottom line hidden
    header->setRoomModel(roomOf(room("大床房", {})));
    EXPECT_EQ(seen({Header::kOpenArrow, Header::kClosedArrow}), std::vector<std::string>{Header::kClosedArrow});
    EXPECT_TRUE(d.find(Header::kLineId));
    // A tap on the header (its button, labelled with the room's name) with no screen listening:
    // nothing happens.
    ASSERT_TRUE(d.tap("大床房")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(seen({Header::kOpenArrow, Header::kClosedArrow}), std::vector<std::string>{Header::kClosedArrow});
}

TEST_F(RatePlanRowsTest, RowRefusesAUsedUpWelfareAllowance) {
    auto listenerRow = std::make_shared<RowListener>();
    auto row = HotelRoomTypeCell::hotelRoomTypeCell();
    row->delegate = listenerRow;
    row->setFrame(pf::Rect(0, 100, 375, HotelRoomTypeCell::rowHeight()));
    d.window()->addSubview(row);
    struct Case {
        const char* welfare;
        const char* allowance;
        bool booked;
    } cases[] = {{"Y", "0", false}, {"Y", "", false}, {"Y", "3", true}, {"N", "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.welfare) + c.allowance);
        listenerRow->booked.clear();
        auto r = roomOf(room("大床房", {plan("0", "双早", "100", "0", {{"welfareRoomYN", c.welfare}})},
                             {{"staffWelfareCount", c.allowance}}));
        row->setRoomModel(r);
        row->setHotelPolicyModel(r->pricePolicyList.front());
        d.pump(0);
        ASSERT_TRUE(d.tapView(shownIn<pf::Button>(d, row, "预订"))) << d.lastError();
        d.pump(0);
        EXPECT_EQ(listenerRow->booked.size(), c.booked ? 1u : 0u);
        EXPECT_EQ(d.sees("本年度您可预订的员工福利房数量已用完，无法再次预订"), !c.booked);
        if (!c.booked) {
            ASSERT_TRUE(d.pressAlertButton("确定"));
        }
        d.pump(1);
    }
}

TEST_F(RatePlanRowsTest, PopupFactsAndNotes) {
    struct Adsl {
        const char* code;
        const char* text;
    } adsl[] = {{"0", "无宽带"},         {"1", "有（全免）"},   {"2", "有（全收）"},   {"3", "有（部免）"},
                {"4", "有（部收）"},     {"5", "免费有线宽带"}, {"6", "收费有线宽带"}, {"7", "免费无线宽带"},
                {"8", "收费无线宽带"},   {"9", "无宽带"},       {"-1", "无宽带"},      {"x", "无宽带"},
                {" 7", "免费无线宽带"},  {"7.0", "免费无线宽带"}, {"+8", "收费无线宽带"}};
    for (const auto& a : adsl) EXPECT_EQ(HotelRoomInfoTableViewCell::returnAdslWith(a.code), a.text) << a.code;

    auto view = card(room("大床房", {plan("0", "", "100")}, {{"allowAddBed", ""}, {"adsl", "7"}}), {}, false);
    for (const char* fact : {"不可加床", "30平方米㎡", "2人", "免费无线宽带", HotelRoomInfoTableViewCell::kLaidOutBreakfast}) {
        EXPECT_TRUE(shownIn<pf::Label>(d, view, fact)) << fact << "\n" << d.describe();
    }
    // Without the bar (no price, no book button) the list reaches the card's foot, and
    // pay-at-hotel plans have no notes.
    EXPECT_FALSE(shownIn<pf::Label>(d, view, "￥100"));
    EXPECT_FALSE(shownIn<pf::Button>(d, view, "预订"));
    auto table = partOf<pf::TableView>(view);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->frame().maxY(), view->bounds().height());
    EXPECT_EQ(table->tableFooterView(), nullptr);
    EXPECT_EQ(view->label()->text(), "大床房");  // no description: the name
    view->removeFromSuperview();

    AppSettings::shared().setServiceTelephone("400-000-0000");
    struct Note {
        const char* guarantee;
        const char* hotelCode;
        std::string text;
    } notes[] = {{"2", "", std::string(HotelRoomDetailView::kShortRefundNote) + "400-000-0000"},
                 {"3", "H7", std::string(HotelRoomDetailView::kRefundNote) + "400-000-0000"},
                 {"1", "H7", ""},
                 {"0", "", ""}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.guarantee);
        auto c = card(room("大床房", {plan(n.guarantee, "双早", "100")},
                           {{"roomTypeCodeDescription", "豪华大床房"}, {"allowAddBed", "1"}}),
                      {}, true, hotelRecord({{"hotelCode", n.hotelCode}}));
        if (n.text.empty()) {
            EXPECT_FALSE(d.seesContaining("退款将在1-5个工作日内"));
        } else {
            EXPECT_TRUE(shownIn<pf::Label>(d, c, n.text)) << d.describe();
        }
        auto cardTable = partOf<pf::TableView>(c);
        ASSERT_TRUE(cardTable);
        EXPECT_EQ(cardTable->tableFooterView() != nullptr, !n.text.empty());
        EXPECT_TRUE(shownIn<pf::Label>(d, c, "可加床"));
        EXPECT_TRUE(shownIn<pf::Label>(d, c, "双早早餐"));
        EXPECT_EQ(c->label()->text(), "豪华大床房");
        c->removeFromSuperview();
    }
}

TEST_F(RatePlanRowsTest, MoreFacilitiesBelongToEachCard) {
    const Value hotel = hotelRecord({{"est2List", harness::json(R"([{"name":"吹风机"},{"name":"拖鞋"}])")}});
    for (int cardNumber = 0; cardNumber < 2; ++cardNumber) {
        SCOPED_TRACE(cardNumber);
        auto view = card(room("大床房", {plan("0", "双早", "100")}), {}, true, hotel);
        auto table = partOf<pf::TableView>(view);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->numberOfRowsInSection(0), 2);
        EXPECT_FALSE(d.sees("吹风机,拖鞋"));
        ASSERT_TRUE(d.tap(HotelRoomInfoTableViewCell::kMoreTitle)) << d.lastError();
        d.pump(0);
        EXPECT_EQ(table->numberOfRowsInSection(0), 3);
        EXPECT_TRUE(shownIn<pf::Label>(d, view, "吹风机,拖鞋")) << d.describe();
        ASSERT_TRUE(d.tap(HotelRoomInfoTableViewCell::kMoreTitle)) << d.lastError();
        d.pump(0);
        EXPECT_EQ(table->numberOfRowsInSection(0), 2);
        // The first tap of the next card opens its own row again.
        ASSERT_TRUE(d.tap(HotelRoomInfoTableViewCell::kMoreTitle)) << d.lastError();
        d.pump(0);
        view->removeFromSuperview();
    }
}

TEST_F(RatePlanRowsTest, PopupWelfareLimitsBeforeBooking) {
    struct Case {
        const char* welfare;
        const char* allowance;
        const char* out;  // check-in 2026-01-15
        const char* alert;
    } cases[] = {
        {"Y", "0", "2026-01-16", HotelRoomDetailView::kUsedUp},
        {"Y", "2", "2026-01-18", "您最多可预订1间2晚员工福利房"},
        {"Y", "2", "2026-01-17", nullptr},
        {"N", "0", "2026-01-18", nullptr},
        // The allowance is the integer value of its text.
        {"Y", "2晚", "2026-01-18", "您最多可预订1间2晚员工福利房"},
        {"Y", " 2", "2026-01-17", nullptr},
        {"Y", "0.9", "2026-01-16", HotelRoomDetailView::kUsedUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.welfare) + c.allowance + c.out);
        listener->booked.clear();
        listener->coversRemoved = 0;
        auto view = card(room("大床房", {plan("0", "双早", "100", "0", {{"welfareRoomYN", c.welfare}})},
                              {{"staffWelfareCount", c.allowance}}),
                         {}, true, hotelRecord(), "2026-01-15", c.out);
        ASSERT_TRUE(d.tap("预订")) << d.lastError();
        d.pump(0);
        if (c.alert) {
            EXPECT_TRUE(d.sees(c.alert));
            EXPECT_TRUE(listener->booked.empty());
            EXPECT_TRUE(view->superview() != nullptr);
            ASSERT_TRUE(d.pressAlertButton("确定"));
            d.pump(1);
            view->removeFromSuperview();
        } else {
            ASSERT_EQ(listener->booked.size(), 1u);
            EXPECT_EQ(listener->booked[0].second->welfareRoomYN, c.welfare);
            EXPECT_EQ(listener->coversRemoved, 1);
            EXPECT_EQ(view->superview(), nullptr);
        }
    }
}
