#include "points/LevelCells.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font levelFont(double size, bool bold = false) {
    const double points = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(points) : pf::Font::system(points);
}

// The rows sit 20 points in from each side of what the table gives them.
void insetRow(pf::TableViewCell& cell) {
    const pf::Rect f = cell.frame();
    if (f.origin.x != 20) cell.setFrame(pf::Rect(20, f.origin.y, f.size.width - 40, f.size.height));
}

}  // namespace

// ---- Spending ----

LevelPriceCell::LevelPriceCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "LevelPriceCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::rgb255(255, 55, 96);
    contentView()->backgroundColor = backgroundColor;
    wordLabel_ = std::make_shared<pf::Label>(pf::Rect());
    wordLabel_->setText("年度消费金额");
    wordLabel_->setFont(levelFont(18));
    wordLabel_->setTextColor(pf::Color::white());
    wordLabel_->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(wordLabel_);
    priceLabel_ = std::make_shared<pf::Label>(pf::Rect());
    priceLabel_->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(priceLabel_);
}

void LevelPriceCell::setCostPrice(const std::string& costPrice) {
    costPrice_ = costPrice;
    pf::AttributedString price("￥ " + costPrice);
    price.addForegroundColor(pf::Color::white(), {0, price.length()});
    price.addFont(levelFont(16), {0, 1});
    price.addFont(levelFont(30), {1, price.length() - 1});
    priceLabel_->setAttributedText(price);
}

void LevelPriceCell::layoutSubviews() {
    insetRow(*this);
    pf::TableViewCell::layoutSubviews();
    layer().cornerRadius = 3;  // the top corners; the row's bottom meets the level row
    const pf::Size size = contentView()->bounds().size;
    wordLabel_->setFrame(pf::Rect(0, size.height * 0.3, size.width, 22));
    priceLabel_->setFrame(pf::Rect(0, size.height * 0.3 + 26, size.width, 40));
}

// ---- The level ----

LevelCurrentLevelCell::LevelCurrentLevelCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "LevelCurrentLevelCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    containView_ = std::make_shared<pf::View>(pf::Rect());
    contentView()->addSubview(containView_);
    currentLabel_ = std::make_shared<pf::Label>(pf::Rect(15, 12, 80, 20));
    currentLabel_->setText("当前等级");
    currentLabel_->setFont(levelFont(14));
    currentLabel_->setTextColor(pf::Color::rgb255(51, 51, 51));
    containView_->addSubview(currentLabel_);
    iconBtn_ = std::make_shared<pf::Button>(pf::Rect());
    iconBtn_->setBackgroundImage(pf::Image::named("圆角矩形-2"), pf::ControlState::Normal);
    iconBtn_->accessibilityIdentifier = kBadgeId;
    iconBtn_->userInteractionEnabled = false;
    containView_->addSubview(iconBtn_);
    iconImage_ = std::make_shared<pf::ImageView>(pf::Rect(3, 3, 14, 14));
    iconImage_->setImage(pf::Image::named("rank"));
    iconBtn_->addSubview(iconImage_);
    iconLabel_ = std::make_shared<pf::Label>(pf::Rect());
    iconLabel_->setFont(pf::Font::boldSystem(10));
    iconLabel_->setTextColor(pf::Color::rgb255(253, 232, 55));
    iconBtn_->addSubview(iconLabel_);
}

void LevelCurrentLevelCell::setCurrentLevel(const std::string& level) {
    currentLevel_ = level;
    iconLabel_->setText(level);
    setNeedsLayout();
}

void LevelCurrentLevelCell::layoutSubviews() {
    insetRow(*this);
    pf::TableViewCell::layoutSubviews();
    containView_->setFrame(contentView()->bounds());
    const double w = pf::TextMetrics::current().measure(currentLevel_, pf::Font::boldSystem(10)).width;
    iconBtn_->setFrame(pf::Rect(100, 12, w + 15, 20));
    iconImage_->setFrame(pf::Rect(3, 3, 14, 14));
    iconLabel_->setFrame(pf::Rect(13, 10 - 3.5, w, 7 + 7));
}

// ---- The bottom row ----

LevelArrowCell::LevelArrowCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "LevelArrowCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    // The card's foot: nothing to tap (its arrow button stays hidden), so touches pass to the list.
    userInteractionEnabled = false;
    backgroundColor = pf::Color::clear();
    back_image_ = std::make_shared<pf::ImageView>(pf::Rect());
    back_image_->setImage(pf::Image::named("level_btn_bottom"));
    contentView()->addSubview(back_image_);
}

void LevelArrowCell::layoutSubviews() {
    insetRow(*this);
    pf::TableViewCell::layoutSubviews();
    back_image_->setFrame(contentView()->bounds());
}

// ---- The rights area ----

LevelContentHeaderView::LevelContentHeaderView(const pf::Rect& frame) : pf::View(frame) {}

void LevelContentHeaderView::createTableView() {
    if (built_) return;
    built_ = true;
    const double W = pf::Screen::main().bounds().size.width;
    const pf::Size area = bounds().size;
    auto container = std::make_shared<pf::View>(pf::Rect(20, 0, area.width - 40, area.height));
    container->backgroundColor = pf::Color::white();
    addSubview(container);
    const double g = 130 * W / 320;
    auto wait = std::make_shared<pf::ImageView>(
        pf::Rect((container->frame().size.width - g) / 2, (area.height - g) / 2 - 30 * W / 320, g, g));
    wait->setImage(pf::Image::named("level_wait_backimage"));
    wait->layer().cornerRadius = g / 2;
    wait->layer().masksToBounds = true;
    container->addSubview(wait);
    const pf::Font font = levelFont(14);
    const char* text = "精彩权益 敬请期待";
    const double height = pf::TextMetrics::current().measure(text, font, area.width - 40).height;
    auto label = std::make_shared<pf::Label>(
        pf::Rect(0, wait->frame().maxY() + 30 * W / 320, container->frame().size.width, height));
    label->setText(text);
    label->setFont(font);
    label->setTextColor(pf::Color::rgb255(128, 128, 128));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->backgroundColor = pf::Color::clear();
    container->addSubview(label);
}
