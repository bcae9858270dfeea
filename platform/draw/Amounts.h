#pragma once
// The amounts and units in a text, for the check that none is drawn cut: a line shortened with "…"
// must not stand the "…" in for part of an amount.
#include <cstddef>
#include <string_view>

namespace pf {

// Whether `text`, drawn up to its UTF-16 index `dropped` with "…" in place of the rest, cuts an
// amount or a unit: the first character the "…" stands for, blanks aside, belongs to one.
//  - A figure is a run of digits 0-9 with a "." or "," between two of them ("10580", "1,080.55").
//  - An amount is a figure with a currency sign before it ("￥" or "¥"; blanks and a sign "+", "-"
//    or "−" may stand between them, and a sign before the currency sign), with a unit after it ("元"
//    or "积分"; blanks between), or a figure, with its sign, that is the whole text (blanks aside:
//    the points "150000" of a label of their own). The amount runs from its sign or currency sign
//    to the end of its unit.
//  - A unit is "元", "积分", "￥" or "¥" that is the whole text (blanks aside): its label shows
//    nothing else.
// A text cut before its amount begins (a name, or a sentence whose rest holds a figure) cuts no
// amount: what it drops begins with a word.
bool cutsAnAmount(std::string_view text, size_t dropped);

}  // namespace pf
