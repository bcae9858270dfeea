#pragma once
// ScoreRecordModel: one points movement of "score/querymemList" (an element of `root`). Its
// amounts are kept as the service wrote them; the row counts `score_amount` by its integer value.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class ScoreRecordModel : public ZqvBaseModel {
    QV_FIELDS(ScoreRecordModel,
              (Text, order_number),
              (Raw, product_name),  // a text; missing or null shows a blank
              (Text, use_type),  // "0" gained, "1" spent
              (AmountText, total_amount),
              (Text, expense_time),  // "yyyy-MM-dd HH:mm:ss"; its first ten characters are the day
              (Text, expiry_data),
              (Text, ht_room_amout),
              (Text, ht_consumption),
              (Text, memb_no),
              (Text, memberId),
              (AmountText, score_amount),  // the points moved
              (AmountText, expense_amount),
              (Text, remark),
              (Text, create_user),
              (Text, product_type),
              (AmountText, remaining_score),
              (Text, score_score),
              (Text, update_time))
};
