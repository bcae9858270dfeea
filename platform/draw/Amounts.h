#pragma once
// The figures, amounts and units in a text, for the check that none is drawn in part: a line shortened
// with "…", clipped by what it is drawn in, or followed by lines that are not drawn must show each of
// them whole.
#include <cstddef>
#include <string_view>

namespace pf {

// Whether `text` drawn without its UTF-16 units [from, to) (the "…" stands in for them, a clip cuts
// them off, or they lie on lines not drawn) leaves out part of a figure, an amount or a unit: any
// non-blank character left out is
//  - a digit (0-9, or a full-width one): whatever precedes it, a name, a sentence or a masked number
//    ("136****4321" drawn as "136****4…", "可抵人民币300元" as "可抵人民…");
//  - part of an amount: a figure (a run of digits with a "." or "," between two of them) with a
//    currency sign before it ("￥" or "¥"; blanks and a sign "+", "-" or "−" may stand between them, and
//    a sign before the currency sign), with a unit after it ("元" or "积分"; blanks between), or a figure,
//    with its sign, that is the whole text (blanks aside: the points "150000" of a label of their own),
//    running from its sign or currency sign to the end of its unit ("300元" drawn as "300…");
//  - a unit ("元", "积分", "￥" or "¥") that is the whole text (blanks aside): its label shows nothing
//    else.
// A text whose part left out holds none of these (a name, "积分明细" drawn as "积分…") cuts nothing.
bool cutsAFigure(std::string_view text, size_t from, size_t to);
// The same for a text drawn up to its UTF-16 index `dropped`, with nothing of it from there on.
inline bool cutsAFigure(std::string_view text, size_t dropped) { return cutsAFigure(text, dropped, SIZE_MAX); }

}  // namespace pf
