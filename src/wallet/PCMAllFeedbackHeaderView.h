#pragma once
// PCMAllFeedbackHeaderView: the header of a feedback item of all members. Its second line is the
// author in blue RGB(66,193,234): "用户：<name>", else "用户：<mobile with its 4th to 7th
// characters masked>"; hidden when the item came with neither. Every item folds and unfolds.
#include <memory>
#include <string>

#include "wallet/PCMFeedbackHeaderView.h"

class PCMAllFeedbackHeaderView : public PCMFeedbackHeaderView {
public:
    static constexpr const char* kReuseIdentifier = "PCMAllFeedbackHeaderView";

    static std::shared_ptr<PCMAllFeedbackHeaderView> create();
    explicit PCMAllFeedbackHeaderView(std::string reuseIdentifier = kReuseIdentifier);

    void setModel(const std::shared_ptr<PCMAllFeedbackModel>& model) override;
    std::string typeName() const override { return "PCMAllFeedbackHeaderView"; }
};
