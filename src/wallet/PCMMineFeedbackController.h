#pragma once
// PCMMineFeedbackController: the feedback centre's page "我的反馈": the member's own feedback
// ("common/searchFeedback" with `reqType` "1"; the service knows the member by the request's
// envelope). A first page of 10 items or more shows the load-more footer, a shorter one hides it.
//
// A replied item unfolds its reply row; "是否解决" asks "提示" / "是否解决问题" ("是", "否"). "是"
// shows the item solved at once (the status "已解决", the button "已解决" in red) and posts
// "common/updateProcessingResults" {`feedbackId`, `processingResults` "1"}; the item stays solved
// only when the service answers "1000": a refusal or a failure gives the item back its state and
// shows the service's message or "网络连接异常, 请稍候再试..." in the error overlay. "否" sends
// nothing.
#include <memory>
#include <string>

#include "wallet/PCMFeedbackFrameModels.h"
#include "wallet/PCMFeedbackListController.h"
#include "wallet/PCMMineFeedbackHeaderView.h"
#include "wallet/PCMMineFeedbackTableViewCell.h"

class PCMMineFeedbackController
    : public PCMFeedbackListOf<PCMMineFeedbackHeaderView, PCMMineFeedbackTableViewCell, PCMMineFeedbackFrameModel> {
public:
    static constexpr const char* kAskTitle = "提示";
    static constexpr const char* kAskMessage = "是否解决问题";
    // The centre's page cell of the list.
    static constexpr const char* kPageCellIdentifier = "PCMMineFeedbackCell";

    PCMMineFeedbackController() : PCMFeedbackListOf(PCMNWE::FeedbackList::Mine) {}

    void mineFeedbackCellUnSatifiedButtonDidClicked(PCMMineFeedbackTableViewCell& cell) override;
    std::string typeName() const override { return "PCMMineFeedbackController"; }

protected:
    bool footerAfterFirstPage(size_t count) const override { return count > 9; }

private:
    void resolve(const std::shared_ptr<PCMAllFeedbackModel>& item);
};
