#include "lottery/LotteryCountdown.h"

#include <cmath>
#include <optional>

#include "platform/foundation/DateFormatter.h"

int64_t LotteryCountdown::secondsOf(const std::string& date) {
    const std::optional<double> parsed = pf::DateFormatter::parse(date, kDatePattern);
    return parsed ? int64_t(std::trunc(*parsed)) : 0;
}

std::string LotteryCountdown::fieldText(int64_t value) {
    const std::string digits = (value <= 9 ? " 0" : " ") + std::to_string(value);
    return digits + " ";
}

void LotteryCountdown::split(int64_t seconds, int64_t& hours, int64_t& minutes, int64_t& secs) {
    hours = seconds / 3600;
    const int64_t rest = seconds - hours * 3600;
    minutes = rest / 60;
    secs = rest - minutes * 60;
}

void LotteryCountdown::setBases(const std::string& endDate, const std::string& serverTime,
                                const std::string& beginDate) {
    eDate_ = secondsOf(endDate) + 1;
    nDate_ = secondsOf(serverTime);
    // A begin or a "now" that cannot be read counts as begun.
    const bool readable = pf::DateFormatter::parse(beginDate, kDatePattern) && pf::DateFormatter::parse(serverTime, kDatePattern);
    beginInterval_ = readable ? secondsOf(beginDate) - nDate_ : 0;
}

LotteryCountdown::Tick LotteryCountdown::tick(bool hasEndDate) {
    ++secondCount_;
    Tick shown;
    if (beginInterval_ > 0) {
        dd_ = --beginInterval_;
        shown.remaining = dd_;
        if (beginInterval_ == 0) {
            secondCount_ = 0;
            shown.zero = true;
            shown.reload = true;
            return shown;
        }
    } else {
        dd_ = eDate_ - nDate_ - secondCount_;
        shown.remaining = dd_;
    }
    if (dd_ <= 0) {
        shown.zero = true;
        if (hasEndDate && !iswillEnd_) {
            secondCount_ = 0;
            iswillEnd_ = true;
            shown.reload = true;
        }
    }
    return shown;
}

void LotteryCountdown::addElapsed(double seconds) {
    secondCount_ = int64_t(std::trunc(double(secondCount_) + seconds));
}
