#pragma once
// HotelBaseRedViewController: the base screen of the hotel detail. While the screen is shown the
// navigation bar's background is the picture "navBgRed"; leaving it (or its back arrow) puts
// "navBg" back. The left item is a 20 × 20 back arrow ("leftNavArrow") that pops the screen;
// setHotelResultSortControllerNavigationWithTitle() puts a white bold 18 + k title, 200 × 20 and
// centred, in the bar. The screen does not extend under the bars and does not adjust the insets
// of its lists. It holds no state.
#include <memory>
#include <string>

#include "platform/controllers/ViewController.h"

namespace pf {
class Label;
}

class HotelBaseRedViewController : public pf::ViewController {
public:
    static constexpr const char* kRedBar = "navBgRed";
    static constexpr const char* kPlainBar = "navBg";
    static constexpr const char* kBackImage = "leftNavArrow";
    static constexpr const char* kBackLabel = "返回";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The back arrow: "navBg", then pops the screen, animated.
    virtual void back();
    void setHotelResultSortControllerNavigation();
    void setHotelResultSortControllerNavigationWithTitle(const std::string& title);

    std::string typeName() const override { return "HotelBaseRedViewController"; }

protected:
    void setBarBackground(const char* image);
};
