#pragma once
// LotteryCountdown: the arithmetic of the time-and-count draw's countdown, on the times of the
// last detail reply only: the draw's end (`eDate`, its whole seconds since 1970 plus one, which
// makes up for the tick run when the participation row is first drawn), the service's "now"
// (`nDate`) and, while the draw has not begun, the seconds to its begin (`beginInterval`). A
// tick counts one second (`secondCount`) and says what the fields show and whether the detail is
// to be reloaded: once when the begin is reached, and once when the end is reached (only when the
// draw has an end date; `iswillEnd` marks that reload for the life of the screen). The device
// clock is only used to add the seconds a hidden screen was away.
#include <cstdint>
#include <string>

class LotteryCountdown {
public:
    // What a tick shows and asks for.
    struct Tick {
        int64_t remaining = 0;  // the seconds shown
        bool zero = false;      // the fields read " 00 " and the timer stops
        bool reload = false;    // the detail is reloaded quietly
    };

    static constexpr const char* kZeroText = " 00 ";
    static constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

    // The whole seconds since 1970 of a date text in the device's time zone; 0 when it cannot be read.
    static int64_t secondsOf(const std::string& date);
    // A field: " 05 ", " 42 ", " 123 " (one blank on each side, two digits at least).
    static std::string fieldText(int64_t value);
    // Hours, minutes and seconds of `seconds` (integer division toward zero).
    static void split(int64_t seconds, int64_t& hours, int64_t& minutes, int64_t& secs);

    // The bases of a new reply (and the begin interval: the seconds from the service's "now" to
    // the draw's begin).
    void setBases(const std::string& endDate, const std::string& serverTime, const std::string& beginDate);
    // One second. `hasEndDate`: the draw has an end date, so reaching it reloads the detail once.
    Tick tick(bool hasEndDate);
    // Restarts the seconds counted since the bases (each reload does).
    void restart() { secondCount_ = 0; }
    // The seconds a hidden screen was away (truncated toward zero once added).
    void addElapsed(double seconds);

    int64_t secondCount() const { return secondCount_; }
    int64_t beginInterval() const { return beginInterval_; }

private:
    int64_t secondCount_ = 0;
    int64_t beginInterval_ = 0;
    int64_t eDate_ = 0;
    int64_t nDate_ = 0;
    int64_t dd_ = 0;
    bool iswillEnd_ = false;
};
