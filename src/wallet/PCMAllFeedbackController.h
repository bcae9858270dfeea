#pragma once
// PCMAllFeedbackController: the feedback centre's page "全部反馈": every member's feedback
// ("common/searchFeedback" with `reqType` "0"). The load-more footer shows whatever the first
// page held, so a short first page still lets the member ask for the next.
//
// A member votes once on an item's reply: useful or not useful. The vote shows at once (the
// count one up, the button red) and posts "common/updateFeedbackPraiseState" {`feedbackId`,
// `praiseState` "0" useful or "1" not useful}; it stays only when the service answers "1000": a
// refusal or a failure gives the item back its count and vote, redraws it and shows the service's
// message or "网络连接异常, 请稍候再试..." in the error overlay.
#include <memory>
#include <string>

#include "wallet/PCMAllFeedbackHeaderView.h"
#include "wallet/PCMAllFeedbackTableViewCell.h"
#include "wallet/PCMFeedbackFrameModels.h"
#include "wallet/PCMFeedbackListController.h"

class PCMAllFeedbackController
    : public PCMFeedbackListOf<PCMAllFeedbackHeaderView, PCMAllFeedbackTableViewCell, PCMAllFeedbackFrameModel> {
public:
    // The centre's page cell of the list.
    static constexpr const char* kPageCellIdentifier = "PCMAllFeedbackCell";

    PCMAllFeedbackController() : PCMFeedbackListOf(PCMNWE::FeedbackList::All) {}

    void allFeedbackCellUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) override;
    void allFeedbackCellUnUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) override;
    std::string typeName() const override { return "PCMAllFeedbackController"; }

protected:
    bool footerAfterFirstPage(size_t) const override { return true; }

private:
    void vote(PCMAllFeedbackTableViewCell& cell, PCMNWE::FeedbackPraise praise);
};
