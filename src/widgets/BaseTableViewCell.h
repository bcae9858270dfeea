#pragma once
// BaseTableViewCell: base of plain table rows. It carries two labels its users fill, and on
// every change of the selected state gives the row a new selected-background view of its size,
// grey (226, 226, 226).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class BaseTableViewCell : public pf::TableViewCell {
public:
    explicit BaseTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                               std::string reuseIdentifier = "");
    ~BaseTableViewCell() override;

    // The table cell's own selection first, then the new background.
    void setSelected(bool selected, bool animated = false) override;

    std::shared_ptr<pf::Label> leftLabel;
    std::shared_ptr<pf::Label> rightLabel;

    std::string typeName() const override { return "BaseTableViewCell"; }
};
