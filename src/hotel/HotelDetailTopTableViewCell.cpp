#include "hotel/HotelDetailTopTableViewCell.h"

#include <cstdio>

#include "core/DisplayHelpers.h"
#include "core/HotelModel.h"
#include "widgets/HotelResultTableViewCell.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kHeaderLinkBlue = pf::Color::rgb255(66, 193, 234);
const pf::Color kHeaderGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kHeaderScoreRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kHeaderLine = pf::Color::rgb255(217, 217, 217);

std::shared_ptr<pf::Label> headerLabel(const pf::Font& font, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->userInteractionEnabled = false;
    return label;
}

}  // namespace

HotelDetailTopTableViewCell::HotelDetailTopTableViewCell(std::string reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    imageView0_ = std::make_shared<pf::ImageView>();
    imageView0_->layer().cornerRadius = 3;
    imageView0_->clipsToBounds = true;
    imageView0_->userInteractionEnabled = true;
    imageView0_->accessibilityLabel = "酒店图片";
    hotelName_ = headerLabel(pf::Font::boldSystem(16 + k), pf::Color::black());
    hotelStar_ = headerLabel(pf::Font::system(14 + k), kHeaderGrey);
    hotelStar_->accessibilityIdentifier = kStarId;
    hotelPrice_ = headerLabel(pf::Font::system(14 + k), kHeaderScoreRed);
    hotelPrice_->accessibilityIdentifier = kScoreId;
    photoCounts_ = headerLabel(pf::Font::system(10 + k), pf::Color::white());
    photoCounts_->backgroundColor = pf::Color::rgb255(0, 0, 0, 0.5);
    photoCounts_->setTextAlignment(pf::TextAlignment::Center);
    adressLabel_ = headerLabel(pf::Font::system(14 + k), kHeaderGrey);
    adressLabel_->numberOfLines = 2;
    mapLabel_ = headerLabel(pf::Font::system(13 + k), kHeaderLinkBlue);
    mapLabel_->setText(kMapText);
    mapLabel_->setTextAlignment(pf::TextAlignment::Right);
    detailLabel_ = headerLabel(pf::Font::system(13 + k), kHeaderLinkBlue);
    detailLabel_->setText(kDetailText);
    detailLabel_->setTextAlignment(pf::TextAlignment::Right);
    detailArrow_ = std::make_shared<pf::ImageView>(pf::Image::named("me_home_grey_arrow"));
    detailArrow_->userInteractionEnabled = false;
    mapArrow_ = std::make_shared<pf::ImageView>(pf::Image::named("me_home_grey_arrow"));
    mapArrow_->userInteractionEnabled = false;

    detailView_ = std::make_shared<pf::View>();
    detailView_->backgroundColor = pf::Color::white();
    adressView_ = std::make_shared<pf::View>();
    adressView_->backgroundColor = pf::Color::white();
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = kHeaderLine;
    for (size_t i = 0; i < kServiceSlots; ++i) {
        auto icon = std::make_shared<pf::ImageView>();
        icon->hidden = true;
        icon->userInteractionEnabled = false;
        serviceArray_.push_back(icon);
        detailView_->addSubview(icon);
    }
    detailView_->addSubview(detailLabel_);
    detailView_->addSubview(detailArrow_);
    adressView_->addSubview(adressLabel_);
    adressView_->addSubview(mapLabel_);
    adressView_->addSubview(mapArrow_);

    const auto& content = contentView();
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{imageView0_, photoCounts_, hotelName_, hotelStar_,
                                                                 hotelPrice_, detailView_, line_, adressView_}) {
        content->addSubview(v);
    }
}

std::shared_ptr<HotelDetailTopTableViewCell> HotelDetailTopTableViewCell::create(std::string reuseIdentifier) {
    auto cell = std::make_shared<HotelDetailTopTableViewCell>(std::move(reuseIdentifier));
    std::weak_ptr<HotelDetailTopTableViewCell> weak = cell;
    auto tap = [weak](void (HotelDetailTopTableViewCell::*method)()) {
        return std::make_shared<pf::TapGestureRecognizer>([weak, method](pf::GestureRecognizer&) {
            if (auto c = weak.lock()) ((*c).*method)();
        });
    };
    cell->imageView0_->addGestureRecognizer(tap(&HotelDetailTopTableViewCell::enterPhotoList));
    cell->detailView_->addGestureRecognizer(tap(&HotelDetailTopTableViewCell::enterDetailInfo));
    cell->adressView_->addGestureRecognizer(tap(&HotelDetailTopTableViewCell::enterMap));
    return cell;
}

void HotelDetailTopTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    imageView0_->setFrame(pf::Rect(10, 10, 120, 90));
    photoCounts_->setFrame(pf::Rect(94, 82, 36, 18));
    hotelName_->setFrame(pf::Rect(140, 12, w - 150, 22));
    hotelStar_->setFrame(pf::Rect(140, 40, w - 150, 20));
    hotelPrice_->setFrame(pf::Rect(140, 66, w - 150, 24));
    detailView_->setFrame(pf::Rect(0, 110, w, 52));
    for (size_t i = 0; i < serviceArray_.size(); ++i) {
        serviceArray_[i]->setFrame(pf::Rect(10 + 26 * double(i), 15, 22, 22));
    }
    detailLabel_->setFrame(pf::Rect(w - 110, 0, 80, 52));
    detailArrow_->setFrame(pf::Rect(w - 20, 18, 10, 16));
    line_->setFrame(pf::Rect(0, 162, w, 1));
    adressView_->setFrame(pf::Rect(0, 163, w, kHeight - 163));
    adressLabel_->setFrame(pf::Rect(10, 0, w - 120, kHeight - 163));
    mapLabel_->setFrame(pf::Rect(w - 110, 0, 80, kHeight - 163));
    mapArrow_->setFrame(pf::Rect(w - 20, (kHeight - 163 - 16) / 2, 10, 16));
}

std::optional<std::string> HotelDetailTopTableViewCell::calculatorPrice(const pf::Value& commentCount) {
    if (DisplayHelpers::isEmptyValue(commentCount)) return std::nullopt;
    // An empty count reads as 0.
    auto count = [&commentCount](const char* key) { return commentCount[key].toDouble(); };
    const double total = count("commentTotal");
    if (total == 0) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "%0.1f分",
                  (3 * count("commentBad") + 4 * count("commentMid") + 5 * count("commentGood")) / total);
    return std::string(text);
}

std::vector<std::string> HotelDetailTopTableViewCell::photoAddresses(const HotelModel& hotel) {
    std::vector<std::string> addresses;
    for (const auto& element : hotel.hotelImageList.arr()) {
        const pf::Value& url = element["imageUrl"];
        if (!DisplayHelpers::isEmptyValue(url)) {
            addresses.push_back(hotel.hotelInfoImageUrlbase.empty() ? url.toString()
                                                                    : hotel.hotelInfoImageUrlbase + url.toString());
        } else {
            addresses.push_back(element["filePath"].toString());
        }
    }
    return addresses;
}

void HotelDetailTopTableViewCell::setCellData(const std::shared_ptr<HotelModel>& hotel) {
    if (!hotel) return;
    const int k = DisplayHelpers::fontStepForScreen();
    hotelName_->setText(hotel->name);
    hotelStar_->setText(HotelResultTableViewCell::starText(hotel->starCode));
    if (auto score = calculatorPrice(hotel->commentCount)) {
        pf::TextAttributes number;
        number.font = pf::Font::boldSystem(16 + k);
        number.foregroundColor = hotelPrice_->textColor();
        pf::AttributedString shown(*score, number);
        pf::TextAttributes unit;
        unit.font = pf::Font::system(14 + k);
        const size_t length = pf::utf16Length(*score);
        shown.addAttributes(unit, pf::Range{length - 1, 1});
        hotelPrice_->setAttributedText(shown);
    } else {
        hotelPrice_->setText("");
    }
    char count[32];
    std::snprintf(count, sizeof count, "%li张", long(hotel->hotelImageList.arr().size()));
    photoCounts_->setText(count);
    photoList_ = photoAddresses(*hotel);
    pf::ImageLoader::shared().setImage(imageView0_, photoList_.empty() ? std::string() : photoList_.front(),
                                       kPlaceholderImage);
    setNeedsLayout();
}

void HotelDetailTopTableViewCell::setAddress(const std::string& address) { adressLabel_->setText(address); }

void HotelDetailTopTableViewCell::enterPhotoList() {
    if (auto d = delegate.lock()) d->hotelDetailTopTableViewCellPhotoList(photoList_);
}

void HotelDetailTopTableViewCell::enterDetailInfo() {
    if (auto d = delegate.lock()) d->hotelDetailTopTableViewCellInformation();
}

void HotelDetailTopTableViewCell::enterMap() {
    if (auto d = delegate.lock()) d->hotelDetailTopTableViewCellMap();
}
