#pragma once
// Small readings of the question records' texts that several community screens share.
#include <string>

#include "core/Amounts.h"

namespace QuestionText {

// The part of a time text before its first blank ("2026-01-15 10:00:00" → "2026-01-15").
inline std::string dayPart(const std::string& time) { return time.substr(0, time.find(' ')); }
// A question with unseen answers: `newanswerNums` is a text whose integer value is 1 or more.
inline bool hasNewAnswers(const std::string& newanswerNums) {
    return !newanswerNums.empty() && Amounts::leadingInteger(newanswerNums) >= 1;
}

}  // namespace QuestionText
