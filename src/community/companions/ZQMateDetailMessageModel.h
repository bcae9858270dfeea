#pragma once
// ZQMateDetailMessageModel: a companion post as "tripmate/getMateDetail" returns it (`data`), with
// the viewer's like and application state, the post's likers, applicants and partners and the
// first comments. Every field is stored as sent: no masking, full-size picture addresses.
//   - `favMembers`, `applicants`, `togethers`: the members, one ZQlikeAndBookingModel each;
//   - `comments`: the comments sent with the detail, one ZQCommentMessageModel each;
//   - `favStatus` non-zero: the viewer likes the post; `applyStatus` −1 none, 0 waiting, 1 agreed
//     by the author, 2 refused by the author.
#include "community/companions/ZQCommentMessageModel.h"
#include "community/companions/ZQlikeAndBookingModel.h"
#include "core/ZqvBaseModel.h"

class ZQMateDetailMessageModel : public ZqvBaseModel {
    QV_FIELDS(ZQMateDetailMessageModel,
              (Int, mateId),
              (Text, memberId),       // the author
              (Text, memberName),
              (Text, memberAge),
              (Text, memberHeadUrl),
              (Text, fromCity),
              (Text, toCity),
              (Text, meetAddress),
              (Text, startTime),      // "yyyy-MM-dd HH:mm"
              (Text, backTime),
              (Text, mateType),
              (Int, mateAmount),      // −1: no limit
              (Text, mateConditions), // the wish labels joined by ","
              (Text, feeExplain),
              (Text, tripExplain),
              (Raw, pictures),        // full-size picture addresses
              (RecordList<ZQlikeAndBookingModel>, applicants),
              (RecordList<ZQlikeAndBookingModel>, favMembers),
              (RecordList<ZQlikeAndBookingModel>, togethers),
              (Text, createTime),
              (Int, favStatus),
              (Int, applyStatus),
              (RecordList<ZQCommentMessageModel>, comments),
              (Text, memberMobile),
              (Int, commentAmount))
};
