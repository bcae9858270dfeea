#pragma once
// TravellerModel: a frequent traveller, the passenger of a flight order or the guest of a hotel
// booking: the name and the certificate the booking needs.
//
// Codes: `certType` "1" 身份证, "2" 护照, "3" 军人证, "4" 回乡证, "5" 台胞证, "6" 港澳通行证,
// "7" 其他 ("8" and "9" come only from the service); `type` "1" adult (12 and over), any
// other value a child; `sex` "0" male, "1" female; `integrity` "" or "1" complete, any other
// value incomplete. Two records are the same traveller when `certType` and `certNo` are equal.
//
// A new record (also one read from a reply, which starts from it) has `type` "1", `memberId`
// the logged-in member's id ("" when nobody is logged in) and "" in every other text; the
// fields from `passengerType` on hold nothing until set. `mealArr` and `mealInfo` are kept as
// the service sent them.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"

class TravellerModel : public ZqvBaseModel {
    QV_FIELDS(TravellerModel,
              (Text, id),
              (Text, memberId),
              (Text, fristName),  // the given name; the service spells the key so
              (Text, lastName),
              (Text, certType),
              (Text, certNo),
              (Text, birthday),  // "yyyy-MM-dd"
              (Text, birthPlace),
              (Text, sex),
              (Text, country),
              (Text, certEndDate),
              (Text, phone),
              (Text, type, "1"),
              (Text, updateDate),
              (Text, userName),
              (Text, birthPlaceName),
              (Text, countryName),
              (Text, source),
              (Text, createDate),
              (Text, integrity),
              (Flag, isSelected, false),
              (Flag, isInsure, false),
              (Raw, mealArr),
              (Text, passengerType),
              (Raw, mealInfo),
              (Text, docIssueLocationName),
              (Text, tktno),
              (Text, segindex),
              (Text, mealcode),
              (Text, mealname))

public:
    static constexpr const char* kAdult = "1";
    static constexpr const char* kChild = "2";
    static constexpr const char* kIdentityCard = "1";

    TravellerModel();

    // `type` is "1"; every other value counts as a child.
    bool isAdult() const { return type == kAdult; }
    // Same `certType` and same `certNo`.
    bool isSameTraveller(const TravellerModel& other) const {
        return certType == other.certType && certNo == other.certNo;
    }
    // Whether the service found the record incomplete (`integrity` neither "" nor "1").
    bool isIncomplete() const { return !integrity.empty() && integrity != "1"; }

    // The record as the fields of a save: every text field up to `integrity` (also when empty),
    // `isSelected` and `isInsure` as "", then the later texts that hold a value and `mealArr` /
    // `mealInfo` (as "") when they hold anything.
    pf::Value formFields() const;
};
