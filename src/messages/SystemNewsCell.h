#pragma once
// SystemNewsCell: a notice row: the sentence (system font 14 + the screen's step, wrapping over
// the screen's width less 39), its relative time under it (12 + step, grey) and the unread dot
// (8 × 8, red, radius 4) at the right. No selection colour. Reuse identifier "SystemNewsCell".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class SysMessageModel;

class SystemNewsCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SystemNewsCell";
    static constexpr double kTextInset = 39;    // the sentence wraps over W − 39
    static constexpr double kExtraHeight = 47;  // row height = sentence height + 47

    SystemNewsCell();

    // Fills the row from a notice whose sentence is made.
    void setNotice(const SysMessageModel& notice);
    // The height of a notice's row.
    static double heightFor(const SysMessageModel& notice);

    std::string typeName() const override { return "SystemNewsCell"; }

private:
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::Label> pointLabel_;
};
