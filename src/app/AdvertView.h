#pragma once
// AdvertView: the start advert laid over the whole window at start-up. It shows the start
// picture kept in Documents/Zqv_StartImages/<start_image_name> (when one was downloaded) and
// counts down once a second; after kDuration seconds it removes itself.
//
// Going away (by the countdown, a tap or its alert) happens once: the view leaves its
// superview, its timer stops, and "KgetUserAppVersion" is posted unless a logged-in member's
// gesture lock is on (user default `logintype` YES and `isGesture` "0"); the gesture lock
// asks for the version check itself once it has been passed.
// A tap while the New-Year campaign record `HouZiHongBao` has elements removes the advert and
// posts "chufaTiaozhuanHouzi" (the home screen opens the campaign); otherwise a tap does nothing.
#include <memory>
#include <string>

#include "platform/controllers/AlertView.h"
#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
class Timer;
}  // namespace pf

class AdvertView : public pf::View, public pf::AlertViewDelegate {
public:
    static constexpr double kDuration = 4.0;
    static constexpr const char* kStartImagesFolder = "Zqv_StartImages";
    static constexpr const char* kStartImageNameKey = "start_image_name";
    static constexpr const char* kCampaignKey = "HouZiHongBao";
    static constexpr const char* kVersionCheckNotification = "KgetUserAppVersion";
    static constexpr const char* kCampaignTapNotification = "chufaTiaozhuanHouzi";

    // A full-size advert over `frame`, its countdown started.
    static std::shared_ptr<AdvertView> create(const pf::Rect& frame);
    ~AdvertView() override;

    // The advert's alert (it is the alert's delegate): its first button (index 0) removes the
    // advert and asks for the version check; other buttons do nothing.
    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;

    // Path of the start picture the user defaults name, if the file is there.
    static std::string startImagePath();

    std::string typeName() const override { return "AdvertView"; }

private:
    explicit AdvertView(const pf::Rect& frame);
    void setUp();
    void tick();
    void tickTimer(pf::Timer&);
    void tapped();
    void goAway(bool alwaysAskVersion);

    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::Label> countdown_;
    std::shared_ptr<pf::Timer> timer_;
    int secondsLeft_ = int(kDuration);
    bool gone_ = false;
};
