#include "lottery/LotteryRowCaption.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"

namespace LotteryRowCaption {

std::shared_ptr<pf::Label> addTo(pf::TableViewCell& cell, const std::string& caption) {
    const double W = DisplayHelpers::screenWidth();
    auto label = std::make_shared<pf::Label>(pf::Rect(10, 0, W - 20, DisplayHelpers::widthScale(45)));
    label->setText(caption);
    label->setTextColor(pf::Color::rgb255(26, 26, 26));
    cell.contentView()->addSubview(label);
    cell.selectionStyle = pf::TableViewCellSelectionStyle::None;
    return label;
}

void layout(pf::TableViewCell& cell, pf::Label& caption) {
    const pf::Rect content = cell.contentView()->bounds();
    caption.setFrame(pf::Rect(10, 0, content.width() - 20, content.height()));
}

std::shared_ptr<pf::View> addLine(pf::TableViewCell& cell) {
    auto line = std::make_shared<pf::View>(pf::Rect(0, 0, DisplayHelpers::screenWidth(), 1));
    line->backgroundColor = pf::Color::rgb255(230, 230, 230);
    cell.contentView()->addSubview(line);
    return line;
}

}  // namespace LotteryRowCaption
