#pragma once
// ZQCountTextAttachment: an inline picture in attributed text whose bounds are exactly the
// rectangle it is given (origin and size unchanged when the text is laid out).
#include "platform/ui/AttributedString.h"

struct ZQCountTextAttachment : pf::TextAttachment {
    void setBounesRect(const pf::Rect& rect) { bounds = rect; }
    const pf::Rect& bounesRect() const { return bounds; }
};
