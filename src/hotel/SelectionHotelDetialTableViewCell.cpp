#include "hotel/SelectionHotelDetialTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kFilterRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kFilterGrey = pf::Color::rgb255(76, 76, 76);

}  // namespace

SelectionHotelDetialTableViewCell::SelectionHotelDetialTableViewCell(std::string reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto& content = contentView();
    for (long tag = 0; tag < 4; ++tag) {
        auto button = std::make_shared<pf::Button>();
        button->tag = tag;
        button->setTitle(kFilterTitles[tag], pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(13 + k));
        button->layer().cornerRadius = 3;
        button->layer().borderWidth = 1;
        setSelectionBtnBackground(*button, false);
        selectButtons_.push_back(button);
        content->addSubview(button);
    }
    numOfNight_ = std::make_shared<pf::Label>();
    numOfNight_->numberOfLines = 2;
    numOfNight_->setFont(pf::Font::system(11 + k));
    numOfNight_->setTextColor(kFilterGrey);
    numOfNight_->setTextAlignment(pf::TextAlignment::Center);
    numOfNight_->userInteractionEnabled = false;
    numsNightLabel_ = std::make_shared<pf::Label>();
    numsNightLabel_->setFont(pf::Font::system(13 + k));
    numsNightLabel_->userInteractionEnabled = false;
    numsNightLabel_->hidden = true;
    smallArrow_ = std::make_shared<pf::ImageView>(pf::Image::named("三角"));
    smallArrow_->userInteractionEnabled = false;
    showDateBtn_ = std::make_shared<pf::Button>();
    showDateBtn_->backgroundColor = pf::Color::clear();
    showDateBtn_->accessibilityLabel = kDatesLabel;
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    content->addSubview(numsNightLabel_);
    content->addSubview(numOfNight_);
    content->addSubview(smallArrow_);
    content->addSubview(showDateBtn_);
    content->addSubview(line_);
}

std::shared_ptr<SelectionHotelDetialTableViewCell> SelectionHotelDetialTableViewCell::selectionHotelDetialTableViewCell() {
    auto cell = std::make_shared<SelectionHotelDetialTableViewCell>();
    for (const auto& button : cell->selectButtons_) {
        button->addTarget(cell, &SelectionHotelDetialTableViewCell::selectBtns, pf::ControlEvents::TouchUpInside);
    }
    cell->showDateBtn_->addTarget(cell, &SelectionHotelDetialTableViewCell::showDate, pf::ControlEvents::TouchUpInside);
    return cell;
}

void SelectionHotelDetialTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    // Four filters in the left two thirds, the day and nights in the rest.
    const double filtersWidth = w - 110;
    const double buttonWidth = (filtersWidth - 10 - 8 * 3) / 4;
    for (size_t i = 0; i < selectButtons_.size(); ++i) {
        selectButtons_[i]->setFrame(pf::Rect(10 + double(i) * (buttonWidth + 8), (h - 26) / 2, buttonWidth, 26));
    }
    numsNightLabel_->setFrame(pf::Rect(w - 100, 0, 0, h));
    numOfNight_->setFrame(pf::Rect(w - 100, 2, 70, h - 4));
    smallArrow_->setFrame(pf::Rect(w - 25, (h - 8) / 2, 12, 8));
    showDateBtn_->setFrame(pf::Rect(w - 100, 0, 100, h));
    line_->setFrame(pf::Rect(0, h - 1, w, 1));
}

void SelectionHotelDetialTableViewCell::setSelectionBtnBackground(pf::Button& button, bool selected) {
    button.setSelected(selected);
    button.backgroundColor = selected ? kFilterRed : pf::Color::white();
    button.layer().borderColor = selected ? kFilterRed : pf::Color::rgb255(204, 204, 204);
    button.setTitleColor(selected ? pf::Color::white() : kFilterGrey, pf::ControlState::Normal);
    button.setTitleColor(selected ? pf::Color::white() : kFilterGrey, pf::ControlState::Selected);
}

void SelectionHotelDetialTableViewCell::selectBtns(pf::Button& button) {
    if (auto d = delegte.lock()) d->selectedType(button.tag);
}

void SelectionHotelDetialTableViewCell::showDate(pf::Button& button) {
    button.setSelected(!button.isSelected());
    smallArrow_->setImage(pf::Image::named("smallArrowDown"));
    if (auto d = delegte.lock()) d->showDate(button.isSelected());
}
