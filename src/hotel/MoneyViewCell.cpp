#include "hotel/MoneyViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetrics.h"

MoneyViewCell::MoneyViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    textFiled_ = std::make_shared<pf::TextField>();
    textFiled_->setFont(pf::Font::system(14 + k));
    textFiled_->borderStyle = pf::TextBorderStyle::None;
    textFiled_->layer().cornerRadius = 3;
    textFiled_->backgroundColor = pf::Color::rgb255(240, 240, 240);
    textFiled_->setLeftView(std::make_shared<pf::View>(pf::Rect(0, 0, 5, 5)));
    textFiled_->leftViewMode = pf::TextFieldViewMode::Always;
    textFiled_->accessibilityIdentifier = "pointsField";
    discountLabel_ = std::make_shared<pf::Label>();
    discountLabel_->setFont(pf::Font::system(11 + k));
    discountLabel_->setTextColor(pf::Color::black());
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    contentView()->addSubview(textFiled_);
    contentView()->addSubview(discountLabel_);
    contentView()->addSubview(lineView_);
}

std::shared_ptr<MoneyViewCell> MoneyViewCell::moneyViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<MoneyViewCell>(tableView.dequeueReusableCell(kIdentifier))) return reused;
    auto cell = std::make_shared<MoneyViewCell>();
    cell->textFiled_->inputAccessoryView = cell->kbToolbar();
    return cell;
}

std::shared_ptr<pf::View> MoneyViewCell::kbToolbar() {
    if (kbToolbar_) return kbToolbar_;
    const double w = DisplayHelpers::screenWidth();
    kbToolbar_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, 44));
    kbToolbar_->backgroundColor = pf::Color::rgb255(247, 247, 247);
    auto done = std::make_shared<pf::Button>(pf::Rect(w - 60, 0, 60, 44));
    done->setTitle("完成", pf::ControlState::Normal);
    done->setTitleColor(pf::Color::rgb255(0, 122, 255), pf::ControlState::Normal);
    done->titleLabel()->setFont(pf::Font::boldSystem(16));
    kbToolbar_->addSubview(done);
    std::weak_ptr<MoneyViewCell> weak = std::static_pointer_cast<MoneyViewCell>(shared_from_this());
    done->addTarget(weak, &MoneyViewCell::hideKeyBoard, pf::ControlEvents::TouchUpInside);
    return kbToolbar_;
}

void MoneyViewCell::setDiscountLabelStr(const std::string& text) {
    pf::AttributedString s(text);
    const size_t length = s.length();
    if (length > 6) {
        const pf::Range number{5, length - 6};
        s.addForegroundColor(pf::Color::rgb255(253, 55, 96), number);
        s.addFont(pf::Font::system(11 + DisplayHelpers::fontStepForScreen()), number);
    }
    discountLabel_->setAttributedText(s);
    setNeedsLayout();
}

pf::Size MoneyViewCell::returnSizeWithStr(const std::string& text, double fontSize) {
    return pf::TextMetrics::current().measure(text, pf::Font::system(fontSize), pf::TextMetrics::kUnlimited, 1);
}

void MoneyViewCell::hideKeyBoard() { endEditing(true); }

void MoneyViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    lineView_->setFrame(pf::Rect(10, 0, w - 10, 1));
    const pf::Size label = returnSizeWithStr(discountLabel_->text(), 11 + DisplayHelpers::fontStepForScreen());
    discountLabel_->setFrame(pf::Rect(w - 10 - label.width, h - 5 - label.height, label.width, label.height));
    textFiled_->setFrame(pf::Rect(10, 5, discountLabel_->frame().x() - 10 - 10, h - 10));
}
