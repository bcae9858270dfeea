#pragma once
// Internal to the text inputs (TextField, TextView): what they do alike. Focus goes through the
// delegate's shouldBeginEditing / shouldEndEditing, with the keyboard handed over between
// inputs; the keyboard simulation offers text at the end of the input through the input's own
// `change(range, replacement)`, which asks its delegate and reports the change.
#include <memory>
#include <string>

#include "platform/ui/Keyboard.h"
#include "platform/ui/TextUtil.h"

namespace pf {

// becomeFirstResponder of a text input that may take the focus now (`allowed`).
template <class Input>
bool beginTextInput(Input& input, bool allowed) {
    if (input.isFirstResponder()) return true;
    if (!allowed || !input.window()) return false;
    auto keep = input.weak_from_this().lock();
    if (auto d = input.delegate(); d && !d->shouldBeginEditing(input)) return false;
    Keyboard::shared().beginHandOver();
    bool ok = input.Responder::becomeFirstResponder();
    Keyboard::shared().endHandOver();
    return ok;
}

// resignFirstResponder of a text input.
template <class Input>
bool endTextInput(Input& input) {
    if (!input.isFirstResponder()) return true;
    auto keep = input.weak_from_this().lock();
    if (auto d = input.delegate(); d && !d->shouldEndEditing(input)) return false;
    return input.Responder::resignFirstResponder();
}

// Types `text` one character at a time at the end (starting to edit first); stops when editing
// ends. Returns the number of characters accepted.
template <class Input, class Change>
size_t typeIntoInput(Input& input, const std::string& text, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return 0;
    auto keep = input.weak_from_this().lock();
    size_t accepted = 0;
    for (const std::string& ch : splitCharacters(text)) {
        if (!input.isEditing()) break;  // a delegate may end editing while typing
        if (change(Range{input.attributedText().length(), 0}, ch)) ++accepted;
    }
    return accepted;
}

// Pastes `text` at the end as one change.
template <class Input, class Change>
bool pasteIntoInput(Input& input, const std::string& text, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return false;
    return change(Range{input.attributedText().length(), 0}, text);
}

// Deletes the last character; false when refused or empty.
template <class Input, class Change>
bool deleteBackwardInInput(Input& input, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return false;
    if (input.attributedText().empty()) return false;
    return change(lastCharacterRange(input.text()), "");
}

}  // namespace pf
