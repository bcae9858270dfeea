#pragma once
// MateForm: what the companion post composer holds and sends: the type (one of ten, or "其它"
// with a type of the member's own), the departure city, the meeting place, the day and the time,
// the head count, the conditions, the description, the fee rule and the photos' addresses.
// "发布约伴" checks it in order (firstFault) and sends it ("tripmate/createMate", toMate).
//
// The day and time: the day starts as the device's today and the time as "00:00", every hour
// and quarter offered. The reference time (the service's clock, else the device's) narrows the
// hours offered today to those six hours after it (seven from minute 45) and picks the first
// with its first quarter; from 18:00 (17:45) the post moves to tomorrow once, with every hour.
// Another day offers 06–23 and "06:00"; a day before the one the post moved to is that day.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "community/companions/PCMNWE+MateCompose.h"

class MateForm {
public:
    static constexpr size_t kOwnTypeLimit = 6;
    static constexpr size_t kExplainLimit = 200;
    static constexpr size_t kMostPhotos = 6;
    // No type chosen.
    static constexpr long kNoType = 1000;

    // The types ("其它" last: the member's own), the conditions and the fee rules offered.
    static const std::vector<std::string>& types();
    static const std::vector<std::string>& conditions();
    static const std::vector<std::string>& fees();

    explicit MateForm(std::string today = "");

    // The first fault in the order checked, as its alert's text: an upload in flight, the type,
    // the member's own type (given, of at most 6 characters: a longer one is cut to 6 as it is
    // refused), the departure city, the day, a head count of 1 or more (a smaller one becomes
    // "1" as it is refused), the description and the fee rule.
    std::optional<std::string> firstFault();
    // The post as "tripmate/createMate" sends it, for `memberId`.
    PCMNWE::NewMate toMate(const std::string& memberId) const;
    bool ownTypeChosen() const { return typeIndex == long(types().size()) - 1; }

    // The day and time. `serviceTime` "yyyy-MM-dd HH:mm:ss"; one that cannot be read changes
    // nothing.
    void takeReferenceTime(const std::string& serviceTime);
    // A day from the calendar ("yyyy-MM-dd"; `today` the device's).
    void chooseDay(const std::string& day, const std::string& today);
    // The time the picker's columns show.
    void pickTime(const std::string& hour, const std::string& minute) { time = hour + ":" + minute; }
    const std::vector<std::string>& hours() const { return hours_; }
    const std::vector<std::string>& minutes() const { return minutes_; }

    long typeIndex = kNoType;
    std::string ownType;
    std::string fromCity;
    std::string meetAddress;
    std::string day;
    std::string time = "00:00";
    std::string headCount;
    std::vector<long> conditionIndexes;
    std::string description;
    std::optional<long> fee;
    std::vector<std::string> pictures;
    int uploadsInFlight = 0;

private:
    std::string firstTimeAfter(const std::string& selected, const std::string& reference);
    void keepHoursAfter(long hour);
    void keepMinutesFrom(long minute);

    std::vector<std::string> hours_;
    std::vector<std::string> minutes_;
    // The reference time's minute ("HH:mm"), once known.
    std::optional<std::string> referenceTime_;
    // The day the post moved to from a late reference time.
    std::optional<std::string> movedDay_;
};
