#include "hotel/payment/CreditPayTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

std::shared_ptr<CreditPayTableViewCell> CreditPayTableViewCell::creditPayTableViewCell() {
    auto cell = std::make_shared<CreditPayTableViewCell>();
    cell->wire();
    return cell;
}

CreditPayTableViewCell::CreditPayTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int step = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::clear();
    auto box = std::make_shared<pf::View>();
    box->backgroundColor = pf::Color::white();
    box->layer().cornerRadius = 3;
    box->layer().borderWidth = 0.5;
    box->layer().borderColor = pf::Color::rgb255(211, 211, 211);
    box->clipsToBounds = true;
    contentView()->addSubview(box);
    topView_ = box;
    auto title = std::make_shared<pf::Label>();
    title->setFont(pf::Font::system(15 + step));
    title->setTextColor(pf::Color::black());
    title->setText(kCaption);
    box->addSubview(title);
    credictTitle_ = title;
    auto type = pf::Button::create();
    type->setTitle(kTypePrompt, pf::ControlState::Normal);
    type->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    type->titleLabel()->setFont(pf::Font::system(14 + step));
    type->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    box->addSubview(type);
    credictType_ = type;
    auto number = std::make_shared<pf::TextField>();
    number->setFont(pf::Font::system(14 + step));
    number->setTextColor(pf::Color::black());
    number->setPlaceholder(kNumberPlaceholder);
    number->keyboardType = pf::KeyboardType::NumberPad;
    box->addSubview(number);
    credictNum_ = number;
    for (int i = 0; i < 2; ++i) {
        auto line = std::make_shared<pf::View>();
        line->backgroundColor = pf::Color::rgb255(235, 235, 235);
        box->addSubview(line);
        lines_.push_back(line);
    }
}

void CreditPayTableViewCell::wire() {
    if (auto type = credictType()) {
        type->addTarget(sharedSelf(this), &CreditPayTableViewCell::selectCredit, pf::ControlEvents::TouchUpInside);
    }
}

void CreditPayTableViewCell::selectCredit() {
    if (selectCreditClick_) selectCreditClick_();
}

void CreditPayTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    auto box = topView();
    if (!box) return;
    box->setFrame(pf::Rect(10, 10, w - 20, h - 20));
    const double inner = box->bounds().width(), row = (h - 20) / 3;
    if (auto l = credictTitle()) l->setFrame(pf::Rect(10, 0, inner - 20, row));
    if (auto b = credictType()) b->setFrame(pf::Rect(10, row, inner - 20, row));
    if (auto f = credictNum()) f->setFrame(pf::Rect(10, 2 * row, inner - 20, row));
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto line = lines_[i].lock()) line->setFrame(pf::Rect(0, row * double(i + 1), inner, 0.5));
    }
}
