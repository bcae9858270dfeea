#include "hotel/HotelRoomDetailView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelModel.h"
#include "hotel/HotelPolicyModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

std::shared_ptr<HotelRoomDetailView> HotelRoomDetailView::create(const pf::Rect& frame) {
    return std::make_shared<HotelRoomDetailView>(frame);
}

HotelRoomDetailView::HotelRoomDetailView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::boldSystem(17 + DisplayHelpers::fontStepForScreen()));
    label->setTextAlignment(pf::TextAlignment::Center);
    addSubview(label);
}

void HotelRoomDetailView::makeRoomDetailPage() {
    if (closeButton_) return;
    auto close = pf::Button::create();
    close->setImage(pf::Image::named("hotelRoomClose"), pf::ControlState::Normal);
    close->accessibilityLabel = kCloseLabel;
    close->addTarget(sharedSelf(this), &HotelRoomDetailView::close, pf::ControlEvents::TouchUpInside);
    addSubview(close);
    closeButton_ = close;
    setNeedsLayout();
}

void HotelRoomDetailView::close() {
    auto keep = self();
    removeFromSuperview();
    if (auto d = delegate_.lock()) d->notificationRemoveCoverView();
}

void HotelRoomDetailView::layoutSubviews() {
    const double w = bounds().width();
    label->setFrame(pf::Rect(44, 0, w - 88, 44));
    if (closeButton_) closeButton_->setFrame(pf::Rect(w - 44, 0, 44, 44));
}
