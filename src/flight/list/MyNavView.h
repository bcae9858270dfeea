#pragma once
// MyNavView: the header both flight lists show in place of the navigation bar, right under their
// 20-point status strip. The upper area holds the back control ("返回") and the route (departure
// city → arrival city); in return mode a panel under the route shows the outbound flight already
// chosen (returnFlightLabel). The lower area is the date strip: on the left the previous-day
// control ("前一天") over the fare of the day before (beforePrice), in the middle the shown day
// with its weekday and fare (calanderLabel, in a box with rounded corners; a tap opens the
// calendar), on the right the next-day control ("后一天") over the fare of the day after
// (laterPrice). Upper and lower areas are RGB(253,55,96); the header's own background is clear.
//
// The header holds no date logic: each tap goes to the delegate (held weakly) and nowhere else;
// without a delegate a tap does nothing. The owning list writes every text.
//
// Sizes, with W the screen width: the middle area W × 0.5 wide, the right one W / 6 − 10 (the
// left one as wide, symmetric about the middle); the upper area 75 points high in return mode and
// 55 in one-way mode (setIsRound lowers it by 20); getHeight 125 or 100. calanderLabel uses the
// system font at 13 + the screen-size font step.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class CSOneButton;

class MyNavViewDelegate {
public:
    virtual ~MyNavViewDelegate() = default;
    virtual void myNavViewClickBeforeBtn() {}
    virtual void myNavViewCLickLaterBtn() {}
    virtual void myNavViewCLickBackBtn() {}
    virtual void calanderClick() {}
};

class MyNavView : public pf::View {
public:
    static constexpr const char* kBackLabel = "返回";
    static constexpr const char* kBeforeTitle = "前一天";
    static constexpr const char* kLaterTitle = "后一天";
    static constexpr const char* kCalendarId = "calanderClick";
    // Accessibility ids of the strip's texts: the fares of the day before and after, the shown day.
    static constexpr const char* kBeforePriceId = "beforePrice";
    static constexpr const char* kLaterPriceId = "laterPrice";
    static constexpr const char* kDateId = "calanderLabel";
    static constexpr const char* kReturnFlightId = "returnFlightLabel";
    static constexpr double kRoundTopHeight = 75;

    // A new header, laid out for one-way mode until setIsRound says otherwise.
    static std::shared_ptr<MyNavView> myNavTopView();
    MyNavView();

    // YES shows the outbound-flight panel; NO hides it and lowers the upper area by 20 points.
    // Called once, before the header is framed.
    void setIsRound(bool round);
    bool isRound() const { return isRound_; }
    // 125 in return mode, 100 otherwise.
    double getHeight() const { return isRound_ ? 125.0 : 100.0; }

    std::weak_ptr<MyNavViewDelegate> delegate;

    std::shared_ptr<pf::Label> startCity, arriveCity;
    std::shared_ptr<pf::Label> calanderLabel, beforePrice, laterPrice;
    std::shared_ptr<pf::View> calanderView;
    std::shared_ptr<pf::Label> returnFlightLabel;
    std::shared_ptr<pf::View> leftFlightView;
    std::shared_ptr<pf::View> topViewContent, botemViewContent;
    std::shared_ptr<CSOneButton> csonebutton;
    double center_view_width = 0;
    double right_width = 0;
    double top_view_height = kRoundTopHeight;

    // Tap actions.
    void backBtn();
    void beforeBtn();
    void laterBtn();
    void CalanderClick();

    void layoutSubviews() override;
    std::string typeName() const override { return "MyNavView"; }

private:
    void awakeFromNib();

    bool isRound_ = false;
    std::shared_ptr<pf::Button> backButton_, beforeButton_, laterButton_, calendarButton_;
    std::shared_ptr<pf::Label> routeArrow_;
};
