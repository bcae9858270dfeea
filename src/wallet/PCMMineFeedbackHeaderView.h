#pragma once
// PCMMineFeedbackHeaderView: the header of one of the member's own feedback items. Its second
// line is the status "状态：<word>", the word in 13 + step and its colour: "处理中" blue
// RGB(66,193,234) while `processingStatus` is "0" (no arrow then, and the item never unfolds),
// else "已解决" when the member confirmed it solved (`processingResults` "1"), "已回复" otherwise,
// both red RGB(253,55,96); "状态：" stays RGB(102,102,102).
#include <memory>
#include <string>

#include "wallet/PCMFeedbackHeaderView.h"

class PCMMineFeedbackHeaderView : public PCMFeedbackHeaderView {
public:
    static constexpr const char* kReuseIdentifier = "PCMMineFeedbackHeaderView";

    static std::shared_ptr<PCMMineFeedbackHeaderView> create();
    explicit PCMMineFeedbackHeaderView(std::string reuseIdentifier = kReuseIdentifier);

    void setModel(const std::shared_ptr<PCMAllFeedbackModel>& model) override;
    std::string typeName() const override { return "PCMMineFeedbackHeaderView"; }

protected:
    bool folds() const override;
};
