#include "wallet/PCMMineFeedbackTableViewCell.h"

#include "platform/ui/Button.h"
#include "wallet/PCMAllFeedbackModel.h"

std::shared_ptr<PCMMineFeedbackTableViewCell> PCMMineFeedbackTableViewCell::create() {
    auto cell = std::make_shared<PCMMineFeedbackTableViewCell>();
    cell->wire();
    return cell;
}

PCMMineFeedbackTableViewCell::PCMMineFeedbackTableViewCell()
    : PCMFeedbackTableViewCell(kReuseIdentifier, "feedback_yijiejue_grey", "feedback_weijiejue_grey") {}

void PCMMineFeedbackTableViewCell::settingButtons() {
    const auto item = model();
    setSatisfiedState(item ? item->processingResults : std::string());
}

void PCMMineFeedbackTableViewCell::setSatisfiedState(const std::string& processingResults) {
    firstButton_->hidden = true;
    const bool solved = processingResults == "1";
    secondButton_->setTitle(solved ? kSolvedTitle : kAskTitle, pf::ControlState::Normal);
    styleButton(*secondButton_, solved ? "feedback_yijiejue_red" : "feedback_weijiejue_grey", solved);
}

void PCMMineFeedbackTableViewCell::secondButtonClicked() {
    const auto item = model();
    if (!item || item->solved()) return;
    if (auto d = delegate.lock()) d->mineFeedbackCellUnSatifiedButtonDidClicked(*this);
}
