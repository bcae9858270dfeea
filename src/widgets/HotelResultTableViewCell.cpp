#include "widgets/HotelResultTableViewCell.h"

#include <algorithm>
#include <cstdio>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/HotelModel.h"
#include "core/HotelServiceModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

int rowFontStep() { return DisplayHelpers::fontStepForScreen(); }

const pf::Color kRowGrey = pf::Color::rgb255(102, 102, 102);
const pf::Color kPriceRed = pf::Color::rgb255(255, 55, 96);

std::shared_ptr<pf::Label> hotelRowLabel(const pf::Font& font, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

HotelResultTableViewCell::HotelResultTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseTableViewCell(style, std::move(reuseIdentifier)) {
    const int k = rowFontStep();
    iocnImage_ = std::make_shared<pf::ImageView>();
    iocnImage_->layer().cornerRadius = 3;
    iocnImage_->clipsToBounds = true;
    hoteiTypeImage_ = std::make_shared<pf::ImageView>();
    title_ = hotelRowLabel(pf::Font::system(15 + k), pf::Color::black());
    address_ = hotelRowLabel(pf::Font::system(12 + k), kRowGrey);
    starLevel_ = hotelRowLabel(pf::Font::system(12 + k), kRowGrey);
    price_ = hotelRowLabel(pf::Font::boldSystem(14 + k), pf::Color::black());
    price_->setTextAlignment(pf::TextAlignment::Right);
    scoreLabel_ = hotelRowLabel(pf::Font::boldSystem(15 + k), kPriceRed);
    scoreLabel_->setTextAlignment(pf::TextAlignment::Right);
    scoreLabel_->accessibilityIdentifier = kScoreId;
    fenLabel_ = hotelRowLabel(pf::Font::boldSystem(11 + k), kPriceRed);
    fenLabel_->setText("分");
    for (size_t i = 0; i < kFacilitySlots; ++i) {
        auto icon = std::make_shared<pf::ImageView>();
        icon->hidden = true;
        equmentsImage_.push_back(icon);
    }
    const auto& content = contentView();
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{iocnImage_, hoteiTypeImage_, title_, address_,
                                                                 starLevel_, price_, scoreLabel_, fenLabel_}) {
        content->addSubview(v);
    }
    for (const auto& icon : equmentsImage_) content->addSubview(icon);
    scoreLabel_->hidden = true;
    fenLabel_->hidden = true;
}

std::shared_ptr<HotelResultTableViewCell> HotelResultTableViewCell::hotelResultTableViewCell() {
    return std::make_shared<HotelResultTableViewCell>();
}

void HotelResultTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    iocnImage_->setFrame(pf::Rect(10, 10, 90, 90));
    hoteiTypeImage_->setFrame(pf::Rect(10, 10, 32, 16));
    title_->setFrame(pf::Rect(110, 10, w - 120, 22));
    // The price is as wide as its line (100 points at least, and no further left than the texts
    // beside the photo), 10 points in from the right side, so that every figure up to the ceiling
    // reads whole; the star class keeps clear of it.
    const double priceWidth = std::clamp(price_->sizeThatFits(pf::Size()).width, 100.0, std::max(100.0, w - 120));
    price_->setFrame(pf::Rect(w - 10 - priceWidth, 34, priceWidth, 24));
    starLevel_->setFrame(pf::Rect(110, 36, std::max(0.0, w - priceWidth - 125), 18));
    address_->setFrame(pf::Rect(110, 58, w - 120, 18));
    for (size_t i = 0; i < equmentsImage_.size(); ++i) {
        equmentsImage_[i]->setFrame(pf::Rect(110 + 24 * double(i), 82, 18, 18));
    }
    scoreLabel_->setFrame(pf::Rect(w - 70, 80, 40, 22));
    fenLabel_->setFrame(pf::Rect(w - 28, 82, 18, 20));
}

