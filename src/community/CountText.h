#pragma once
// A count the community keeps as the service's text (an answer's up-votes, a post's likes and
// comments), stepped by one after the member's own up-vote, like, comment or deletion.
#include <string>

#include "core/Amounts.h"

namespace CountText {

// The integer value of `count` one up (`step` 1) or one down (`step` -1), in decimal: "12" → "13",
// " 12", "+12" and "12人" → "13", "" → "1", "0" → "-1". A count at the largest or smallest long
// stays there instead of running past it.
inline std::string stepped(const std::string& count, long step) {
    return std::to_string(Amounts::clampedSum(Amounts::leadingInteger(count), step));
}

}  // namespace CountText
