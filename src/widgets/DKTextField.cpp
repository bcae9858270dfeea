#include "widgets/DKTextField.h"

void DKTextField::setSecureTextEntry(bool secure) {
    if (secure == isSecureTextEntry()) return;
    std::string kept = text();
    bool editing = isEditing();
    TextField::setSecureTextEntry(secure);
    if (text() != kept) setText(kept);
    if (editing && !isEditing()) becomeFirstResponder();
}
