#pragma once
// ConnectCell: a traveller row of the frequent travellers page: the caption "姓名" with the name
// (`name_label`), the certificate name (`typelabel`) and the certificate number
// (`number_ID_label`) below it. No selection highlight; texts of 14 points plus the screen's step.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class ConnectCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ConnectCell";
    static constexpr const char* kNameCaption = "姓名";

    static std::shared_ptr<ConnectCell> create();
    ConnectCell();

    std::shared_ptr<pf::Label> name_label, typelabel, number_ID_label, name_state;

    void layoutSubviews() override;
    std::string typeName() const override { return "ConnectCell"; }
};
