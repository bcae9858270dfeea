#pragma once
// LotteryDetailsModel: one draw as its detail reply describes it ("stob/searchGameDetail" and
// "scoreGame/searchScoreGameDetail" `data`), whatever its kind. Every field is text (a number in
// the reply becomes its decimal text), dates are "yyyy-MM-dd HH:mm:ss" in the service's clock, and
// the fields marked "revealed" describe the winner, shown only once `status` is "0".
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "lottery/ProductModel.h"

class LotteryDetailsModel : public ZqvBaseModel {
    QV_FIELDS(LotteryDetailsModel,
              (Text, gameName),               // the draw's title (the prize's name)
              (Text, serverTime),             // the service's clock when it replied
              (Text, memberId),               // revealed: the winner's member id
              (Text, id),                     // the draw's identifier
              (Text, gameId),
              (AmountText, integral),         // the draw's total in points (a text or a number only)
              (Raw, detailList),
              (Text, beginDate),              // the start of the draw
              (Text, createDate),
              (Text, endDate),                // the end of the draw
              (Text, openTime),               // revealed: when the winner was drawn
              (Text, gameTotalPersonCout),    // the participations the draw needs in all
              (Text, myParticipationNumber),  // revealed: the winner's participations
              (AmountText, gameSurplusPersonCout),  // the participations still open (a text or a number only)
              (Text, name),                   // revealed: the winner's user name
              (Text, mobile),                 // revealed: the winner's mobile number
              (Text, participationNumber),    // the participations of all members so far
              (Text, status),                 // "0" revealed, any other value running
              (Text, tokenCode),              // the join token, sent back with the next join
              (AmountText, onceIntegral),     // the points of one participation (a text or a number only)
              (Raw, imgList),                 // the prize pictures: objects whose `attachId` is an address
              (Raw, lotteryNo),               // the logged-in member's lucky numbers, one a participation
              (Text, luckyNumbers),           // revealed: the winning number
              (Text, instructions),           // the draw's rules and result formula
              (Text, type),                   // "0" drawn when full, "1" by time, "2" by time and count
              (Text, personNum),              // the members who joined
              (AmountText, gatherIntegral),   // the points gathered so far (a text or a number only)
              (Text, headportrait),           // revealed: the winner's avatar address
              (Text, ipAddress),              // revealed: the winner's location
              (Record<ProductModel>, product),  // the prize
              (Text, isOnlyOnce),             // happy draws: "0" one join a member, "1" no limit
              (Text, isParticipation))        // happy one-join draws: "1" the member has joined
};
