#pragma once
// PersonalCenterHeadModel: a member's public profile, the `data` of a "snsindex/getIndexDetail"
// reply: name, avatar and cover, level, age, sex, relationship status, the counters, the owned
// medals and the photo wall. The member home page shows it; the community screens read the name,
// the avatar and the trends count.
//
// Reading a reply:
//   - `photoList` entries ({photoUrl, photoId}) are rewritten as they are read: an address ending
//     in ".png" has every ".png" become "_small.png", else one ending in ".jpg" every ".jpg"
//     "_small.jpg", else one ending in ".JPG" every ".JPG" "_small.JPG" (the tests are
//     case-sensitive); any other address (".jpeg", "Png") is dropped from its entry, whose
//     `photoId` stays. A reply without the list leaves it absent; the full-size address is the
//     entry's without "_small".
//   - `newsMsgCount` has no key of its own: the home page takes it from the reply's `newMsgCount`.
//
// Derived texts (the stored values stay as sent): sexText() "男" for "0", else "女";
// singleText() "单身" … "保密" for "1" … "6", else ""; ageText() "保密" when empty, else "%@岁";
// levelText() the level read as a whole number modulo 1000 ("1003" → "3", "" → "0");
// dealMobileText() the masked mobile number (core's masking: shorter than seven characters shown
// as it is).
#include <string>

#include "core/ZQMedalMessageModel.h"
#include "core/ZqvBaseModel.h"

// The photo wall's entries read into thumbnail addresses (above).
struct WallPhotoList : pf::Value {
    WallPhotoList() = default;
    explicit WallPhotoList(pf::Value value) : pf::Value(std::move(value)) {}
    static const ZqvFieldType qvFieldType;
    // One entry as the list keeps it: its thumbnail address, or no address (above).
    static pf::Value thumbnailEntry(pf::Value entry);
};

class PersonalCenterHeadModel : public ZqvBaseModel {
    QV_FIELDS(PersonalCenterHeadModel,
              (Text, name),  // the member's display name; may be empty
              (Text, isSingle),
              (Text, age),
              (Text, sex),
              (Text, level),
              (Text, birthday),
              (Text, qq),
              (Text, mobile),
              (Text, email),
              (Text, headImgUrl),     // the avatar's address
              (Text, frontPhotoUrl),  // the cover picture's address
              (Text, signShow),
              (RecordList<ZQMedalMessageModel>, medalList),
              (WallPhotoList, photoList),
              (Text, medalCount),
              (Text, aheadPercent),
              (Text, fansCount),
              (Text, focusCount),
              (Text, qaCount),
              (Text, newsMsgCount),
              (Text, mateCount),
              (Text, dtCount),
              (Text, chatCount),
              (Text, noticeCount),
              (Text, focusState),  // "1": the logged-in member follows this member
              (Text, dealMobile),
              (Text, totalScore),
              (Text, dayScore),
              (Text, upgradeScore),
              (Text, isAdmin),  // "1": an administrator (the verification badge)
              (Text, adminId))
public:
    std::string sexText() const;
    std::string singleText() const;
    std::string ageText() const;
    std::string levelText() const;
    // The masked mobile number, also kept in `dealMobile`.
    std::string dealMobileText();
};
