#pragma once
// HotelMainPriceOrStarView: the sheet in which a member narrows a hotel search by price, star
// class and (when the search has a position) distance, confirmed with "确定". Its opener presents
// and removes it; the picker only reports. The result (also what the opener hands back in
// `dictionary` to show the previous choice):
//
//   "minSliderValue"  integer yuan: 0, 150, 300, 500 or 800
//   "maxSliderValue"  integer yuan: 150, 300, 500, 800, or −1 for no upper limit
//   "starRank"        the chosen classes in button order ("三星", "四星", "五星"), or ["不限星级"]
//   "distance"        "1000", "4000", "8000", or "-1" for no limit (the distance buttons are read
//                     even when their row is not shown)
//
// Opening order: create, set haveDistance, the background, `dictionary` (only a non-empty one),
// initSubViews, the delegate.
#include <memory>
#include <string>
#include <vector>

#include "base/screens/HotelScreens.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}
class BaseDoubleSlider;

class HotelMainPriceOrStarViewDelegate {
public:
    virtual ~HotelMainPriceOrStarViewDelegate() = default;
    virtual void postValueWithDictionary(const pf::Value& dictionary) = 0;
};

class HotelMainPriceOrStarView : public pf::View {
public:
    static constexpr const char* kConfirmTitle = "确定";
    static constexpr const char* kNoStarLimit = "不限星级";
    // Ids of the price slider and of the star and distance rows of buttons.
    static constexpr const char* kSliderId = "hotelPriceSlider";
    static constexpr const char* kStarRowId = "hotelStarRow";
    static constexpr const char* kDistanceRowId = "hotelDistanceRow";
    // The price of each stop (slider values 0, 20, … 100); −1 is no limit.
    static constexpr int kStopPrices[] = {0, 150, 300, 500, 800, -1};

    explicit HotelMainPriceOrStarView(const pf::Rect& frame);
    // A picker of (0, 0, 320, 210); initSubViews sets its height.
    static std::shared_ptr<HotelMainPriceOrStarView> hotelMainPriceOrStarView();

    pf::Value dictionary;  // the previous choice; empty: none
    bool haveDistance = false;
    std::weak_ptr<HotelMainPriceOrStarViewDelegate> delegate;

    void initSubViews();

    const std::vector<std::shared_ptr<pf::Button>>& starRank() const { return starRank_; }

    // Actions.
    void selectStarLevel(pf::Button& button);
    void selectDistanceLevel(pf::Button& button);
    void sureBtnClick();
    void valueChangedForDoubleSlider() {}

    // Conversions.
    static double tranformPriceTosliderValues(long price);
    static long matchPriceWithSliderValue(long sliderValue);
    static std::string matchStarRankWithTag(long tag);
    pf::Value querySelectedStarRank() const;
    // A result as the result list's route carries it, and back.
    static Routes::HotelPriceChoice choiceOf(const pf::Value& dictionary);
    static pf::Value dictionaryOf(const Routes::HotelPriceChoice& choice);
    // What a result reads as: the price text ("不限价格" without limits, "¥%ld以上" without an
    // upper one, else "¥%ld-¥%ld"), the star names joined with nothing, the star codes ("三星" 3,
    // "四星" 2, "五星" 1) joined with ",".
    struct Summary {
        long low = 0;
        long high = -1;
        std::string priceText;
        std::string starText;
        std::string starCodes;
        bool narrowed() const;  // by price or by stars
        // `none` when not narrowed, else the price, the stars, or "price,stars".
        std::string label(const std::string& none) const;
    };
    static Summary summaryOf(const pf::Value& result);
    // Kilometres of the chosen distance button; −1 when none or "不限".
    long returnDistance() const;
    // Whether `list` holds the first two characters of the button's title ("不限" also matches
    // "不限星级").
    static bool isSelectedOfBtn(const pf::Button& button, const pf::Value& list);

    std::string typeName() const override { return "HotelMainPriceOrStarView"; }

private:
    void showPreviousChoice();

    std::vector<std::shared_ptr<pf::Button>> starRank_;
    std::vector<std::shared_ptr<pf::Button>> distanceArray_;
    std::weak_ptr<BaseDoubleSlider> doubleSlider_;
};
