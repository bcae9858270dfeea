#include "common_info/TravellerTableViewCell.h"

#include <cstdio>

#include "core/booking/TravellerModel.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/ZQCountTextAttachment.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kTravellerCaptionGrey = pf::Color::rgb255(102, 102, 102);
const pf::Color kTravellerErrorRed = pf::Color::rgb255(224, 0, 47);

// Certificate names of the picker's row, by the number the type reads as.
std::string pickerCertName(const std::string& certType) {
    return GlobalUtils::certNameWithCertType(std::to_string(Amounts::leadingInteger(certType)));
}

}  // namespace

std::shared_ptr<TravellerTableViewCell> TravellerTableViewCell::create(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<TravellerTableViewCell>(reuseIdentifier);
    cell->wire();
    return cell;
}

TravellerTableViewCell::TravellerTableViewCell(const std::string& reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    const int step = DisplayHelpers::fontStepForScreen();
    auto content = contentView();

    selectButton = pf::Button::create();
    selectButton->setImage(pf::Image::named(kFreshImage), pf::ControlState::Normal);
    content->addSubview(selectButton);

    auto caption = [&](const char* text) {
        auto label = std::make_shared<pf::Label>();
        label->setText(text);
        label->setFont(pf::Font::system(14));
        label->setTextColor(kTravellerCaptionGrey);
        content->addSubview(label);
        return label;
    };
    nameLabel = caption("姓名:");
    certLabel = caption("证件:");
    auto value = [&]() {
        auto label = std::make_shared<pf::Label>();
        label->setFont(pf::Font::system(15 + step));
        content->addSubview(label);
        return label;
    };
    nameLabel1 = value();
    certLabel1 = value();

    errorView = std::make_shared<pf::View>();
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named("errorImage"));
    icon->setFrame({0, 2, 12, 12});
    errorView->addSubview(icon);
    auto errorText = std::make_shared<pf::Label>(pf::Rect{16, 0, 200, 16});
    errorText->setText(kErrorText);
    errorText->setFont(pf::Font::system(11 + step));
    errorText->setTextColor(kTravellerErrorRed);
    errorView->addSubview(errorText);
    errorView->hidden = true;
    content->addSubview(errorView);

    arrowButton = pf::Button::create();
    arrowButton->setImage(pf::Image::named(kArrowImage), pf::ControlState::Normal);
    content->addSubview(arrowButton);

    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(226, 226, 226);
    content->addSubview(line_);
}

void TravellerTableViewCell::wire() {
    auto self = sharedSelf(this);
    selectButton->addTarget(self, &TravellerTableViewCell::selectAction, pf::ControlEvents::TouchUpInside);
    arrowButton->addTarget(self, &TravellerTableViewCell::goToAdd, pf::ControlEvents::TouchUpInside);
}

void TravellerTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const bool noted = !errorView->hidden;
    const double nameY = noted ? 8 : 15, certY = noted ? 28 : 35;
    selectButton->setFrame({0, 0, 50, h});
    nameLabel->setFrame({50, nameY, 40, 20});
    certLabel->setFrame({50, certY, 40, 20});
    // The values run to 35 from the right, up to the arrow the row's right end shows: an identity
    // card's eighteen figures fit on the smallest screen.
    nameLabel1->setFrame({90, nameY, w - 125, 20});
    certLabel1->setFrame({90, certY, w - 125, 20});
    errorView->setFrame({50, 49, w - 100, 16});
    arrowButton->setFrame({w - 45, 0, 45, h});
    line_->setFrame({0, h - 0.5, w, 0.5});
}

void TravellerTableViewCell::setTravellerModel(const std::shared_ptr<TravellerModel>& model) {
    travellerModel_ = model;
    if (!model) return;
    selectButton->setSelected(model->isSelected);
    selectButton->setImage(pf::Image::named(model->isSelected ? kTickedImage : kUntickedImage),
                           pf::ControlState::Normal);

    if (travelType != 2 && !model->isAdult()) {
        pf::TextAttributes nameFont;
        nameFont.font = nameLabel1->font();
        pf::AttributedString name(model->userName + "  ", nameFont);
        ZQCountTextAttachment child;
        child.image = pf::Image::named(kChildImage);
        pf::Size size = child.image ? child.image->size() : pf::Size{0, 0};
        child.setBounesRect({0, -2, size.width, size.height});
        name.append(pf::AttributedString::withAttachment(child));
        nameLabel1->setAttributedText(name);
    } else {
        nameLabel1->setText(model->userName);
    }

    certLabel1->setText(model->certType.empty() ? std::string()
                                                : pickerCertName(model->certType) + " " + model->certNo);

    const bool incomplete = model->isIncomplete();
    errorView->hidden = !incomplete;
    selectButton->userInteractionEnabled = !incomplete;
    setNeedsLayout();
}

std::string TravellerTableViewCell::roomLimitMessage(long rooms) {
    char text[96];
    std::snprintf(text, sizeof text, kRoomLimitFormat, rooms, rooms);
    return text;
}

void TravellerTableViewCell::selectAction() {
    if (!travellerModel_) return;
    if (travelType == 2 && !selectButton->isSelected() && selectedCount >= maxSelectedCount) {
        pf::AlertView::create("", roomLimitMessage(maxSelectedCount), {}, "确定")->show();
        return;
    }
    const bool ticked = !selectButton->isSelected();
    selectButton->setSelected(ticked);
    selectButton->setImage(pf::Image::named(ticked ? kTickedImage : kUntickedImage), pf::ControlState::Normal);
    auto keep = travellerModel_;
    if (auto d = delegate.lock()) d->travellerTableViewCellDelegate(keep, ticked);
}

void TravellerTableViewCell::goToAdd() {
    auto keep = travellerModel_;
    if (auto d = delegate.lock()) d->travellerTableViewCellGoToAdd(*this, keep);
}
