#pragma once
// PCMFeedbackHeaderView: the section header of a feedback item, shared by the two feedback lists
// (their own headers fill the second line): a white box with
//   the question (16 + step, any number of lines, RGB(26,26,26)) at (15, 10, W − 30, its height),
//   the second line (13 + step) at (15, y2, 200, 21), y2 10 points under the question,
//   the day (13 + step, centred, RGB(128,128,128)) left of the arrow, as wide as " 2015-12-31 ",
//   the fold arrow (21 × 21 at W − 51, y2): "arrUp" while the item is unfolded, else "arrDown",
// and a transparent button over the whole header that folds or unfolds the item (each list says
// when it may). The list gives the header the height heightFor(item): the whole points of the
// question's height plus 21 + 30 (51 without a question).
#include <memory>
#include <string>

#include "platform/lists/TableViewHeaderFooterView.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class PCMAllFeedbackModel;
class PCMFeedbackHeaderView;

class PCMFeedbackHeaderViewDelegate {
public:
    virtual ~PCMFeedbackHeaderViewDelegate() = default;
    // The item's fold state has changed; the header's tag is its section.
    virtual void feedbackHeaderViewDidClicked(PCMFeedbackHeaderView& header) = 0;
};

class PCMFeedbackHeaderView : public pf::TableViewHeaderFooterView {
public:
    static constexpr const char* kUnfoldedArrow = "arrUp";
    static constexpr const char* kFoldedArrow = "arrDown";

    static double heightFor(const PCMAllFeedbackModel& model);

    std::weak_ptr<PCMFeedbackHeaderViewDelegate> delegate;

    // Fills the question, the day and the arrow (then the list's own second line).
    virtual void setModel(const std::shared_ptr<PCMAllFeedbackModel>& model);
    const std::shared_ptr<PCMAllFeedbackModel>& model() const { return model_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMFeedbackHeaderView"; }

protected:
    explicit PCMFeedbackHeaderView(std::string reuseIdentifier);
    // Wires the fold button; the lists' factories call it once the header is owned.
    void wire();
    // Whether a tap on the header may fold or unfold the item.
    virtual bool folds() const { return true; }

    std::shared_ptr<pf::Label> secondLineLabel_;
    std::shared_ptr<pf::ImageView> arrowImageView_;

private:
    void arrowButtonClick();

    std::shared_ptr<PCMAllFeedbackModel> model_;
    std::shared_ptr<pf::Button> arrowButton_;
    std::shared_ptr<pf::Label> questionLabel_;
    std::shared_ptr<pf::Label> timeLabel_;
};
