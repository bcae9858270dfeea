#pragma once
// ZQHisMateEndModel: a completed post in another member's participated list
// ("tripmate/listHisCompleteMate": each element of `data`.`root`), with its partners and the
// appraisals it received (dictionaries, read as ZQAssessGetModel by the row).
//
// The participated list hides names: maskedName() gives a valid mobile number "****" over its
// 4th to 7th characters, an empty text "", a one-character text as it is, and any other text its
// first character followed by one "*" for every further character ("张三丰" → "张**").
#include <string>

#include "core/ZqvBaseModel.h"

class ZQHisMateEndModel : public ZqvBaseModel {
    QV_FIELDS(ZQHisMateEndModel,
              (Int, mateId),
              (Text, memberId),
              (Text, creater),    // the creator's name or mobile number
              (Raw, partners),    // the partners' names or mobile numbers
              (Text, startTime),
              (Raw, appraises))   // appraisal dictionaries
public:
    static std::string maskedName(const std::string& text);
    // "发起者：<masked creator>".
    std::string createrLine() const { return "发起者：" + maskedName(creater); }
    // The masked partners joined by single spaces ("" without any).
    std::string partnersText() const;
    size_t appraiseCount() const { return appraises.isArray() ? appraises.arr().size() : 0; }
};
