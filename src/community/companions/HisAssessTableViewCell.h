#pragma once
// HisAssessTableViewCell (reuse identifier "HisAssessTableViewCell"): one appraisal inside a
// completed post's row: who gave it (yuezuLabel), when (assessTimeLabel, light grey), the text
// (assessContentLabel) and the score title (goodAssessLabel). The host fills every text.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

class HisAssessTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "HisAssessTableViewCell";
    static std::shared_ptr<HisAssessTableViewCell> cellWithTableView(pf::TableView& tableView);
    HisAssessTableViewCell();

    std::shared_ptr<pf::Label> yuezuLabel;
    std::shared_ptr<pf::Label> assessTimeLabel;
    std::shared_ptr<pf::Label> assessContentLabel;
    std::shared_ptr<pf::Label> goodAssessLabel;

    void layoutSubviews() override;
    std::string typeName() const override { return "HisAssessTableViewCell"; }
};
