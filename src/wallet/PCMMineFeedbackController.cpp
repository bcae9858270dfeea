#include "wallet/PCMMineFeedbackController.h"

#include "core/SharedSelf.h"
#include "wallet/PCMAllFeedbackModel.h"

void PCMMineFeedbackController::mineFeedbackCellUnSatifiedButtonDidClicked(PCMMineFeedbackTableViewCell& cell) {
    auto item = itemOf(cell);
    if (!item) return;
    std::weak_ptr<PCMMineFeedbackController> weak = sharedSelf(this);
    // "是" is the cancel button (index 0), "否" the other (1).
    showAlertViewWithTitle(kAskTitle, kAskMessage, {"否"}, "是", [weak, item](long index) {
        if (auto s = weak.lock(); s && index == 0) s->resolve(item);
    });
}

void PCMMineFeedbackController::resolve(const std::shared_ptr<PCMAllFeedbackModel>& item) {
    const std::string before = item->processingResults;
    item->processingResults = "1";
    reloadItem(item);
    std::weak_ptr<PCMMineFeedbackController> weak = sharedSelf(this);
    requests().add(PCMNWE::updateProcessingResults(item->id, [weak, item, before](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.accepted()) return;
        item->processingResults = before;
        s->reloadItem(item);
        s->showActionFailure(reply);
    }));
}
