#include "wallet/PCMAllFeedbackTableViewCell.h"

#include "platform/ui/Button.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace {

std::string countTitle(const std::string& count) { return "(" + (count.empty() ? std::string("0") : count) + ")"; }

}  // namespace

std::shared_ptr<PCMAllFeedbackTableViewCell> PCMAllFeedbackTableViewCell::create() {
    auto cell = std::make_shared<PCMAllFeedbackTableViewCell>();
    cell->wire();
    return cell;
}

PCMAllFeedbackTableViewCell::PCMAllFeedbackTableViewCell()
    : PCMFeedbackTableViewCell(kReuseIdentifier, "like_grey", "dislike_grey") {}

void PCMAllFeedbackTableViewCell::settingButtons() {
    const auto item = model();
    if (!item) return;
    setPraiseState(item->praiseState, item->usedCount, item->unUsedCount);
}

void PCMAllFeedbackTableViewCell::setPraiseState(const std::string& praiseState, const std::string& usedCount,
                                                 const std::string& unUsedCount) {
    firstButton_->setTitle(countTitle(usedCount), pf::ControlState::Normal);
    secondButton_->setTitle(countTitle(unUsedCount), pf::ControlState::Normal);
    const bool useful = praiseState == "0", notUseful = praiseState == "1";
    styleButton(*firstButton_, useful ? "like_red" : "like_grey", useful);
    styleButton(*secondButton_, notUseful ? "dislike_red" : "dislike_grey", notUseful);
}

void PCMAllFeedbackTableViewCell::firstButtonClicked() {
    const auto item = model();
    if (!item || item->hasVoted()) return;
    if (auto d = delegate.lock()) d->allFeedbackCellUsedButtonDidClicked(*this);
}

void PCMAllFeedbackTableViewCell::secondButtonClicked() {
    const auto item = model();
    if (!item || item->hasVoted()) return;
    if (auto d = delegate.lock()) d->allFeedbackCellUnUsedButtonDidClicked(*this);
}
