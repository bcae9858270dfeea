#include "widgets/ZqvCommunityNavigationView.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font communityBarFont() { return pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<ZqvCommunityNavigationView> ZqvCommunityNavigationView::create(const pf::Rect& frame,
                                                                               const std::string& title) {
    auto bar = std::make_shared<ZqvCommunityNavigationView>(frame, title);
    bar->leftBackBtn_->addTarget(bar, &ZqvCommunityNavigationView::leftNavigationBtnClick, pf::ControlEvents::TouchUpInside);
    bar->rightBackBtn_->addTarget(bar, &ZqvCommunityNavigationView::rightNavigationBtnClick,
                                  pf::ControlEvents::TouchUpInside);
    return bar;
}

ZqvCommunityNavigationView::ZqvCommunityNavigationView(const pf::Rect& frame, const std::string& title)
    : pf::View(frame), title_(title) {
    const double w = DisplayHelpers::screenWidth();
    backgroundColor = pf::Color::clear();
    leftBackBtn_ = pf::Button::create();
    leftBackBtn_->setFrame({20, 22, 45, 40});
    leftBackBtn_->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    leftBackBtn_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    leftBackBtn_->accessibilityLabel = "返回";
    addSubview(leftBackBtn_);
    rightBackBtn_ = pf::Button::create();
    rightBackBtn_->setFrame({w - 65, 22, 45, 40});
    rightBackBtn_->setImage(pf::Image::named("rightNavArrow"), pf::ControlState::Normal);
    rightBackBtn_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
    rightBackBtn_->tag = 1992;
    rightBackBtn_->hidden = true;
    rightBackBtn_->accessibilityLabel = "更多";
    addSubview(rightBackBtn_);
    myTitle_ = std::make_shared<pf::Label>();
    myTitle_->setTextColor(pf::Color::white());
    myTitle_->setTextAlignment(pf::TextAlignment::Center);
    myTitle_->setFont(communityBarFont());
    myTitle_->setText(title);
    addSubview(myTitle_);
    activityView_ = std::make_shared<pf::ActivityIndicatorView>();
    activityView_->hidden = true;
    addSubview(activityView_);
    navgationLineView_ = std::make_shared<pf::View>(pf::Rect(0, 63, w, 1 / pf::Screen::main().scale()));
    navgationLineView_->backgroundColor = pf::Color::rgb255(235, 235, 235);
    navgationLineView_->hidden = true;
    addSubview(navgationLineView_);
}

void ZqvCommunityNavigationView::setTitle(const std::string& title) {
    title_ = title;
    myTitle_->setText(title);
    setNeedsLayout();
}

void ZqvCommunityNavigationView::setTitleColor(const pf::Color& color) { myTitle_->setTextColor(color); }

void ZqvCommunityNavigationView::leftNavigationBtnClick() {
    if (leftNavigationButtonClick) leftNavigationButtonClick();
}

void ZqvCommunityNavigationView::rightNavigationBtnClick() {
    if (rightNavigationButtonClick) rightNavigationButtonClick();
}

void ZqvCommunityNavigationView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const pf::Size size = title_.empty() ? pf::Size{} : pf::TextMetrics::current().measure(title_, communityBarFont());
    myTitle_->setFrame({(w - size.width) / 2, 20 + (44 - size.height) / 2, size.width, size.height});
    activityView_->setFrame({myTitle_->frame().minX() - 10 - 20, 32, 20, 20});
}