std::string HotelResultTableViewCell::starText(const std::string& starCode) {
    if (pf::utf16Length(starCode) < 2) return "";
    if (pf::contains(starCode, "三星")) return "三星级酒店";
    if (pf::contains(starCode, "四星")) return "四星级酒店";
    if (pf::contains(starCode, "五星")) return "五星级酒店";
    return "经济型酒店";
}

std::string HotelResultTableViewCell::priceText(const std::string& lowestPrice) {
    // The float value of the text; past the ceiling (a figure no stay costs) the text as the service
    // wrote it, never a rounding of it nor a small figure.
    const double price = Amounts::realValue(lowestPrice);
    if (!(price <= double(Amounts::kCeiling))) return "¥ " + lowestPrice + " 起";
    char text[64];
    std::snprintf(text, sizeof text, "¥ %0.f 起", price);
    return text;
}

std::string HotelResultTableViewCell::scoreText(const pf::Value& commentCount) {
    if (DisplayHelpers::isEmptyValue(commentCount)) return "";
    const pf::Value& total = commentCount["commentTotal"];
    // The total's integer value: a text's leading digits, a number as it is.
    const long count = total.isString() ? Amounts::leadingInteger(total.asString()) : long(total.toInt());
    if (DisplayHelpers::isEmptyValue(total) || count == 0) return "";
    const double t = double(count);
    const double mid = commentCount["commentMid"].toDouble();
    const double good = commentCount["commentGood"].toDouble();
    const double bad = commentCount["commentBad"].toDouble();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", mid / t * 4 + good / t * 5 + bad / t * 3);
    return text;
}

std::vector<std::string> HotelResultTableViewCell::matchImageStr(
    const std::vector<std::shared_ptr<HotelServiceModel>>& entries) {
    std::vector<std::string> names;
    auto add = [&names](const char* name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    for (const auto& entry : entries) {
        if (!entry) continue;
        const std::string& service = entry->servicesNameCN;
        if (pf::contains(service, "停车场")) add(kParkingImage);
        if (pf::contains(service, "无线") || pf::contains(pf::toLower(service), "wifi")) add(kWirelessImage);
        if (names.size() >= kFacilitySlots) {
            names.resize(kFacilitySlots);
            return names;
        }
    }
    return names;
}

void HotelResultTableViewCell::setCellData(const std::shared_ptr<HotelModel>& hotel) {
    if (!hotel) return;
    const int k = rowFontStep();
    pf::ImageLoader::shared().setImage(iocnImage_, hotel->photo, kPlaceholderImage);
    hoteiTypeImage_->setImage(pf::Image::named(hotel->hotelCode.empty() ? kPartnerHotelImage : kOwnHotelImage));
    title_->setText(hotel->name);

    const std::string price = priceText(hotel->lowestPrice);
    pf::TextAttributes plain;
    plain.font = price_->font();
    plain.foregroundColor = price_->textColor();
    pf::AttributedString shown(price, plain);
    const size_t length = pf::utf16Length(price);
    if (length > 2) {
        pf::TextAttributes figure;
        figure.font = pf::Font::boldSystem(18 + k);
        figure.foregroundColor = kPriceRed;
        shown.addAttributes(figure, pf::Range{1, length - 2});
    }
    price_->setAttributedText(shown);

    address_->setText(hotel->address);
    starLevel_->setText(starText(hotel->starCode));

    for (const auto& icon : equmentsImage_) icon->hidden = true;
    const auto icons = matchImageStr(HotelServiceModel::arrayOfModelsFromDictionaries(hotel->hotelServicesBeans));
    for (size_t i = 0; i < equmentsImage_.size() && i < icons.size(); ++i) {
        equmentsImage_[i]->setImage(pf::Image::named(icons[i]));
        equmentsImage_[i]->hidden = false;
    }

    const std::string score = scoreText(hotel->commentCount);
    scoreLabel_->setText(score);
    scoreLabel_->hidden = score.empty();
    fenLabel_->hidden = score.empty();
    setNeedsLayout();
}
