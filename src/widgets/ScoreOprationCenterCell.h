#pragma once
// ScoreOprationCenterCell: the wallet's operations row: four shortcut buttons in two rows of two,
// each a picture over its caption, on a top and a bottom band, and between the bands the points
// top-up button `integralButton`, whose title and action its owner sets. The shortcuts carry the
// tags 10 "积分兑换", 11 "积分娱乐", 12 "积分明细" and 13 "积分红包", and each tells the delegate
// (oprationClick) with itself. Its owner sets the measures: the heights of the top and bottom
// bands, the width of a top button (half the row), how far the top captions sit below (left) or
// above (right) their row's middle, and how far the bottom captions sit left (right one) or right
// (left one) of their button's centre.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class ScoreOprationCenterDelegate {
public:
    virtual ~ScoreOprationCenterDelegate() = default;
    virtual void oprationClick(pf::Button& button) {}
};

class ScoreOprationCenterCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "ScoreOprationCenterCell";
    static constexpr long kFirstTag = 10;
    // The band of the top-up button, between the two bands of shortcuts.
    static constexpr double kTopUpBandHeight = 28;

    static std::shared_ptr<ScoreOprationCenterCell> create();
    ScoreOprationCenterCell();

    std::weak_ptr<ScoreOprationCenterDelegate> delegate;
    const std::shared_ptr<pf::Button>& integralButton() const { return integralButton_; }

    double top_back_imgae_height = 0;
    double bottom_back_image_height = 0;
    double left_top_button_width = 0;
    double left_top_label_centery = 0;
    double right_top_label_centery = 0;
    double bottom_right_label_center = 0;
    double left_bottom_label_center = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return kIdentifier; }

private:
    void oprationClick(pf::Button& button);

    std::shared_ptr<pf::View> topBand_, bottomBand_;
    std::shared_ptr<pf::Button> buttons_[4];
    std::shared_ptr<pf::ImageView> pictures_[4];
    std::shared_ptr<pf::Label> captions_[4];
    std::shared_ptr<pf::Button> integralButton_;
};
