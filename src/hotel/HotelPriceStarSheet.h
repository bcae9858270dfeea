#pragma once
// HotelPriceStarSheet: the price, star and distance picker (HotelMainPriceOrStarView) shown over
// the key window inside a full-screen dimming button (RGB 100/100/100 at alpha 0.5, labelled
// "关闭": a tap on it closes the sheet). The sheet slides up from below the screen in 0.5 s and
// back down when closed, then both are removed. The search home, the result list and the map
// open it; the picker reports to the delegate given.
#include <memory>

#include "platform/foundation/Value.h"

class HotelMainPriceOrStarView;
class HotelMainPriceOrStarViewDelegate;

class HotelPriceStarSheet {
public:
    static constexpr double kSeconds = 0.5;
    static constexpr const char* kDimId = "hotelPickerDim";

    // The sheet over the key window; nullptr without one. `preset`: the previous choice (an
    // empty value shows none). `height`: the sheet's height (0: the picker's own).
    static std::shared_ptr<HotelPriceStarSheet> show(bool haveDistance, const pf::Value& preset,
                                                     std::weak_ptr<HotelMainPriceOrStarViewDelegate> delegate,
                                                     double height = 0);
    // Slides the sheet away, then removes it (once).
    void close();
    bool isOpen() const { return open_; }

private:
    std::shared_ptr<pf::View> dim_;
    std::shared_ptr<HotelMainPriceOrStarView> picker_;
    bool open_ = false;
};
