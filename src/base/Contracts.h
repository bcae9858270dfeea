#pragma once
// Contracts: the typed action routes through which one feature asks another for something and
// hears the outcome (see Router.h). The feature that owns the screen registers the route; any
// feature performs it with the parameters and a completion:
//
//   Router::perform(Contracts::kPickContact, Contracts::PickContact{contact_}, sharedSelf(this),
//                   [weak](const std::shared_ptr<ContactModel>& chosen) { ... });
//
// The records handed over (TravellerModel, ContactModel) are in the core.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Router.h"

class ContactModel;
class PCMAccountModel;
class TravellerModel;

namespace Contracts {

using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

// ---- The login and registration sheets (account) ----
// What a successful login hands on: the member record built from the login reply's `data` (as the
// device keeps it).
struct LoggedIn {
    std::shared_ptr<PCMAccountModel> member;
};
// Raises the login sheet over the application's root; the completion runs once, after a
// successful login.
inline constexpr ActionRoute<NoParams, LoggedIn> kLogin{"account/login"};
// Raises the registration sheet; only one is up at a time, a second request shows the one that is
// up. The completion runs after the login that ends a registration or a found password.
struct RegisterSheet {
    std::string status = "0";  // "0" registration, "1" find password
};
inline constexpr ActionRoute<RegisterSheet, LoggedIn> kRegisterSheet{"account/registerSheet"};
// Shows the welcome card of a new member over the application's root; nothing comes back.
struct RegistrationCard {
    std::string number{};  // the registration number
};
inline constexpr ActionRoute<RegistrationCard, NoParams> kRegistrationCard{"account/registrationCard"};
// The prompt that no points payment password is set ("积分支付密码", "去设置"), over the asking
// screen's navigation view; the completion runs when "去设置" is tapped, after the prompt has gone.
inline constexpr ActionRoute<NoParams, NoParams> kSetPasswordWarn{"account/setPasswordWarn"};

// ---- The payment-password keypad (account) ----
// Raises the full-screen keypad over the key window. The digits are checked on the device
// against the kept payment-password digest; the service is never asked.
struct PayPassword {
    unsigned long titleType = 0;  // 0: the points title, 1: the wallet title ("请输入钱包交易密码")
};
struct PayPasswordOutcome {
    enum class Kind {
        Accepted,   // the digits match the digest (the keypad hides itself)
        Wrong,      // a wrong entry with `triesLeft` tries left (the keypad stays, digits cleared)
        Forgotten,  // "找回密码" (the keypad hides itself)
        Closed,     // hidden without an answer: cancelled, or a wrong entry that locked the keypad
    };
    Kind kind = Kind::Closed;
    std::string digits;  // Accepted and Wrong: the six digits entered
    long triesLeft = 0;  // Wrong: 3, 2 or 1
};
inline constexpr ActionRoute<PayPassword, PayPasswordOutcome> kPayPasswordKeypad{"account/payPasswordKeypad"};

// ---- Travellers (common_info) ----
// Pushes the traveller picker ("常用旅客" / "常用入住人") on the asking screen's stack; on "完成" the
// completion gets the ticked travellers in list order (the back button hands nothing back).
struct PickTravellers {
    long travelType = 1;                // 1 flight, 2 hotel
    Travellers selected;                // ticked at first
    long maxSelectedNum = 0;            // hotel: the number of rooms
    bool canSelectChild = false;        // flight: whether children may be chosen
    std::string source;                 // handed to the traveller form when adding
    unsigned long travellerSourceType = 0;
};
inline constexpr ActionRoute<PickTravellers, Travellers> kPickTravellers{"common_info/pickTravellers"};

// Pushes the traveller form: adding (`traveller` none) or editing the record it is given (edited
// in place). The completion hears of each save (on the service; logged out, once the checks pass)
// and delete (on the service).
struct EditTraveller {
    bool isEdit = false;
    bool isOrder = false;                      // opened by a booking (no "删除")
    std::shared_ptr<TravellerModel> traveller;  // none: a new record
    std::string tentCertType;                   // a new traveller's certificate type ("" = "1")
    long travelType = 0;                        // 1 flight, 2 hotel (the add title)
};
struct TravellerOutcome {
    enum class Kind { Saved, Deleted };
    Kind kind = Kind::Saved;
    std::shared_ptr<TravellerModel> traveller;
};
inline constexpr ActionRoute<EditTraveller, TravellerOutcome> kEditTraveller{"common_info/editTraveller"};

// ---- Booking contacts (common_info) ----
// Pushes the contact picker ("联系人") with `chosen` ticked; on "完成" the completion gets the
// chosen contact (the back button hands nothing back).
struct PickContact {
    std::shared_ptr<ContactModel> chosen;  // may be none
};
inline constexpr ActionRoute<PickContact, std::shared_ptr<ContactModel>> kPickContact{"common_info/pickContact"};

// Pushes the contact form: "添加联系人" (`contact` none) or "编辑联系人" of the record it is given
// (edited in place). The completion hears of each save and delete.
struct EditContact {
    std::shared_ptr<ContactModel> contact;  // none: a new contact
};
struct ContactOutcome {
    enum class Kind { Saved, Deleted };
    Kind kind = Kind::Saved;
    std::shared_ptr<ContactModel> contact;
};
inline constexpr ActionRoute<EditContact, ContactOutcome> kEditContact{"common_info/editContact"};
// Posted by the contact form after the service deleted a contact: the contact's id as the
// object (a std::string) and in the user info under "id".
inline constexpr const char* kContactDeletedNotification = "delegateContract";

// ---- Staff flight coupons (points) ----
// Opens the exchange sheet ("选择兑换数量") over the asking screen: `couponCount` coupons still
// available (0 disables "1张", below 2 disables "2张"), `perScore` the points one costs. "立即兑换"
// runs the exchange for the count chosen as the points feature runs every exchange (the balance
// against the cost, the payment password or its prompt, the keypad, then
// "staffWelfare/GenerateCouponTicket"); an exchange the service takes pushes the success screen
// ("兑换成功", Routes::kExchangeSuccess) with the coupons it gave, and then the completion runs.
// `balance`: the asking screen's own points balance text (none: the kept `usertotalscore`).
// `perScoreText`: the cost as the service wrote it, which the sheet shows by its integer value
// (empty: `perScore` is shown); past the ceiling `perScore` is only a mark to compare with.
struct ExchangeCoupons {
    unsigned long couponCount = 0;
    long perScore = 0;
    std::optional<std::string> balance{};
    std::string perScoreText{};
};
inline constexpr ActionRoute<ExchangeCoupons, NoParams> kExchangeCoupons{"points/exchangeCoupons"};

}  // namespace Contracts
