#include "community/companions/ZqMateRequestTableViewCell.h"

#include <algorithm>

#include "community/companions/MateChoiceButtons.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlayPCM.h"

std::shared_ptr<ZqMateRequestTableViewCell> ZqMateRequestTableViewCell::create(pf::TableViewCellStyle style,
                                                                               const std::string& reuseIdentifier) {
    auto cell = std::make_shared<ZqMateRequestTableViewCell>(style, reuseIdentifier);
    for (const auto& button : cell->btnArray_) {
        button->addTarget(std::weak_ptr<ZqMateRequestTableViewCell>(cell), &ZqMateRequestTableViewCell::btnClick,
                          pf::ControlEvents::TouchUpInside);
    }
    return cell;
}

ZqMateRequestTableViewCell::ZqMateRequestTableViewCell(pf::TableViewCellStyle style, const std::string& reuseIdentifier)
    : pf::TableViewCell(style, reuseIdentifier) {
    contentView()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    for (long i = 0; i < MateChoiceButtons::kCount; ++i) {
        btnArray_.push_back(MateChoiceButtons::make(i));
        contentView()->addSubview(btnArray_.back());
    }
}

void ZqMateRequestTableViewCell::setDataArray(const std::vector<std::string>& titles) {
    MateChoiceButtons::place(btnArray_, titles);
}

void ZqMateRequestTableViewCell::btnClick(pf::Button& button) {
    const long tag = button.tag;
    if (button.isSelected()) {
        MateChoiceButtons::show(button, false);
        std::erase(selectedBtnArray_, tag);
    } else {
        MateChoiceButtons::show(button, true);
        selectedBtnArray_.push_back(tag);
        if (selectedBtnArray_.size() > kMostChosen) {
            ProgressOverlayPCM::showError(kTooMany, kTooManySeconds);
            MateChoiceButtons::show(button, false);
            selectedBtnArray_.pop_back();
        }
    }
    if (selectItemIndexBack) selectItemIndexBack(selectedBtnArray_);
}
