#pragma once
// RedEnvelopeModel: the one record of the points red envelopes: an envelope of the received or
// sent list, the envelope at the top of the detail, and one claim of an envelope (one WeChat user
// who opened it). Every field is text as the service sends it (numbers read as their decimal
// text; an amount that was neither a text nor a number reads as none); the keys are the
// service's, case included.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class RedEnvelopeModel : public ZqvBaseModel {
    QV_FIELDS(RedEnvelopeModel,
              (Text, memberId),
              (Text, redpt_number),       // the envelope's number
              (AmountText, redpt_amount), // total points of the envelope
              (Text, redpt_count),        // shares the envelope was split into
              (Text, redpt_type),         // envelope class; the forms create "0"
              (Text, type),               // "1" normal (equal shares), "0" lucky (random shares)
              (Text, creation_time),
              (Text, end_time),
              (Text, redpt_status),
              (Text, return_amount),
              (Text, mobile),
              (Text, OpenId),
              (Text, wechat_name),        // the claimer's WeChat name (the sender's on the detail)
              (Text, headurl),            // avatar address
              (AmountText, get_amount),   // points obtained
              (Text, get_time),           // when the claim was made
              (Text, is_present),
              (Text, redpatpool_number),
              (Text, remaining_count),    // shares not claimed (the sent list turns it into claimed)
              (Text, isOptimum),          // 1: the best-luck claim of a lucky envelope
              (Text, getredpkttime),      // how long the claims took, or "该红包已过期"
              (Text, remark),             // the sender's wish
              (AmountText, residueAmount)) // points not claimed yet
};
