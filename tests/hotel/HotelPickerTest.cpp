// The price, star and distance picker as a member uses it: the result of "确定", the previous
// choice shown again, the star and distance buttons, and the price handles after a drag.
#include "HotelFixture.h"

#include <cstdlib>

#include "hotel/BaseDoubleSlider.h"
#include "hotel/HotelMainPriceOrStarView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/Window.h"
#include "support/ViewTree.h"

using namespace hoteltest;

namespace {

class PickerListener : public HotelMainPriceOrStarViewDelegate {
public:
    void postValueWithDictionary(const Value& d) override { results.push_back(d); }
    std::vector<Value> results;
};

class HotelPickerTest : public HotelTest {
protected:
    // Opens a picker on the screen, as its openers do.
    void open(const Value& previous = Value(), bool distance = true) {
        if (picker) picker->removeFromSuperview();
        picker = HotelMainPriceOrStarView::hotelMainPriceOrStarView();
        picker->haveDistance = distance;
        picker->backgroundColor = pf::Color::rgb255(235, 235, 235);
        if (!previous.isNil()) picker->dictionary = previous;
        picker->initSubViews();
        picker->delegate = listener;
        d.window()->addSubview(picker);
        d.pump(0);
    }
    Value confirm() {
        EXPECT_TRUE(d.tap("确定")) << d.lastError();
        d.pump(0);
        return listener->results.empty() ? Value() : listener->results.back();
    }
    std::shared_ptr<BaseDoubleSlider> slider() const {
        return d.findAs<BaseDoubleSlider>(HotelMainPriceOrStarView::kSliderId);
    }
    std::shared_ptr<pf::View> handle(bool lower) const {
        return d.find(lower ? BaseDoubleSlider::kLowHandleId : BaseDoubleSlider::kHighHandleId);
    }
    // The stop index each handle rests on; -1 when between stops.
    std::pair<int, int> handleStops() const {
        auto stops = slider();
        if (!harness::found(stops, "the slider") || !harness::found(handle(true), "the low handle") ||
            !harness::found(handle(false), "the high handle")) {
            return {-1, -1};
        }
        auto stopOf = [&](double x) {
            for (size_t i = 0; i < stops->pointArray.size(); ++i) {
                if (std::abs(std::strtod(stops->pointArray[i].c_str(), nullptr) - x) < 1e-6) return int(i);
            }
            return -1;
        };
        return {stopOf(handle(true)->center().x), stopOf(handle(false)->center().x)};
    }
    pf::Point handlePoint(bool lower) const {
        if (!harness::found(slider(), "the slider") || !harness::found(handle(lower), "the handle")) return {};
        return slider()->convertPointTo(handle(lower)->center(), nullptr);
    }
    pf::Point stopPoint(int stop) const {
        auto stops = slider();
        if (!harness::found(stops, "the slider")) return {};
        return stops->convertPointTo(
            pf::Point{std::strtod(stops->pointArray[size_t(stop)].c_str(), nullptr), stops->bounds().height() / 2},
            nullptr);
    }

    std::shared_ptr<PickerListener> listener = std::make_shared<PickerListener>();
    std::shared_ptr<HotelMainPriceOrStarView> picker;
};

}  // namespace

TEST_F(HotelPickerTest, ConfirmAtOnceGivesNoLimitsAndEightKilometres) {
    for (bool distanceRow : {true, false}) {
        open(Value(), distanceRow);
        EXPECT_EQ(d.sees("8公里内"), distanceRow);
        EXPECT_EQ(confirm(), json(R"({"minSliderValue":0,"maxSliderValue":-1,"starRank":["不限星级"],"distance":"8000"})"));
    }
}

