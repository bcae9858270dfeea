#include "wallet/PCMMineFeedbackController.h"

#include "core/SharedSelf.h"
#include "wallet/PCMAllFeedbackModel.h"
#include "wallet/PCMFeedbackFrameModels.h"
#include "wallet/PCMMineFeedbackHeaderView.h"

void PCMMineFeedbackController::viewDidLoad() {
    PCMFeedbackListController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    tableView_->registerHeaderFooterClass(PCMMineFeedbackHeaderView::kReuseIdentifier,
                                          [] { return PCMMineFeedbackHeaderView::create(); });
    tableView_->registerClass(PCMMineFeedbackTableViewCell::kReuseIdentifier,
                              [] { return PCMMineFeedbackTableViewCell::create(); });
}

std::shared_ptr<PCMFeedbackHeaderView> PCMMineFeedbackController::dequeueHeader(pf::TableView& tableView) {
    return std::static_pointer_cast<PCMFeedbackHeaderView>(
        tableView.dequeueReusableHeaderFooterView(PCMMineFeedbackHeaderView::kReuseIdentifier));
}

std::shared_ptr<PCMFeedbackTableViewCell> PCMMineFeedbackController::dequeueCell(pf::TableView& tableView) {
    auto cell = std::static_pointer_cast<PCMMineFeedbackTableViewCell>(
        tableView.dequeueReusableCell(PCMMineFeedbackTableViewCell::kReuseIdentifier));
    cell->delegate = std::weak_ptr<PCMMineFeedbackTableViewCellDelegate>(sharedSelf(this));
    return cell;
}

std::shared_ptr<PCMFeedbackFrameModel> PCMMineFeedbackController::makeFrameModel() const {
    return std::make_shared<PCMMineFeedbackFrameModel>();
}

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
