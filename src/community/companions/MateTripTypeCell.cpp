#include "community/companions/MateTripTypeCell.h"

#include "community/companions/MateChoiceButtons.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

std::shared_ptr<MateTripTypeCell> MateTripTypeCell::create(pf::TableViewCellStyle style,
                                                           const std::string& reuseIdentifier) {
    auto cell = std::make_shared<MateTripTypeCell>(style, reuseIdentifier);
    for (const auto& button : cell->btnArray_) {
        button->addTarget(std::weak_ptr<MateTripTypeCell>(cell), &MateTripTypeCell::btnClick,
                          pf::ControlEvents::TouchUpInside);
    }
    return cell;
}

MateTripTypeCell::MateTripTypeCell(pf::TableViewCellStyle style, const std::string& reuseIdentifier)
    : pf::TableViewCell(style, reuseIdentifier) {
    contentView()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    for (long i = 0; i < MateChoiceButtons::kCount; ++i) {
        btnArray_.push_back(MateChoiceButtons::make(i));
        contentView()->addSubview(btnArray_.back());
    }
    textFieldW_ = std::make_shared<pf::TextField>();
    textFieldW_->setFont(pf::Font::system(14));
    textFieldW_->borderStyle = pf::TextBorderStyle::RoundedRect;
    textFieldW_->setPlaceholder(kFieldPlaceholder);
    textFieldW_->textAlignment = pf::TextAlignment::Left;
    textFieldW_->hidden = true;
    contentView()->addSubview(textFieldW_);
}

void MateTripTypeCell::setDataArray(const std::vector<std::string>& titles, long chosen) {
    const double lastY = MateChoiceButtons::place(btnArray_, titles);
    textFieldW_->setFrame({10, 2 * lastY - 10, pf::Screen::main().bounds().width() - 20, 33});
    for (const auto& button : btnArray_) MateChoiceButtons::show(*button, button->tag == chosen);
    textFieldW_->hidden = long(titles.size()) != chosen + 1;
}

void MateTripTypeCell::btnClick(pf::Button& button) {
    if (selectCollectionItemIndexBack) selectCollectionItemIndexBack(button.tag);
}
