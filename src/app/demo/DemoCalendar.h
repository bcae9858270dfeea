#pragma once
// The demo's calendar. The fixtures are written as of one moment, kFixtureMoment (the moment the
// tests' clock starts at); the demo runs on the platform clock, and every date the fixtures hold
// moves by the whole days since that moment, so that what was payable, refundable, valid or past
// then is so on the day the demo runs. A birthday does not move; an order number, which carries
// the day the order was made, moves with it.
#include <string>

#include "platform/foundation/Value.h"

namespace demo::calendar {

inline constexpr const char* kFixtureMoment = "2026-01-15 10:00:00";

// The whole days from kFixtureMoment to now (platform clock, device zone), rounded down: a moment
// of the fixtures moves to one as long ago, or up to a day less.
long daysSinceFixtures();
// The seconds from kFixtureMoment to now past those whole days (0 to a day).
double secondsPastWholeDays();

// `text` with each date in it ("yyyy-MM-dd" or "yyyy/MM/dd", not part of a longer number) moved
// by `days`.
std::string movedText(const std::string& text, long days);
// `value` with every date of its texts moved by `days`, but those under a key "birthday".
pf::Value moved(pf::Value value, long days);
// An order number that carries its day of making after its letters ("F" + yyyyMMdd + serial,
// "TH" + yyMMdd + serial) with that day moved by `days`; any other text as it is.
std::string movedNumber(const std::string& number, long days);
// A time "yyyy-MM-dd HH:mm:ss" moved by `seconds`; any other text as it is.
std::string movedTime(const std::string& text, double seconds);

}  // namespace demo::calendar
