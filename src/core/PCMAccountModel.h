#pragma once
// PCMAccountModel: the logged-in member's profile as the client keeps it. One flat record filled
// from the login, member-summary and profile-update replies; the member storage keeps its
// dictionary form (toDictionary) and rebuilds the record from it. Data only: the texts shown for
// its codes (sex, relationship status, employee flag) belong to the screens that show them.
#include "core/PCMAccountScoreModel.h"
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

// The member's cash account.
class PCMAccountMoneyModel : public ZqvBaseModel {
    QV_FIELDS(PCMAccountMoneyModel,
              (Text, id),
              (Text, memberId),
              (AmountText, bamances))  // cash balance, under the key the service uses
};

class PCMAccountModel : public ZqvBaseModel {
    QV_FIELDS(PCMAccountModel,
              (Text, name),            // nickname
              (Text, idnumber),        // identity-card number
              (Text, memberId),
              (Text, pwd),             // the service's digest of the login password
              (Text, mrgrade),         // member level code
              (Text, birthday),        // "yyyy-MM-dd"
              (Text, mrage),
              (Text, email),
              (Text, mrqq),
              (Text, oidpwd),
              (Text, code),            // member code
              (Text, mobile),          // the login name
              (Text, sex),             // "0" male, "1" female
              (Text, emailChecking),
              (Text, headportrait),    // avatar path as the service sends it
              (Text, memb_no),         // membership number
              (Text, msg),             // employee flag: 1 marks a member of the group's staff
              (Text, type),
              (Text, address),
              (Text, invitationCode),
              (Text, minorMember),
              (Text, mainMember),
              (Text, provinceCode),
              (Text, isSingle),        // relationship status "1" … "6"
              (Text, birthdayYear),
              (Text, birthdayMonth),
              (Text, birthdayDay),
              (Text, isNew),
              (AmountText, totalScore),   // total points, as sent
              (AmountText, totalAmount),  // cash balance, as sent
              (OptInt, contEzyCoupon), // number of vouchers
              (OptInt, count),
              (Text, headImgPath),
              (Record<PCMAccountScoreModel>, accountScore),
              (Record<PCMAccountMoneyModel>, moneyScore),
              (Text, shareCode))
};
