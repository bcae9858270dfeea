#pragma once
// The hotel screens against the fake service: the harness's screen fixture (virtual clock
// 2026-01-15 10:00, Asia/Shanghai), the paths the payment screens ask for on their own, a stand-in
// hotel detail route that notes what it was opened with, the price picker set as a member sets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "hotel/BaseDoubleSlider.h"
#include "hotel/HotelMainPriceOrStarView.h"
#include "hotel/HotelMapViewController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/Window.h"
#include "platform/vendor/MapView.h"
#include "support/Json.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"

namespace hoteltest {

using harness::json;
using pf::Value;

inline constexpr const char* kList = "hotelOfHte/getHotelInfo";

// The first view of type T inside `view` (itself included) with this accessibility id, or of that
// type at all when `id` is empty, whether it shows or not.
template <class T = pf::View>
std::shared_ptr<T> partOf(const std::shared_ptr<pf::View>& view, const std::string& id = "") {
    if (!view) return nullptr;
    if (auto t = std::dynamic_pointer_cast<T>(view); t && (id.empty() || view->accessibilityIdentifier == id)) return t;
    for (const auto& v : view->subviews()) {
        if (auto found = partOf<T>(v, id)) return found;
    }
    return nullptr;
}

// The front-most view of type T that shows or is labelled `text` (laid out first), when it lies
// inside `view`.
template <class T>
std::shared_ptr<T> shownIn(pf::ScreenDriver& d, const std::shared_ptr<pf::View>& view, const std::string& text) {
    d.pump(0);
    auto found = d.findAs<T>(text);
    return found && found->isDescendantOf(view.get()) ? found : nullptr;
}

// A hotel of a list reply.
inline Value hotel(const std::string& name, const std::string& price, const std::string& code = "",
                   const std::string& id = "") {
    return Value::makeDict({{"name", name}, {"lowestPrice", price}, {"hotelCode", code}, {"hotelId", id},
                            {"address", name + "路1号"}, {"description", name + "简介"}});
}

// `count` priced hotels named "<prefix>1" ….
inline std::vector<Value> hotels(const std::string& prefix, int count, const std::string& price = "268") {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(hotel(prefix + std::to_string(i), price, "C" + prefix + std::to_string(i)));
    return out;
}

// A reply of "hotelOfHte/getHotelInfo": the counts ride in `result`.
inline Value listReply(const std::vector<Value>& rows, long totalCount, const std::string& code = "1000") {
    Value data = Value::makeArray();
    for (const auto& r : rows) data.push(r);
    Value out = harness::replyWithData(code, data, "m");
    out.dict()["result"].set("cityCount", 3);
    out.dict()["result"].set("totalCount", std::to_string(totalCount));
    return out;
}

inline Value reply(const std::string& code, const Value& data = Value::makeArray()) {
    return harness::replyWithData(code, data, "m");
}

// A screen that stands in for the hotel detail.
class DetailStandIn : public pf::ViewController {
public:
    explicit DetailStandIn(Value p) : params(std::move(p)) {}
    Value params;
    std::string typeName() const override { return "DetailStandIn"; }
};

class HotelTest : public harness::ScreenTest {
protected:
    using harness::ScreenTest::ScreenTest;
    void SetUp() override {
        ScreenTest::SetUp();
        // The payment screen and the success page after it ask for these on their own; a test that
        // reads an answer scripts it.
        service.notFound({"hotelOfHte/getCardTypeList", "wallet/getWalletMoney", "member/detailsSecurity",
                          "share/searchShareContent"});
        Router::registerScreen(Routes::kHotelDetail, [this](const Routes::HotelDetail& params) {
            detailsOpened.push_back(describe(params));
            return std::make_shared<DetailStandIn>(describe(params));
        });
    }

    // Opens `screen` alone over the opener (a screen opened before goes) and lets its first replies in.
    void openAlone(const std::shared_ptr<pf::ViewController>& screen, double seconds = 1) {
        nav->setViewControllers({opener, screen}, false);
        d.pump(seconds);
    }

