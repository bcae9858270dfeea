#include "app/LaunchGuideView.h"

#include "core/SharedSelf.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<LaunchGuideView> LaunchGuideView::create(const pf::Rect& frame, std::function<void()> completion) {
    std::shared_ptr<LaunchGuideView> view(new LaunchGuideView(frame));
    view->completion_ = std::move(completion);
    view->setUp();
    return view;
}

void LaunchGuideView::setUp() {
    accessibilityIdentifier = "LaunchGuideView";
    backgroundColor = pf::Color::white();
    auto size = bounds().size;
    scroll_ = std::make_shared<pf::ScrollView>(pf::Rect{0, 0, size.width, size.height});
    scroll_->pagingEnabled = true;
    scroll_->setContentSize({size.width * kPageCount, size.height});
    for (int i = 0; i < kPageCount; ++i) {
        auto page = std::make_shared<pf::ImageView>(pf::Rect{size.width * i, 0, size.width, size.height});
        page->setImage(pf::Image::named("guide_" + std::to_string(i + 1)));
        page->accessibilityIdentifier = "LaunchGuidePage" + std::to_string(i + 1);
        page->userInteractionEnabled = true;
        scroll_->addSubview(page);
    }
    addSubview(scroll_);

    enter_ = pf::Button::create();
    enter_->setFrame({size.width * (kPageCount - 1) + (size.width - 160) / 2, size.height - 100, 160, 44});
    enter_->accessibilityIdentifier = "LaunchGuideEnter";
    enter_->setBackgroundImage(pf::Image::named("guide_enter"), pf::ControlState::Normal);
    scroll_->addSubview(enter_);
    enter_->addTarget(sharedSelf(this), &LaunchGuideView::enterTapped,
                      pf::ControlEvents::TouchUpInside);
}

void LaunchGuideView::enterTapped() { finish(); }

void LaunchGuideView::finish() {
    if (finished_) return;
    finished_ = true;
    auto keep = shared_from_this();
    removeFromSuperview();
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}
