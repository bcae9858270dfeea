#include "hotel/HotelRoomListSectionView.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "hotel/HotelDetailRoomModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

HotelRoomListSectionView::HotelRoomListSectionView(std::string reuseIdentifier)
    : pf::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
    const int k = DisplayHelpers::fontStepForScreen();
    contentView()->backgroundColor = pf::Color::white();
    roomImg_ = std::make_shared<pf::ImageView>();
    roomImg_->layer().cornerRadius = 5;
    roomImg_->clipsToBounds = true;
    roomName_ = std::make_shared<pf::Label>();
    roomName_->setFont(pf::Font::system(15 + k));
    roomName_->setTextColor(pf::Color::rgb255(77, 77, 77));
    roomAreaBed_ = std::make_shared<pf::Label>();
    roomAreaBed_->setFont(pf::Font::system(13 + k));
    roomAreaBed_->setTextColor(pf::Color::rgb255(128, 128, 128));
    lowPrice_ = std::make_shared<pf::Label>();
    lowPrice_->setFont(pf::Font::boldSystem(14 + k));
    lowPrice_->setTextAlignment(pf::TextAlignment::Right);
    arrowImg_ = std::make_shared<pf::ImageView>(pf::Image::named(kClosedArrow));
    redPacketView_ = std::make_shared<pf::View>();
    redPacketView_->backgroundColor = pf::Color::clear();
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    lineView_->accessibilityIdentifier = kLineId;
    clickButton_ = std::make_shared<pf::Button>();
    clickButton_->backgroundColor = pf::Color::clear();
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{roomImg_, roomName_, roomAreaBed_, lowPrice_, arrowImg_,
                                                                 redPacketView_, lineView_, clickButton_}) {
        if (v != clickButton_) v->userInteractionEnabled = false;
        contentView()->addSubview(v);
    }
}

std::shared_ptr<HotelRoomListSectionView> HotelRoomListSectionView::hotelRoomListSectionView(std::string reuseIdentifier) {
    auto header = std::make_shared<HotelRoomListSectionView>(std::move(reuseIdentifier));
    header->clickButton_->addTarget(header, &HotelRoomListSectionView::btnClick, pf::ControlEvents::TouchUpInside);
    return header;
}

void HotelRoomListSectionView::layoutSubviews() {
    pf::TableViewHeaderFooterView::layoutSubviews();
    const double w = contentView()->bounds().width();
    roomImg_->setFrame(pf::Rect(14, 10, 60, 60));
    roomName_->setFrame(pf::Rect(84, 14, w - 230, 24));
    roomAreaBed_->setFrame(pf::Rect(84, 44, w - 230, 20));
    lowPrice_->setFrame(pf::Rect(w - 150, 20, 110, 40));
    arrowImg_->setFrame(pf::Rect(w - 32, 30, 20, 20));
    redPacketView_->setFrame(pf::Rect(84, 66, 0, 0));
    lineView_->setFrame(pf::Rect(lineViewLeading_, kHeight - 1, w - lineViewLeading_, 1));
    clickButton_->setFrame(pf::Rect(0, 0, w, kHeight));
}

std::string HotelRoomListSectionView::areaAndBed(const std::string& area, const std::string& bed) {
    const std::string squareMetres = pf::replaceAll(area, "平方米", "");
    if (area.empty()) return bed;
    return squareMetres + "㎡" + bed;
}

pf::AttributedString HotelRoomListSectionView::retunLowPrice(
    const std::vector<std::shared_ptr<HotelPolicyModel>>& plans) const {
    // The cheapest plan by its price as a cost (one past the ceiling is never the cheapest),
    // shown as its integer value.
    int64_t lowest = 0;
    std::string lowestShown = "0";
    bool first = true;
    for (const auto& plan : plans) {
        const int64_t price = plan ? plan->price() : 0;
        if (first || price < lowest) {
            lowest = price;
            lowestShown = plan ? plan->shownPrice() : "0";
        }
        first = false;
    }
    const std::string text = "¥ " + lowestShown + " 起";
    pf::TextAttributes plain;
    plain.font = lowPrice_->font();
    plain.foregroundColor = lowPrice_->textColor();
    pf::AttributedString shown(text, plain);
    pf::TextAttributes figure;
    figure.font = pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen());
    figure.foregroundColor = pf::Color::rgb255(255, 55, 96);
    const size_t length = pf::utf16Length(text);
    shown.addAttributes(figure, pf::Range{1, length - 2});
    return shown;
}

void HotelRoomListSectionView::setRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room) {
    roomModel_ = room;
    if (!room) return;
    pf::ImageLoader::shared().setImage(roomImg_, room->photo, kPlaceholderImage);
    roomName_->setText(room->roomName);
    clickButton_->accessibilityLabel = room->roomName;
    roomAreaBed_->setText(areaAndBed(room->area, room->bed));
    lowPrice_->setAttributedText(retunLowPrice(room->pricePolicyList));
    arrowImg_->setImage(pf::Image::named(room->isOpen ? kOpenArrow : kClosedArrow));
    lineView_->hidden = room->isOpen;
    setNeedsLayout();
}

void HotelRoomListSectionView::btnClick() {
    if (auto d = delegate.lock()) d->reloadSectionsData(section);
}
