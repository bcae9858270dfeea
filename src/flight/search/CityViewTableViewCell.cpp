#include "flight/search/CityViewTableViewCell.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/search/AirPortApbeanlistModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kGridRowBackground = pf::Color::rgb255(239, 239, 244);
const pf::Color kGridRowTitleGrey = pf::Color::rgb255(128, 128, 128);
const pf::Color kGridRowLineGrey = pf::Color::rgb255(200, 200, 200);
const pf::Color kGridButtonBorder = pf::Color::rgb255(183, 183, 183);

std::string gridButtonTitle(const AirPortApbeanlistModel& entry) {
    return entry.cityName.empty() ? entry.hotelCityName() : entry.cityName;
}

}  // namespace

std::shared_ptr<CityViewTableViewCell> CityViewTableViewCell::create(const std::string& reuseIdentifier) {
    return std::make_shared<CityViewTableViewCell>(reuseIdentifier);
}

CityViewTableViewCell::CityViewTableViewCell(const std::string& reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    backgroundColor = kGridRowBackground;
    contentView()->backgroundColor = pf::Color::clear();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    titleLabel_ = std::make_shared<pf::Label>(pf::Rect{10, 5, 15, 16});
    titleLabel_->setFont(pf::Font::system(13));
    titleLabel_->setTextColor(kGridRowTitleGrey);
    contentView()->addSubview(titleLabel_);
    noDataLabel_ = std::make_shared<pf::Label>();
    noDataLabel_->setFont(pf::Font::system(14));
    noDataLabel_->setTextColor(kGridRowTitleGrey);
    noDataLabel_->setText(kNoDataText);
    noDataLabel_->hidden = true;
    contentView()->addSubview(noDataLabel_);
}

int CityViewTableViewCell::columns() { return DisplayHelpers::screenWidth() > 375 ? 4 : 3; }

double CityViewTableViewCell::getCellHeightOfCityArray(const Entries& entries) {
    if (entries.empty()) return 36;
    const size_t cols = size_t(columns());
    const size_t rows = (entries.size() + cols - 1) / cols;
    return double(rows) * kRowStep + 30;
}

void CityViewTableViewCell::setTitle(const std::string& title) {
    title_ = title;
    titleLabel_->setText(title);
    auto fit = titleLabel_->sizeThatFits({0, 0});
    titleLabel_->setFrame({10, 5, fit.width + 15, fit.height});
    setNeedsLayout();
}

void CityViewTableViewCell::setCityArray(const Entries& entries) {
    cityArray_ = entries;
    auto self = sharedSelf(this);
    while (buttons_.size() > entries.size()) {
        buttons_.back()->removeFromSuperview();
        buttons_.pop_back();
    }
    while (buttons_.size() < entries.size()) {
        auto button = pf::Button::create();
        button->setBackgroundImage(pf::Image::named(kButtonImage), pf::ControlState::Normal);
        button->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(14));
        button->layer().cornerRadius = 5;
        button->layer().masksToBounds = true;
        button->layer().borderWidth = 1;
        button->layer().borderColor = kGridButtonBorder;
        button->addTarget(self, &CityViewTableViewCell::buttonTapped, pf::ControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        buttons_.push_back(button);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        buttons_[i]->tag = long(i);
        buttons_[i]->setTitle(entries[i] ? gridButtonTitle(*entries[i]) : std::string(), pf::ControlState::Normal);
    }
    noDataLabel_->hidden = !entries.empty();
    setNeedsLayout();
}

void CityViewTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    const int cols = columns();
    const double buttonWidth = (width - 45 - 10.0 * (cols - 1)) / cols;
    const double top = titleLabel_->frame().height() + 15;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const double col = double(i % size_t(cols));
        const double row = double(i / size_t(cols));
        buttons_[i]->setFrame({15 + col * (buttonWidth + 10), top + row * kRowStep, buttonWidth, kButtonHeight});
    }
    noDataLabel_->setFrame({15, top, width - 30, 20});
}

void CityViewTableViewCell::draw(pf::DrawContext& ctx) const {
    pf::TableViewCell::draw(ctx);
    const pf::Rect title = titleLabel_->frame();
    const double y = title.midY();
    ctx.drawLine({title.maxX() + 5, y}, {bounds().width(), y}, kGridRowLineGrey, 0.5);
}

void CityViewTableViewCell::buttonTapped(pf::Button& button) {
    const size_t index = size_t(button.tag);
    if (index >= cityArray_.size()) return;
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->cityGroupCellDidSelectCity(cityArray_[index]);
}
