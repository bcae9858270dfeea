#pragma once
// PCMMineFeedbackTableViewCell: the reply row of one of the member's own feedback items. Its first
// button ("feedback_yijiejue_grey") is always hidden; the second is the resolve button: "已解决"
// in red RGB(240,60,70) with "feedback_yijiejue_red" once the member confirmed the item solved
// (`processingResults` "1"; taps then do nothing), else "是否解决" in grey with
// "feedback_weijiejue_grey", whose tap asks the list to mark the item solved.
#include <memory>
#include <string>

#include "wallet/PCMFeedbackTableViewCell.h"

class PCMMineFeedbackTableViewCell;

class PCMMineFeedbackTableViewCellDelegate {
public:
    virtual ~PCMMineFeedbackTableViewCellDelegate() = default;
    virtual void mineFeedbackCellUnSatifiedButtonDidClicked(PCMMineFeedbackTableViewCell& cell) = 0;
};

class PCMMineFeedbackTableViewCell : public PCMFeedbackTableViewCell {
public:
    using Delegate = PCMMineFeedbackTableViewCellDelegate;
    static constexpr const char* kReuseIdentifier = "PCMMineFeedbackTableViewCell";
    static constexpr const char* kAskTitle = "是否解决";
    static constexpr const char* kSolvedTitle = "已解决";

    static std::shared_ptr<PCMMineFeedbackTableViewCell> create();
    PCMMineFeedbackTableViewCell();

    std::weak_ptr<PCMMineFeedbackTableViewCellDelegate> delegate;

    // The resolve button for `processingResults`.
    void setSatisfiedState(const std::string& processingResults);

    std::string typeName() const override { return "PCMMineFeedbackTableViewCell"; }

protected:
    void settingButtons() override;
    void secondButtonClicked() override;
};
