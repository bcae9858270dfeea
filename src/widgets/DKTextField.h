#pragma once
// DKTextField: the password field. Switching secure entry on or off keeps what was typed and,
// while the field is being edited, the keyboard focus, so the member can look at the password
// and go on typing.
#include <memory>

#include "platform/ui/TextField.h"

class DKTextField : public pf::TextField {
public:
    static std::shared_ptr<DKTextField> create(const pf::Rect& frame) { return std::make_shared<DKTextField>(frame); }
    explicit DKTextField(const pf::Rect& frame) : TextField(frame) {}

    void setSecureTextEntry(bool secure);

    std::string typeName() const override { return "DKTextField"; }
};
