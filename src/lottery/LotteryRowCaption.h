#pragma once
// LotteryRowCaption: the look the detail's heading rows share (prize details, calculation
// details, all participation records): the caption at x 10, vertically centred, dark grey
// (26, 26, 26), and a light separator (230, 230, 230) along the row's top.
#include <memory>
#include <string>

namespace pf {
class Label;
class TableViewCell;
class View;
}  // namespace pf

namespace LotteryRowCaption {

// Adds the caption to the cell's content, sized to the cell as it lays out.
std::shared_ptr<pf::Label> addTo(pf::TableViewCell& cell, const std::string& caption);
// Fits the caption to the height of the cell's content (from the cell's layoutSubviews).
void layout(pf::TableViewCell& cell, pf::Label& caption);
// Adds the separator along the top of the cell's content.
std::shared_ptr<pf::View> addLine(pf::TableViewCell& cell);

}  // namespace LotteryRowCaption
