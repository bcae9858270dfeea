#pragma once
// PersonalCenterCell: a menu row of the member pages (reuse identifier "PersonalCenterCell"): the
// icon `title_image` (24 × 24, 15 points in), the title `name_label` (system 16 + the screen's
// step) and the count badge `number_label` at the right (white on RGB(253,55,96), system 14 +
// step, 20 high, corner radius 2). The badge is hidden until a count is set; the cell lays itself
// out to its height, shows no selection highlight, and has a separator in "0xc8c7cc" one pixel
// high along its bottom from x 12.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class PersonalCenterCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "PersonalCenterCell";

    PersonalCenterCell();

    const std::shared_ptr<pf::ImageView>& title_image() const { return titleImage_; }
    const std::shared_ptr<pf::Label>& name_label() const { return nameLabel_; }
    const std::shared_ptr<pf::Label>& number_label() const { return numberLabel_; }

    // "0" hides the badge; any other text shows it, as wide as the text is tall when the text is
    // narrower than that, else as wide as the text plus 4 (measured in the badge's font).
    void setNumberLabelTextWithNSString(const std::string& text);

    void layoutSubviews() override;
    std::string typeName() const override { return "PersonalCenterCell"; }

private:
    std::shared_ptr<pf::ImageView> titleImage_;
    std::shared_ptr<pf::Label> nameLabel_;
    std::shared_ptr<pf::Label> numberLabel_;
    std::shared_ptr<pf::View> lineView_;
    double badgeWidth_ = 0;
};
