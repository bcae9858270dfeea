#include "app/AdvertView.h"

#include "core/SharedSelf.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

// A logged-in member's gesture lock is on: the lock screen runs the version check itself.
bool gestureLockPending() {
    auto& defaults = pf::UserDefaults::standard();
    return defaults.boolForKey("logintype") && defaults.stringForKey("isGesture").value_or("") == "0";
}

}  // namespace

std::shared_ptr<AdvertView> AdvertView::create(const pf::Rect& frame) {
    std::shared_ptr<AdvertView> view(new AdvertView(frame));
    view->setUp();
    return view;
}

AdvertView::AdvertView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    accessibilityIdentifier = "AdvertView";
}

AdvertView::~AdvertView() {
    if (timer_) timer_->invalidate();
}

std::string AdvertView::startImagePath() {
    auto name = pf::UserDefaults::standard().stringForKey(kStartImageNameKey).value_or("");
    // A stored name is a plain file name; anything that would leave the folder is ignored.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return {};
    std::string folder = pf::FileManager::join(pf::Sandbox::documentsPath(), kStartImagesFolder);
    std::string path = pf::FileManager::join(folder, name);
    return pf::FileManager::exists(path) ? path : std::string();
}

void AdvertView::setUp() {
    auto size = bounds().size;
    imageView_ = std::make_shared<pf::ImageView>(pf::Rect{0, 0, size.width, size.height});
    if (const std::string path = startImagePath(); !path.empty()) imageView_->setImage(pf::Image::fromFile(path));
    imageView_->accessibilityIdentifier = "AdvertImage";
    addSubview(imageView_);

    countdown_ = std::make_shared<pf::Label>(pf::Rect{size.width - 50, 30, 36, 20});
    countdown_->setText(std::to_string(secondsLeft_));
    countdown_->accessibilityIdentifier = "AdvertCountdown";
    addSubview(countdown_);

    auto self = sharedSelf(this);
    auto tap = std::make_shared<pf::TapGestureRecognizer>();
    std::weak_ptr<AdvertView> weak = self;
    tap->addAction([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->tapped();
    });
    addGestureRecognizer(tap);

    timer_ = pf::Timer::scheduled(1.0, true, self, &AdvertView::tickTimer, pf::RunLoopMode::Common);
}

void AdvertView::tickTimer(pf::Timer&) { tick(); }

void AdvertView::tick() {
    if (gone_) return;
    if (--secondsLeft_ <= 0) {
        goAway(false);
        return;
    }
    countdown_->setText(std::to_string(secondsLeft_));
}

void AdvertView::tapped() {
    if (gone_) return;
    if (pf::UserDefaults::standard().arrayForKey(kCampaignKey).empty()) return;
    goAway(false);
    pf::NotificationCenter::defaultCenter().post(kCampaignTapNotification);
}

void AdvertView::clickedButtonAtIndex(pf::AlertView&, long index) {
    if (index == 0) goAway(true);
}

void AdvertView::goAway(bool alwaysAskVersion) {
    if (gone_) return;
    gone_ = true;
    auto keep = shared_from_this();
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    removeFromSuperview();
    if (alwaysAskVersion || !gestureLockPending()) {
        pf::NotificationCenter::defaultCenter().post(kVersionCheckNotification);
    }
}
