#include "flight/order/TRUseAccountBalance.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<TRUseAccountBalance> TRUseAccountBalance::create() {
    auto cell = std::make_shared<TRUseAccountBalance>();
    cell->moneyTextField_->addTarget(cell, &TRUseAccountBalance::guanLianMoney, pf::ControlEvents::EditingChanged);
    return cell;
}

TRUseAccountBalance::TRUseAccountBalance() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setText("使用积分");
    titleLabel_->setFont(pf::Font::system(13 + DisplayHelpers::screenFontStep()));
    titleLabel_->setTextColor(pf::Color::rgb255(26, 26, 26));
    moneyTextField_ = std::make_shared<pf::TextField>();
    moneyTextField_->layer().borderWidth = 0.5;
    moneyTextField_->layer().borderColor = pf::Color::rgb255(242, 242, 242);
    moneyTextField_->layer().cornerRadius = 5;
    moneyTextField_->clipsToBounds = true;
    moneyTextField_->setFont(pf::Font::system(13));
    discountLabel_ = std::make_shared<pf::Label>();
    discountLabel_->setFont(pf::Font::system(11 + DisplayHelpers::screenFontStep()));
    discountLabel_->setTextColor(pf::Color::rgb255(76, 76, 76));
    // "可抵人民币" on the first line, the amount and "元" on the second where one line has no room.
    discountLabel_->numberOfLines = 2;
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(moneyTextField_);
    contentView()->addSubview(discountLabel_);
}

pf::AttributedString TRUseAccountBalance::moneyText(long yuan) {
    const std::string number = std::to_string(yuan);
    pf::AttributedString text("可抵人民币" + number + "元");
    text.addForegroundColor(pf::Color::rgb255(253, 55, 96), {5, pf::utf16Length(number)});
    return text;
}

void TRUseAccountBalance::guanLianMoney() {
    discountLabel_->setAttributedText(moneyText(Amounts::integerValue(moneyTextField_->text()) / 500));
}

void TRUseAccountBalance::changeBtnClicked() {
    moneyTextField_->hidden = false;
    moneyTextField_->becomeFirstResponder();
}

void TRUseAccountBalance::finishBtnClicked() {
    auto d = delegate.lock();
    if (d && d->answersUseAccountBalanceFinish()) d->useAccountBalanceFinishBtnClickedWithTextField(*moneyTextField_);
}

void TRUseAccountBalance::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double h = b.height();
    titleLabel_->setFrame({15, 0, 60, h});
    // The label keeps room for "可抵人民币" whole; the field takes what is left, up to 55 % of the row.
    const double words = pf::TextMetrics::current().widthOf("可抵人民币", discountLabel_->font()) + 4;
    const double field = std::clamp(w - 78 - 6 - words - 10, 0.0, w * 0.55);
    moneyTextField_->setFrame({78, (h - 30) / 2, field, 30});
    discountLabel_->setFrame({78 + field + 6, 0, std::max(0.0, w - (78 + field + 6) - 10), h});
}
