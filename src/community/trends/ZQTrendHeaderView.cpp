#include "community/trends/ZQTrendHeaderView.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kIconBackSide = 90;
constexpr double kIconSide = 84;
constexpr double kTipHeight = 50;

}  // namespace

std::shared_ptr<ZQTrendHeaderView> ZQTrendHeaderView::zQTrendHeaderView(const pf::Rect& frame) {
    auto header = std::make_shared<ZQTrendHeaderView>(frame);
    header->tipView_->addTarget(header, &ZQTrendHeaderView::tipViewClick, pf::ControlEvents::TouchUpInside);
    return header;
}

ZQTrendHeaderView::ZQTrendHeaderView(const pf::Rect& frame) : pf::View(frame) {
    const double w = DisplayHelpers::screenWidth();
    const int step = DisplayHelpers::fontStepForScreen();
    backgroundColor = pf::Color::white();
    clipsToBounds = true;
    headerImageViewHeight_ = w * 2 / 3;
    headerImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("personalCenterDefault"));
    headerImageView_->contentMode = pf::ContentMode::ScaleAspectFill;
    headerImageView_->clipsToBounds = true;
    addSubview(headerImageView_);
    iconBack_ = std::make_shared<pf::View>();
    iconBack_->backgroundColor = pf::Color::white();
    iconBack_->layer().cornerRadius = 45;
    addSubview(iconBack_);
    icon_ = std::make_shared<pf::ImageView>(pf::Image::named("personalCenterDefault"));
    icon_->layer().cornerRadius = 42;
    icon_->clipsToBounds = true;
    addSubview(icon_);
    memberName_ = std::make_shared<pf::Label>();
    memberName_->setFont(pf::Font::system(17 + step));
    memberName_->setTextColor(pf::Color::rgb255(26, 26, 26));
    addSubview(memberName_);
    tipView_ = pf::Button::create();
    tipView_->backgroundColor = pf::Color::rgb255(76, 76, 76);
    tipView_->layer().cornerRadius = 5;
    tipView_->hidden = true;
    addSubview(tipView_);
    tipIcon_ = std::make_shared<pf::ImageView>();
    tipIcon_->layer().cornerRadius = 3;
    tipIcon_->clipsToBounds = true;
    tipView_->addSubview(tipIcon_);
    tipContent_ = std::make_shared<pf::Label>();
    tipContent_->setFont(pf::Font::system(14 + step));
    tipContent_->setTextColor(pf::Color::white());
    tipView_->addSubview(tipContent_);
}

void ZQTrendHeaderView::setHeaderImageViewHeight(double height) {
    headerImageViewHeight_ = height;
    setNeedsLayout();
}

void ZQTrendHeaderView::tipViewClick() {
    if (tipClick) tipClick();
}

void ZQTrendHeaderView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    // The cover on top; the rest follows its bottom.
    const double coverBottom = headerImageViewHeight_;
    headerImageView_->setFrame({0, 0, w, headerImageViewHeight_});
    iconBack_->setFrame({15, coverBottom - kIconBackSide / 2 - 10, kIconBackSide, kIconBackSide});
    icon_->setFrame({15 + 3, iconBack_->frame().minY() + 3, kIconSide, kIconSide});
    memberName_->setFrame({iconBack_->frame().maxX() + 10, coverBottom + 5, w - iconBack_->frame().maxX() - 20, 30});
    const double tipWidth = DisplayHelpers::screenWidth() / 375 * 180;
    tipView_->setFrame({(w - tipWidth) / 2, iconBack_->frame().maxY() + 15, tipWidth, kTipHeight - 10});
    tipIcon_->setFrame({5, 5, kTipHeight - 20, kTipHeight - 20});
    tipContent_->setFrame({tipIcon_->frame().maxX() + 10, 0, tipWidth - tipIcon_->frame().maxX() - 15, kTipHeight - 10});
}
