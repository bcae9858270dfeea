#pragma once
// FriendPoints: the points a bound friend earned the member, as the friends screen counts them.
#include <string>

namespace FriendPoints {

// The whole-number part of a points text ("12.7" → 12; text that is no number → 0).
long wholePoints(const std::string& text);

}  // namespace FriendPoints
