#include "wallet/CashOprationCell.h"

#include <tuple>

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> halfLabel(const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setTextColor(colour);
    label->userInteractionEnabled = false;
    return label;
}

std::shared_ptr<pf::Button> half(const char* id) {
    auto button = std::make_shared<pf::Button>();
    button->backgroundColor = pf::Color::white();
    button->layer().cornerRadius = 4;
    button->clipsToBounds = true;
    button->accessibilityIdentifier = id;
    return button;
}

constexpr double kMarkerSize = 12;

}  // namespace

std::shared_ptr<CashOprationCell> CashOprationCell::create(double height) {
    auto cell = std::make_shared<CashOprationCell>(height);
    std::weak_ptr<CashOprationCell> weak = cell;
    cell->leftButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->leftClick();
        },
        pf::ControlEvents::TouchUpInside);
    cell->cachButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->rightClick();
        },
        pf::ControlEvents::TouchUpInside);
    return cell;
}

CashOprationCell::CashOprationCell(double height) : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    setFrame(pf::Rect(0, 0, DisplayHelpers::screenWidth(), height));
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    left_view_width = (DisplayHelpers::screenWidth() - 20) * 0.5;
    left_label_centery = height / 6;
    right_label_centery = height / 6;
    leftButton_ = half("walletPointsHalf");
    cachButton_ = half("walletCashHalf");
    myscore_ = halfLabel(pf::Color::rgb255(240, 60, 70));
    transitionMoney_ = halfLabel(pf::Color::rgb255(102, 102, 102));
    walletState_ = halfLabel(pf::Color::rgb255(240, 60, 70));
    myMoney_ = halfLabel(pf::Color::rgb255(102, 102, 102));
    arrowImgView1_ = std::make_shared<pf::ImageView>(pf::Image::named(kMarker));
    arrowImgView2_ = std::make_shared<pf::ImageView>(pf::Image::named(kMarker));
    arrowImgView2_->hidden = true;
    contentView()->addSubview(leftButton_);
    contentView()->addSubview(cachButton_);
    leftButton_->addSubview(myscore_);
    leftButton_->addSubview(transitionMoney_);
    cachButton_->addSubview(walletState_);
    cachButton_->addSubview(myMoney_);
    contentView()->addSubview(arrowImgView1_);
    contentView()->addSubview(arrowImgView2_);
}

void CashOprationCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double bottom = b.height() - kMarkerSize;
    leftButton_->setFrame(pf::Rect(10, 10, left_view_width - 5, bottom - 10));
    cachButton_->setFrame(pf::Rect(15 + left_view_width, 10, b.width() - left_view_width - 25, bottom - 10));
    for (auto [button, top, below, offset] :
         {std::tuple{leftButton_, myscore_, transitionMoney_, left_label_centery},
          std::tuple{cachButton_, walletState_, myMoney_, right_label_centery}}) {
        const pf::Rect h = button->bounds();
        top->setFrame(pf::Rect(0, h.height() / 2 - offset - 16, h.width(), 34));
        below->setFrame(pf::Rect(0, h.height() / 2 + offset - 10, h.width(), 20));
    }
    arrowImgView1_->setFrame(pf::Rect(leftButton_->frame().midX() - kMarkerSize / 2, bottom, kMarkerSize, kMarkerSize));
    arrowImgView2_->setFrame(pf::Rect(cachButton_->frame().midX() - kMarkerSize / 2, bottom, kMarkerSize, kMarkerSize));
}

void CashOprationCell::showHalf(bool points) {
    arrowImgView1_->hidden = !points;
    arrowImgView2_->hidden = points;
}

void CashOprationCell::leftClick() {
    showHalf(true);
    if (auto d = delegate.lock()) d->integralClick(*leftButton_);
}

void CashOprationCell::rightClick() {
    showHalf(false);
    if (auto d = delegate.lock()) d->cashClick(*cachButton_);
}
