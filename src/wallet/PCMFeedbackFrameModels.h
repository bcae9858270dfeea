#pragma once
// The layout records of a feedback item's reply row, one per item of a feedback list, computed
// once when the item is set (the list reads the row's height from it without measuring):
//
//   "答复" (16 + step)          (15, 10, W − 30, its height)
//   the reply text (14 + step)  (15, "答复" + 10, W − 30, its height at that width; 0 without one)
//   the reward note             (15, reply text + 10, (W − 30)/2, the height of "积分" in 14 + step)
//   two buttons, (W − 30)/4 wide and as high as the note, on its line: in the member's own list
//   at (W − 30)/2 and (W − 30)·3/4, in the list of all members' at (W − 30)/2 + 50 and
//   (W − 30)·3/4 + 20; the row ends 10 points under them.
//
// W is the main screen's width and step the screen font step, each read when the item is set.
#include <memory>

#include "platform/ui/Geometry.h"

class PCMAllFeedbackModel;

class PCMFeedbackFrameModel {
public:
    virtual ~PCMFeedbackFrameModel() = default;

    // Stores the item and computes every frame and the row's height.
    void setModel(std::shared_ptr<PCMAllFeedbackModel> model);
    const std::shared_ptr<PCMAllFeedbackModel>& model() const { return model_; }

    pf::Rect replyLabelFrame;
    pf::Rect remarkLabelFrame;
    pf::Rect scoreLabelFrame;
    pf::Rect firstButtonFrame;
    pf::Rect secondButtonFrame;
    double cellHeight = 0;

protected:
    // The left edges of the two buttons for a content width of `width` (W − 30).
    virtual double firstButtonX(double width) const = 0;
    virtual double secondButtonX(double width) const = 0;

private:
    std::shared_ptr<PCMAllFeedbackModel> model_;
};

// The member's own list: the resolve button is the second.
class PCMMineFeedbackFrameModel : public PCMFeedbackFrameModel {
protected:
    double firstButtonX(double width) const override { return width * 0.5; }
    double secondButtonX(double width) const override { return width * 0.75; }
};

// All members' list: the useful and not-useful votes.
class PCMAllFeedbackFrameModel : public PCMFeedbackFrameModel {
protected:
    double firstButtonX(double width) const override { return width * 0.5 + 50; }
    double secondButtonX(double width) const override { return width * 0.75 + 20; }
};