    // The places of the selected buttons in the price picker's row `rowId` (its star or distance row).
    std::vector<size_t> selectedIn(const char* rowId) const {
        std::vector<size_t> out;
        auto row = d.find(rowId);
        if (!row) ADD_FAILURE() << "no row " << rowId << "\n" << d.describe();
        for (size_t i = 0; row && i < row->subviews().size(); ++i) {
            auto button = std::dynamic_pointer_cast<pf::Button>(row->subviews()[i]);
            if (button && button->isSelected()) out.push_back(i);
        }
        return out;
    }
    // The price, star and distance picker, opened by a tap on `opener` (the bottom bar's
    // "starPrice" of a result list or a map, the search home's price and star row) and set as a
    // member sets it, then confirmed: the price handles dragged onto the stops named under the
    // track ("¥150" … "¥800"; "" leaves a handle where it is), the classes tapped ("三星/舒适" …),
    // the distance tapped ("1公里内" … ; "不限" is the distance row's own).
    ::testing::AssertionResult pickPriceAndStars(const std::string& lowest, const std::string& highest,
                                                 const std::vector<std::string>& stars,
                                                 const std::string& distance = "",
                                                 const std::string& opener = "starPrice") {
        if (!d.tap(opener)) return ::testing::AssertionFailure() << opener << ": " << d.lastError();
        d.pump(1);
        auto centre = [](const std::shared_ptr<pf::View>& v) {
            const pf::Rect r = v->convertRectTo(v->bounds(), nullptr);
            return pf::Point{r.midX(), r.midY()};
        };
        auto handles = d.findAll(BaseDoubleSlider::kHandleImage);
        if (handles.size() != 2) return ::testing::AssertionFailure() << "no price handles\n" << d.describe();
        std::sort(handles.begin(), handles.end(),
                  [&](const auto& a, const auto& b) { return centre(a).x < centre(b).x; });
        const std::pair<std::shared_ptr<pf::View>, std::string> drags[] = {{handles[0], lowest}, {handles[1], highest}};
        for (const auto& [handle, stop] : drags) {
            if (stop.empty()) continue;
            auto label = d.find(stop);
            if (!label) return ::testing::AssertionFailure() << "no price stop " << stop;
            pf::TouchSynth::drag(d.window(), centre(handle), pf::Point{centre(label).x, centre(handle).y});
            d.pump(0.5);
        }
        for (const auto& star : stars) {
            if (!d.tap(star)) return ::testing::AssertionFailure() << star << ": " << d.lastError();
        }
        if (!distance.empty()) {
            // "不限" is the first title of the star row too: the distance row is the lower one.
            std::shared_ptr<pf::View> button;
            for (const auto& v : d.findAll(distance)) {
                if (std::dynamic_pointer_cast<pf::Button>(v) && (!button || centre(v).y > centre(button).y)) button = v;
            }
            if (!button || !d.tapView(button)) return ::testing::AssertionFailure() << distance << ": " << d.lastError();
        }
        if (!d.tap(HotelMainPriceOrStarView::kConfirmTitle)) return ::testing::AssertionFailure() << d.lastError();
        d.pump(1);
        return ::testing::AssertionSuccess();
    }
    // The fields the screen sent (the envelope and signature left out).
    static Value callerFields(const harness::RecordedRequest& r) { return harness::callerFields(r); }

    // What the hotel detail was opened with, in turn (its route's fields).
    std::vector<Value> detailsOpened;
};

// The map opened for one hotel (from its detail or its order): that hotel's pin alone with its
// callout open, the way to navigate, no count of a list.
inline void expectSingleHotelMap(const pf::ScreenDriver& d, const std::string& name) {
    EXPECT_EQ(d.findAll(pf::MapAnnotationView::kPinId).size(), 1u);
    auto mapView = d.findAs<pf::MapView>(HotelMapViewController::kMapId);
    ASSERT_TRUE(mapView && mapView->selectedAnnotation()) << d.describe();
    EXPECT_EQ(mapView->selectedAnnotation()->title, name);
    EXPECT_TRUE(d.sees(HotelMapViewController::kNavigateTitle));
    EXPECT_FALSE(d.sees(HotelMapViewController::kCountId));
}

}  // namespace hoteltest
