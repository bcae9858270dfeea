#include "widgets/ScoreOprationCell.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

double cellWidth() { return pf::Screen::main().bounds().size.width; }

std::shared_ptr<pf::Label> cellLabel(const pf::Rect& frame, const std::string& text, double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(pf::Font::system(size));
    label->setTextColor(color);
    return label;
}

}  // namespace

// ---- The login row ----

double ScoreOprationCell::rowHeight() { return 170 * cellWidth() / 320; }

ScoreOprationCell::ScoreOprationCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseId) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double w = cellWidth();
    const double h = rowHeight();
    const double half = (w - 20) / 2;  // left_view_width
    leftBgButton_ = std::make_shared<pf::Button>(pf::Rect(10, 10, half, h - 20));
    leftBgButton_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    rightBgButton_ = std::make_shared<pf::Button>(pf::Rect(10 + half, 10, half, h - 20));
    rightBgButton_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    contentView()->addSubview(leftBgButton_);
    contentView()->addSubview(rightBgButton_);
    // left_icon_centery = h / 5, right_button_centery = h / 6 below the centre.
    contentView()->addSubview(cellLabel(pf::Rect(25, h / 2 - 30 + h / 5 - 20, half - 30, 22), "积分钱包", 17, pf::Color::white()));
    contentView()->addSubview(cellLabel(pf::Rect(25, h / 2 + h / 5 - 22, half - 30, 18), "登录后查看积分", 12, pf::Color::white()));
    contentView()->addSubview(cellLabel(pf::Rect(25 + half, h / 2 - 40, half - 30, 20), "现金钱包", 15, pf::Color::white()));
    loginButton_ = std::make_shared<pf::Button>(pf::Rect(10 + half + (half - 80) / 2, h / 2 - 15 + h / 6, 80, 30));
    loginButton_->setTitle(kLoginTitle, pf::ControlState::Normal);
    loginButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    loginButton_->layer().borderWidth = 1;
    loginButton_->layer().borderColor = pf::Color::white();
    loginButton_->layer().cornerRadius = 15;
    contentView()->addSubview(loginButton_);
}

std::shared_ptr<ScoreOprationCell> ScoreOprationCell::create() {
    auto cell = std::make_shared<ScoreOprationCell>();
    cell->loginButton_->addTarget(cell, &ScoreOprationCell::loginBtnClick, pf::ControlEvents::TouchUpInside);
    return cell;
}

void ScoreOprationCell::loginBtnClick(pf::Button& button) {
    if (auto d = delegate.lock()) d->loginClick(button);
}

// ---- The operations row ----

double ScoreOprationCenterCell::rowHeight() { return 236 * cellWidth() / 320 + 28; }

ScoreOprationCenterCell::ScoreOprationCenterCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseId) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double w = cellWidth();
    const double band = 118 * w / 320;  // top and bottom background heights
    const double half = (w - 20) / 2;   // left_top_button_width
    for (long i = 0; i < 4; ++i) {
        const double x = 10 + double(i % 2) * half;
        const double y = double(i / 2) * band;
        auto button = std::make_shared<pf::Button>(pf::Rect(x, y, half, band));
        button->tag = kFirstTag + i;
        button->backgroundColor = pf::Color::rgb255(i % 3 == 0 ? 255 : 250, 250, 250);
        button->setTitle(kTitles[i], pf::ControlState::Normal);
        button->setTitleColor(pf::Color::rgb255(51, 51, 51), pf::ControlState::Normal);
        operations_[i] = button;
        contentView()->addSubview(button);
    }
    integralButton_ = std::make_shared<pf::Button>(pf::Rect(20, 2 * band + 4, w - 40, 20 + 4));
    integralButton_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    integralButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    integralButton_->layer().cornerRadius = 5;
    contentView()->addSubview(integralButton_);
}

std::shared_ptr<ScoreOprationCenterCell> ScoreOprationCenterCell::create() {
    auto cell = std::make_shared<ScoreOprationCenterCell>();
    for (const auto& button : cell->operations_) {
        button->addTarget(cell, &ScoreOprationCenterCell::oprationClick, pf::ControlEvents::TouchUpInside);
    }
    return cell;
}

void ScoreOprationCenterCell::oprationClick(pf::Button& button) {
    if (auto d = delegate.lock()) d->oprationClick(button);
}
