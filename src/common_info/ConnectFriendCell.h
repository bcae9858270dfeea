#pragma once
// ConnectFriendCell: a contact row of the contacts page: the captions "姓名" and "手机"
// (`name_state`, `phone_state`) with the name (`name_label`) and the mobile number
// (`phone_label`). No selection highlight; texts of 14 points plus the screen's step.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class ConnectFriendCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ConnectFriendCell";
    static constexpr const char* kNameCaption = "姓名";
    static constexpr const char* kPhoneCaption = "手机";

    static std::shared_ptr<ConnectFriendCell> create();
    ConnectFriendCell();

    std::shared_ptr<pf::Label> name_label, phone_label, name_state, phone_state;

    void layoutSubviews() override;
    std::string typeName() const override { return "ConnectFriendCell"; }
};