TEST_F(HotelPickerTest, StarAndDistanceButtons) {
    open();
    ASSERT_TRUE(d.tap("三星/舒适"));
    ASSERT_TRUE(d.tap("五星/豪华"));
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kStarRowId), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(confirm()["starRank"], json(R"(["三星","五星"])"));
    ASSERT_NE(d.find(HotelMainPriceOrStarView::kStarRowId), nullptr);
    ASSERT_TRUE(d.tapView(d.find(HotelMainPriceOrStarView::kStarRowId)->subviews().at(0)));  // the star row's "不限"
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kStarRowId), (std::vector<size_t>{0}));
    EXPECT_EQ(confirm()["starRank"], json(R"(["不限星级"])"));
    ASSERT_NE(d.find(HotelMainPriceOrStarView::kStarRowId), nullptr);
    ASSERT_TRUE(d.tapView(d.find(HotelMainPriceOrStarView::kStarRowId)->subviews().at(0)));  // nothing chosen
    EXPECT_TRUE(selectedIn(HotelMainPriceOrStarView::kStarRowId).empty());
    EXPECT_EQ(confirm()["starRank"], json(R"(["不限星级"])"));

    ASSERT_TRUE(d.tap("1公里内"));
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kDistanceRowId), (std::vector<size_t>{1}));
    EXPECT_EQ(confirm()["distance"].asString(), "1000");
    ASSERT_TRUE(d.tap("1公里内"));  // the chosen distance again: none chosen
    EXPECT_TRUE(selectedIn(HotelMainPriceOrStarView::kDistanceRowId).empty());
    EXPECT_EQ(confirm()["distance"].asString(), "-1");
}

TEST_F(HotelPickerTest, PreviousChoiceIsShownAgain) {
    struct Case {
        const char* previous;
        std::pair<int, int> stops;
        std::vector<size_t> stars, distances;
        const char* confirmed;
    } cases[] = {
        {R"({"minSliderValue":150,"maxSliderValue":300,"starRank":["三星"],"distance":"1000"})", {1, 2}, {1}, {1},
         R"({"minSliderValue":150,"maxSliderValue":300,"starRank":["三星"],"distance":"1000"})"},
        {R"({"minSliderValue":800,"maxSliderValue":10000,"starRank":["不限星级"],"distance":"-1"})", {4, 5}, {0}, {0},
         R"({"minSliderValue":800,"maxSliderValue":-1,"starRank":["不限星级"],"distance":"-1"})"},
        {R"({"minSliderValue":800,"maxSliderValue":800,"starRank":["四星","五星"]})", {4, 4}, {2, 3}, {},
         R"({"minSliderValue":800,"maxSliderValue":800,"starRank":["四星","五星"],"distance":"-1"})"},
        {R"({"minSliderValue":0,"maxSliderValue":-1,"starRank":[],"distance":"4000"})", {0, 5}, {}, {2},
         R"({"minSliderValue":0,"maxSliderValue":-1,"starRank":["不限星级"],"distance":"4000"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        open(json(c.previous));
        EXPECT_EQ(handleStops(), c.stops);
        EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kStarRowId), c.stars);
        EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kDistanceRowId), c.distances);
        EXPECT_EQ(confirm(), json(c.confirmed));
    }
}

TEST_F(HotelPickerTest, HandlesRestOnStopsAtLeastOneStopApartAfterADrag) {
    open();
    auto window = d.window();
    // The lower handle dragged onto the upper one stops one stop short.
    pf::TouchSynth::drag(window, handlePoint(true), stopPoint(5), 7);
    EXPECT_EQ(handleStops(), (std::pair<int, int>{4, 5}));
    // The upper handle dragged down past the lower one, and released half-way between stops.
    pf::Point between = stopPoint(1);
    between.x += 7;
    pf::TouchSynth::drag(window, handlePoint(false), between);
    auto stops = handleStops();
    EXPECT_EQ(stops, (std::pair<int, int>{4, 5}));  // it may not come within one stop of the lower
    // The lower handle back to a point between stops 1 and 2: it rests on the nearer stop.
    pf::Point nearTwo = stopPoint(2);
    nearTwo.x -= 5;
    pf::TouchSynth::drag(window, handlePoint(true), nearTwo);
    EXPECT_EQ(handleStops(), (std::pair<int, int>{2, 5}));
    pf::TouchSynth::drag(window, handlePoint(false), stopPoint(3));
    EXPECT_EQ(handleStops(), (std::pair<int, int>{2, 3}));
    EXPECT_EQ(confirm(), json(R"({"minSliderValue":300,"maxSliderValue":500,"starRank":["不限星级"],"distance":"8000"})"));
}
