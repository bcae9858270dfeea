#pragma once
// Small readings of the question records' texts that several community screens share.
#include <cstdlib>
#include <string>

namespace QuestionText {

// The whole number a state or a count starts with ("150.5" → 150, "abc" or "" → 0). Points (a
// reward, a balance) are read by Amounts::integerValue, never here.
inline long integerValue(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }
// The part of a time text before its first blank ("2026-01-15 10:00:00" → "2026-01-15").
inline std::string dayPart(const std::string& time) { return time.substr(0, time.find(' ')); }
// A question with unseen answers: `newanswerNums` is a number of 1 or more.
inline bool hasNewAnswers(const std::string& newanswerNums) {
    return !newanswerNums.empty() && integerValue(newanswerNums) >= 1;
}

}  // namespace QuestionText
