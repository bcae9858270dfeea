#pragma once
// CreditPayModel: the card data of one credit-card guarantee, filled by the guarantee form's
// checks and sent with the booking ("rfo.creditCardInfo.<field>").
//   cardNumber          as typed (may hold spaces; sent without)
//   periodDate          the expiry as "yyyy-MM" (sent as its first day, "yyyy-MM-01")
//   certificatesType    the certificate type's name ("身份证", "护照", "军官证")
#include <string>

struct CreditPayModel {
    std::string cardtype;
    std::string cardNumber;
    std::string valiCode;
    std::string masterName;
    std::string masterMobileNumber;
    std::string periodDate;
    std::string certificatesType;
    std::string certificatesNumber;
};
