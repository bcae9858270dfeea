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

// Where typing goes: the input's selection when it keeps one, else the end of its text.
template <class Input>
Range insertionRange(const Input& input) {
    if constexpr (requires { input.selectedRange(); }) {
        return input.selectedRange();
    } else {
        return Range{input.attributedText().length(), 0};
    }
}

// Types `text` one character at a time over the selection, or at the end (starting to edit
// first); stops when editing ends. Returns the number of characters accepted.
template <class Input, class Change>
size_t typeIntoInput(Input& input, const std::string& text, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return 0;
    auto keep = input.weak_from_this().lock();
    size_t accepted = 0;
    for (const std::string& ch : splitCharacters(text)) {
        if (!input.isEditing()) break;  // a delegate may end editing while typing
        if (change(insertionRange(input), ch)) ++accepted;
    }
    return accepted;
}

// Pastes `text` over the selection, or at the end, as one change.
template <class Input, class Change>
bool pasteIntoInput(Input& input, const std::string& text, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return false;
    return change(insertionRange(input), text);
}

// Deletes the selection, or else the character before the caret (the last one when the input
// keeps no selection); false when refused or nothing is before the caret.
template <class Input, class Change>
bool deleteBackwardInInput(Input& input, Change&& change) {
    if (!input.isEditing() && !input.becomeFirstResponder()) return false;
    if (input.attributedText().empty()) return false;
    const Range at = insertionRange(input);
    if (at.length > 0) return change(at, "");
    if (at.location == 0) return false;
    return change(characterRangeBefore(input.text(), at.location), "");
}

}  // namespace pf
