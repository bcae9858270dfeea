#pragma once
// ZQBookingListModel: one application to a travel-companion post, as its creator sees it in the
// applicant list ("tripmate/listApplicants", each element of `data`.`applicants`). `status`: 0
// waiting for the creator, 1 agreed, 2 refused; `sex` "0" a man.
#include <string>

#include "core/ZqvBaseModel.h"

class ZQBookingListModel : public ZqvBaseModel {
    QV_FIELDS(ZQBookingListModel,
              (Int, applyId),
              (Int, mateId),
              (Text, memberId),
              (Text, name),
              (Text, mobile),
              (Text, headUrl),
              (Text, sex),
              (Int, age),
              (Text, content),
              (Int, status),
              (Text, createTime))
};

// The reply of "tripmate/listApplicants": the post's heading facts and its applications.
class ZQApplicantListModel : public ZqvBaseModel {
    QV_FIELDS(ZQApplicantListModel,
              (Text, startTime),  // "yyyy-MM-dd HH:mm"
              (Text, fromCity),
              (Text, tripExplain),
              (RecordList<ZQBookingListModel>, applicants))
};
