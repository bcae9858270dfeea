#pragma once
// LotteryDetailTexts: the numbers and texts of the draw detail screens, worked out from the draw
// record: the cost of a participation, the member's lucky numbers, the progress, the points still
// to gather, the winner's line, the time-and-count rules text, the styled texts of the rows and
// the join confirmation. Every integer value of a field is read by Amounts::leadingInteger or one
// of its forms.
#include <cstdint>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace LotteryDetailTexts {

// The system font (bold) of `size` plus the screen font step.
pf::Font font(double size);
pf::Font boldFont(double size);

// a ÷ b rounded toward zero; 0 when b is 0.
int64_t quotient(int64_t a, int64_t b);
// The points of one participation of a draw's `onceIntegral`, a cost: its integer value
// (Amounts::requiredValue: "10.555" costs 10, "10abc" 10, "1e3" 1); 0 when that is 0 ("0",
// "0.60", "-10", no text), and such a draw is not joined; past Amounts::kCeiling
// Amounts::kPastCeiling, which no balance pays.
int64_t pointsOfOne(const std::string& onceIntegral);
// What `count` participations at `once` points cost: count × once, held to one past
// Amounts::kCeiling either way (more than any balance); a once past the ceiling counts as one past
// it, so that no count of it is ever affordable.
int64_t joinCost(int64_t count, int64_t once);
// The text of a whole number.
std::string decimal(int64_t value);

// The member holds lucky numbers: `lotteryNo` is a list of at least one.
bool holdsNumbers(const pf::Value& lotteryNo);
// One number: itself; two: both; three or more: the first two and " 查看更多".
std::string numbersSummary(const pf::Value& lotteryNo);

// The participations still open by points, (total − gathered) ÷ once, the points total
// (`integral`) and gathered (`gatherIntegral`) each by its integer value, 0 below zero
// ("1000.555" − "950.555" at 10 is 5). A figure past Amounts::kCeiling on either side leaves
// nothing open (0): points gathered past it have taken every participation, and a total past it
// opens no more than one within it would.
int64_t openByPoints(const std::string& integral, const std::string& gatherIntegral, int64_t once);
// The progress bar's fraction: gathered ÷ total, between 0 and 1, and 0 without a total.
double progress(double gathered, double total);
// The progress of a draw by its points: gathered ÷ total, each by its integer value; points
// gathered past Amounts::kCeiling fill the bar, a total past it counts 0 (no total, no progress).
double pointsProgress(const std::string& gatherIntegral, const std::string& integral);
// The points row: "0" without a total, the total as written without a gathered figure, else
// total − gathered, each by its integer value, 0 below zero ("1000.555" − "950.555" is 50), worked
// out exactly on their digits however many there are (1000 − 100000000000000000000 is
// -99999999999999999000): the row shows what the service's figures give, never a limit's value.
std::string pointsStillToGather(const std::string& integral, const std::string& gatherIntegral);
// "获奖用户:" and the winner's name, or, without one, the masked mobile (" " without a mobile).
std::string winnerLine(const std::string& name, const std::string& mobile);

// The time-and-count draw's rules: the daily draw time is the time of `endDate` ("yyyy-MM-dd
// HH:mm:ss") without its seconds, empty when the date has no time part of three characters or
// more; `count` the most bets of a draw.
std::string rulesText(const std::string& endDate, const std::string& count);
inline constexpr const char* kDailyDrawTag = "【天天开 到点开】";
// The draw's name, its daily-draw tag (the first one) in RGB(253,55,96).
pf::AttributedString taggedTitle(const std::string& name);

// The text with its characters from `from` on in system font 12 + step.
pf::AttributedString smallFrom(const std::string& text, size_t from);
// The text whose first `begin` − 2 characters are in system font 13 + step and whose characters
// from `begin`, as many as `part` has, are in the colour `colour` (0 RGB(76,133,148), 1
// RGB(77,77,77), 2 RGB(253,55,96), 3 RGB(127,240,255), 1000 RGB(163,163,163)).
pf::AttributedString coloured(const std::string& text, const std::string& part, int colour, size_t begin);

// The height of `text` in `font` within `size` (its bounding rectangle, no higher than the size).
double textHeight(const std::string& text, const pf::Font& font, pf::Size size);

// The join confirmation, "此次将消耗您 <points> 积分\n您确定参与吗?".
std::string joinConfirmation(const std::string& points);

}  // namespace LotteryDetailTexts
