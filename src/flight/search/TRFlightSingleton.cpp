#include "flight/search/TRFlightSingleton.h"

#include <utility>

#include "core/DateStrings.h"
#include "core/SharedInstance.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"

namespace {

struct DateTexts {
    std::string year, month, day, week;
};

DateTexts textsOfFlightDate(std::optional<double> date) {
    if (!date) return {};
    return {DateStrings::yearString(date), DateStrings::monthString(date), DateStrings::dayString(date),
            DateStrings::KWZWeekString(date)};
}

}  // namespace

std::shared_ptr<TRFlightSingleton> TRFlightSingleton::shareInstance() {
    return sharedInstanceOf<TRFlightSingleton>([] { return new TRFlightSingleton(); });
}

TRFlightSingleton::TRFlightSingleton() {
    const double now = pf::Clock::now();
    setDepartDate(now);
    setReturnDate(pf::Calendar::current().addDays(now, 3));
}

void TRFlightSingleton::setDepartDate(std::optional<double> date) {
    departDate_ = date;
    auto texts = textsOfFlightDate(date);
    departYear_ = std::move(texts.year);
    departMonth_ = std::move(texts.month);
    departDay_ = std::move(texts.day);
    departWeek_ = std::move(texts.week);
}

void TRFlightSingleton::setReturnDate(std::optional<double> date) {
    returnDate_ = date;
    auto texts = textsOfFlightDate(date);
    returnYear_ = std::move(texts.year);
    returnMonth_ = std::move(texts.month);
    returnDay_ = std::move(texts.day);
    returnWeek_ = std::move(texts.week);
}

void TRFlightSingleton::exchangeDepartCityWithArriveCityInfo() {
    std::swap(deparCityCode, arriveCityCode);
    std::swap(departCity, arriveCity);
    std::swap(departAirPortName, returnAirPortName);
    std::swap(departCountryType, arriveCountryType);
}

std::string TRFlightSingleton::departDateString() {
    auto s = shareInstance();
    return s->departYear_ + "-" + s->departMonth_ + "-" + s->departDay_;
}

std::string TRFlightSingleton::returnDateString() {
    auto s = shareInstance();
    return s->returnYear_ + "-" + s->returnMonth_ + "-" + s->returnDay_;
}

bool TRFlightSingleton::isInland() {
    auto s = shareInstance();
    return s->departCountryType != "I" && s->arriveCountryType != "I";
}
