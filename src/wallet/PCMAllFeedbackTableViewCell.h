#pragma once
// PCMAllFeedbackTableViewCell: the reply row of a feedback item of all members, with its two
// votes: useful ("like_grey", its count "(<n>)") and not useful ("dislike_grey", "(<n>)"), a
// missing count read as 0. The member's own vote shows red: "like_red" or "dislike_red" with its
// title in RGB(240,60,70). A member votes once: after any vote the buttons do nothing.
#include <memory>
#include <string>

#include "wallet/PCMFeedbackTableViewCell.h"

class PCMAllFeedbackTableViewCell;

class PCMAllFeedbackTableViewCellDelegate {
public:
    virtual ~PCMAllFeedbackTableViewCellDelegate() = default;
    virtual void allFeedbackCellUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) = 0;
    virtual void allFeedbackCellUnUsedButtonDidClicked(PCMAllFeedbackTableViewCell& cell) = 0;
};

class PCMAllFeedbackTableViewCell : public PCMFeedbackTableViewCell {
public:
    using Delegate = PCMAllFeedbackTableViewCellDelegate;
    static constexpr const char* kReuseIdentifier = "PCMAllFeedbackTableViewCell";

    static std::shared_ptr<PCMAllFeedbackTableViewCell> create();
    PCMAllFeedbackTableViewCell();

    std::weak_ptr<PCMAllFeedbackTableViewCellDelegate> delegate;

    // The two votes for the member's own vote ("0", "1" or none) and the counts.
    void setPraiseState(const std::string& praiseState, const std::string& usedCount, const std::string& unUsedCount);

    std::string typeName() const override { return "PCMAllFeedbackTableViewCell"; }

protected:
    void settingButtons() override;
    void firstButtonClicked() override;
    void secondButtonClicked() override;
};
