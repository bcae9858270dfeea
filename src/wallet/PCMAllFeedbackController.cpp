#include "wallet/PCMAllFeedbackController.h"


#include "core/Amounts.h"
#include "core/SharedSelf.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace {

// The count's integer value plus 1; a count already at the largest long stays there.
std::string oneMore(const std::string& count) {
    return std::to_string(Amounts::clampedSum(Amounts::leadingInteger(count), 1));
}

}  // namespace

void PCMAllFeedbackController::allFeedbackCellUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) {
    vote(cell, PCMNWE::FeedbackPraise::Useful);
}

void PCMAllFeedbackController::allFeedbackCellUnUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) {
    vote(cell, PCMNWE::FeedbackPraise::NotUseful);
}

void PCMAllFeedbackController::vote(PCMAllFeedbackTableViewCell& cell, PCMNWE::FeedbackPraise praise) {
    auto item = itemOf(cell);
    if (!item || item->hasVoted()) return;
    const std::string usedBefore = item->usedCount, unUsedBefore = item->unUsedCount;
    if (praise == PCMNWE::FeedbackPraise::Useful) {
        item->usedCount = oneMore(item->usedCount);
        item->praiseState = "0";
    } else {
        item->unUsedCount = oneMore(item->unUsedCount);
        item->praiseState = "1";
    }
    cell.setPraiseState(item->praiseState, item->usedCount, item->unUsedCount);
    std::weak_ptr<PCMAllFeedbackController> weak = sharedSelf(this);
    requests().add(
        PCMNWE::updateFeedbackPraiseState(item->id, praise, [weak, item, usedBefore, unUsedBefore](const ServiceReply& reply) {
            auto s = weak.lock();
            if (!s || reply.accepted()) return;
            item->usedCount = usedBefore;
            item->unUsedCount = unUsedBefore;
            item->praiseState.clear();
            s->reloadItem(item);
            s->showActionFailure(reply);
        }));
}
