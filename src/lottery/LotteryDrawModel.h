#pragma once
// LotteryDrawModel: a draw as the lottery lists send it: a row of the hall, a line of the winners
// ticker, a row of a member's lottery records and a place of a draw's honour roll. Every field is
// text but the prize (`product`); the points keep what was sent (AmountText: a flag or a list is no
// figure); dates are "yyyy-MM-dd HH:mm:ss".
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "lottery/ProductModel.h"

class LotteryDrawModel : public ZqvBaseModel {
    QV_FIELDS(LotteryDrawModel,
              (Text, id),                             // the draw (hall and record rows)
              (Text, gameId),                         // the draw (winners rows)
              (Text, type),                           // the kind of draw: chooses the row and the detail screen
              (Text, gameName),
              (Record<ProductModel>, product),        // the prize; its `goodsPhoto` is the row's picture
              (Text, productId),
              (Text, gameTotalPersonCout),
              (Text, gameSurplusPersonCout),
              (Text, participationNumber),
              (Text, myParticipationNumber),
              (AmountText, integral),                 // the points the draw needs
              (AmountText, gatherIntegral),           // the points gathered so far
              (Text, onceIntegral),
              (Text, personNum),
              (Text, intoIntegral),
              (Text, isOnlyOnce),
              (Text, beginDate),
              (Text, endDate),
              (Text, serverTime),
              (Text, openTime),
              (Text, createDate),                     // a winners row: when the draw was won
              (Text, name),
              (Text, mobile),
              (Text, headportrait),
              (Text, memberId),
              (Text, selectStatus),                   // a revealed record: "0" not won
              (Text, luckyNumbers),
              (Text, zhongJiangParticipationNumber),  // the winner's participations
              (Text, gameDetailsPersonStrtus),        // the honour-roll place, "0" to "4"
              (AmountText, rewardScore),              // the honour-roll place's bonus points
              (Text, inputNumber),                    // the honour-roll member's participations
              (Text, ipAddress))
};
