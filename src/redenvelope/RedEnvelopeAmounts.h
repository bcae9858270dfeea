#pragma once
// RedEnvelopeAmounts: the envelopes' numbers, computed exactly. An amount the member types (yuan
// with up to two decimals, or points) is read by its number value as a whole number of
// hundredths, so totals and their points are exact: one yuan is 500 points, so a total of n cents
// is 5n points. Every integer value (a count typed, a count of shares or pages, a mark, a reply's
// points) is read by Amounts::leadingInteger or one of its forms.
#include <cstdint>
#include <string>

#include "platform/ui/AttributedString.h"

namespace RedEnvelopeAmounts {

inline constexpr int64_t kPointsPerYuan = 500;

// The leading number of a text in hundredths ("1.5" → 150, "2" → 200, "" or "abc" → 0; digits
// past the second decimal are dropped). Large numbers stop growing far above every limit.
int64_t hundredths(const std::string& text);
// The shares of an envelope claimed: the integer value of its count less that of the shares
// remaining (Amounts::leadingInteger: "5" less " 2" is 3), held within a long's limits.
int64_t claimedShares(const std::string& count, const std::string& remaining);
// Whether a page after `page` (0 the first) is listed: `page` is below the integer value of the
// page count less one (Amounts::leadingInteger: " 2" pages after page 0, "2页" too).
bool morePages(long page, const std::string& totalPages);
// A number of hundredths as the shortest exact decimal text (200 → "2", 198 → "1.98", 150 → "1.5").
std::string decimalText(int64_t hundredths);
// More than two characters follow the first ".".
bool hasMoreThanTwoDecimals(const std::string& text);
// The yuan worth of a number of points, with two decimals (999 → "2.00", 3 → "0.01").
std::string yuanOfPoints(int64_t points);
// The text with `replacement` put over `range` (UTF-16 units), as a text field would change.
std::string edited(const std::string& text, size_t location, size_t length, const std::string& replacement);

// The service's points of an envelope as shown: as it wrote them ("10.555", "-10"), "0" when
// there are none.
std::string shownPoints(const std::string& text);
// "%@积分约值%@元" with the points figure at `figureSize`, "积分" and the yuan at `unitSize`, and
// "约值" alone in `noteSize` and grey 102/255; the rest in the label's colour. The yuan are those of
// the points' integer value (Amounts::integerValue: "10.555" is worth 0.02, "-10" 0.00).
pf::AttributedString pointsWorth(const std::string& pointsText, double figureSize, double unitSize, double noteSize);
// "%@元约值%@积分" with the yuan text and "元" at `unitSize`, the points figure at `figureSize`,
// "积分" at `unitSize` and "约值" alone in `noteSize` and grey 102/255.
pf::AttributedString yuanWorth(const std::string& yuanText, int64_t points, double figureSize, double unitSize,
                               double noteSize);

}  // namespace RedEnvelopeAmounts
