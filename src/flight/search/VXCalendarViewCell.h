#pragma once
// VXCalendarViewCell: the base of the month view's cells: white, a 14-point centred title (the
// day number) over a 10-point price line in the lower 40 %, and a hidden 13-point corner icon
// "specialDaysBg". While pressed it shows RGB(0,165,229). Every cell draws a one-pixel bottom
// line in separatorColor.
//
// drawCalendarCellLine: strokes a straight line of width t from (x1, y1 − t/2) to (x2, y2 − t/2).
#include <memory>
#include <string>

#include "platform/foundation/Calendar.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/ui/Color.h"

namespace pf {
class DrawContext;
class ImageView;
class Label;
}  // namespace pf

void drawCalendarCellLine(pf::DrawContext& ctx, const pf::Color& color, double x1, double y1, double x2, double y2,
                          double lineWidth);

class VXCalendarViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kCornerIcon = "specialDaysBg";

    VXCalendarViewCell();

    const std::shared_ptr<pf::Label>& titleLabel() const { return titleLabel_; }
    // The price line.
    const std::shared_ptr<pf::Label>& holidayLabel() const { return holidayLabel_; }
    const std::shared_ptr<pf::ImageView>& bargainPriceIcon() const { return bargainPriceIcon_; }
    pf::Calendar calendar;
    pf::Color separatorColor = pf::Color::rgb255(208, 209, 211);

    bool isEnabled() const { return enabled_; }
    // Enabled: the dark number on white; disabled: light grey on the grey of 0.96.
    void setEnabled(bool enabled);

    void layoutSubviews() override;
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "VXCalendarViewCell"; }
    std::string displayText() const override;

protected:
    bool enabled_ = true;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> holidayLabel_;
    std::shared_ptr<pf::ImageView> bargainPriceIcon_;
};
