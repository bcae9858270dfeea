#pragma once
// AddTravellerTfTableViewCell: a row of the traveller form with a text field: the caption on
// the left (one or two lines), the field from x 110 to 10 points before the right edge with its
// clear button always shown, and a hairline along the bottom. No selection look.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class TextField;
}

class AddTravellerTfTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "cellID1";

    explicit AddTravellerTfTableViewCell(const std::string& reuseIdentifier = kReuseIdentifier);

    std::shared_ptr<pf::TextField> tf;

    void layoutSubviews() override;
    std::string typeName() const override { return "AddTravellerTfTableViewCell"; }

private:
    std::shared_ptr<pf::View> line_;
};
