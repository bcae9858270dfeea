#pragma once
// PCMFeedbackTableViewCell: the reply row of an unfolded feedback item, shared by the two feedback
// lists (their own rows set the two buttons): a separator line (8, 0, W − 8, 1) in
// RGB(217,217,217), "答复" (16 + step, RGB(23,23,23)), the reply (14 + step, any number of lines,
// RGB(102,102,102)), the reward note "已奖励积分 +<points>" (13 + step; "+<points>" in
// RGB(253,55,96)), hidden when `scoreAmount` is none, not a number or 0, and two buttons (title
// 14 + step, RGB(217,217,217) unless the list says otherwise), each at the frame of the item's
// layout record.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class PCMAllFeedbackModel;
class PCMFeedbackFrameModel;

class PCMFeedbackTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReplyTitle = "答复";

    // Stores the layout record, fills the views, then places them at the record's frames.
    void setFrameModel(const std::shared_ptr<PCMFeedbackFrameModel>& frameModel);
    const std::shared_ptr<PCMFeedbackFrameModel>& frameModel() const { return frameModel_; }
    std::shared_ptr<PCMAllFeedbackModel> model() const;

    std::string typeName() const override { return "PCMFeedbackTableViewCell"; }

protected:
    PCMFeedbackTableViewCell(const std::string& reuseIdentifier, const std::string& firstImage,
                             const std::string& secondImage);
    // Wires the two buttons; the lists' factories call it once the row is owned.
    void wire();
    // The list's own buttons, once the shared views are filled.
    virtual void settingButtons() = 0;
    virtual void firstButtonClicked() {}
    virtual void secondButtonClicked() {}
    static void styleButton(pf::Button& button, const std::string& image, bool chosen);

    std::shared_ptr<pf::Button> firstButton_;
    std::shared_ptr<pf::Button> secondButton_;

private:
    void settingData();
    void settingFrame();

    std::shared_ptr<PCMFeedbackFrameModel> frameModel_;
    std::shared_ptr<pf::Label> replyLabel_;
    std::shared_ptr<pf::Label> remarkLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
};
