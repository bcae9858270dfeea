#pragma once
// AddTravellerLabelTableViewCell: a row of the traveller form whose value is chosen, not typed:
// the caption on the left, the value in a label where the text field of the other rows is, and
// a hairline along the bottom. No selection look.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class AddTravellerLabelTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "cellID2";

    explicit AddTravellerLabelTableViewCell(const std::string& reuseIdentifier = kReuseIdentifier);

    std::shared_ptr<pf::Label> label;

    void layoutSubviews() override;
    std::string typeName() const override { return "AddTravellerLabelTableViewCell"; }

private:
    std::shared_ptr<pf::View> line_;
};
