#pragma once
// ZQPartenerListModel: a travel-companion post as the companion lists, the search and the post
// detail's header show it ("tripmate/searchMate", "tripmate/listMyMate", "tripmate/listApplyMate",
// "tripmate/listFavMate", "tripmate/listHisProcessingMate": each element of `data`.`root`;
// "tripmate/getMateDetail": the whole `data`).
//
// Derived readings (the stored value is the field with a trailing underscore):
//   - memberName(): the creator's name as sent (an empty name stays empty); when no name was
//     sent, the mobile number with its 4th to 7th characters replaced by "****"; "" when neither.
//   - mateType(): the activity type, "" when none was sent.
//   - toCity(): "#想去<toCity>#", "" when none was sent.
//   - createTime(): the relative publication time ("刚刚", "%ld分钟前", "%ld小时前", else
//     "yyyy-MM-dd"; "" for a text that cannot be read).
//   - `pictures` holds thumbnail addresses: as the record is filled (or setPictures is called)
//     the final path extension x of every address becomes "_small." + x ("…/a.jpg" →
//     "…/a_small.jpg"); an address without one stays as it is (no dot of the host is touched).
//   - state(): completed when `isComplete` is 1 (over `isCancel`), else cancelled when `isCancel`
//     is not 0, else ongoing.
#include <string>

#include "core/ZqvBaseModel.h"
#include "platform/ui/AttributedString.h"

// A list of picture addresses read into thumbnail addresses (above).
struct ThumbnailAddressList : pf::Value {
    ThumbnailAddressList() = default;
    explicit ThumbnailAddressList(pf::Value value) : pf::Value(std::move(value)) {}
    static const ZqvFieldType qvFieldType;
};

class ZQPartenerListModel : public ZqvBaseModel {
    QV_FIELDS(ZQPartenerListModel,
              (Int, mateId),          // the post's id
              (Text, memberId),       // the author
              (Raw, memberName_),     // the author's name as sent (absent, null or text)
              (Text, memberHeadUrl),
              (Text, memberAge),
              (Text, memberSex),      // "0" male, any other value female
              (Text, memberMobile),
              (Text, fromCity),
              (Raw, toCity_),
              (Text, startTime),      // "yyyy-MM-dd HH:mm"
              (Text, feeExplain),
              (Text, tripExplain),
              (ThumbnailAddressList, pictures),  // the post's photos, thumbnail addresses
              (Int, mateAmount),      // -1: no limit
              (Int, applyAmount),
              (Int, favAmount),
              (Int, commentAmount),
              (Text, createTime_),    // "yyyy-MM-dd HH:mm:ss"
              (Text, mateType_),
              (Int, isCancel),
              (Int, isComplete),
              (Int, isRead),
              (Text, content))
public:
    // The state of a post, as the member's lists number it.
    enum class State { Ongoing = 0, Cancelled = 1, Completed = 2 };

    std::string memberName() const;
    std::string mateType() const { return mateType_; }
    std::string toCity() const;
    std::string createTime() const;
    State state() const;
    // Stores the thumbnail addresses of `addresses` (an array of texts); nothing clears the field.
    void setPictures(const pf::Value& addresses);
    bool hasPictures() const { return pictures.isArray() && !pictures.arr().empty(); }
    // The number of pictures (0 without any).
    size_t pictureCount() const { return hasPictures() ? pictures.arr().size() : 0; }

    // The heading of a post: "#<fromCity> <MM月dd日>求约伴#" of its city and `startTime` (the date
    // part empty when the time does not read as "yyyy-MM-dd HH:mm"), and the whole line, that
    // heading followed by " <tripExplain>".
    static std::string headingTitle(const std::string& fromCity, const std::string& startTime);
    std::string headingTitle() const { return headingTitle(fromCity, startTime); }
    std::string headingText() const { return headingTitle() + " " + tripExplain; }
    // The line as drawn: the heading in RGB(253, 55, 96), a line spacing of 4 and the tail cut
    // over the whole; the rest keeps the label's colour and font.
    static pf::AttributedString attributedHeading(const std::string& title, const std::string& body);
};
