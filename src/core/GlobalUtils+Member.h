#pragma once
// GlobalUtils: the saved member. These live in the user defaults: the member id under
// "usermemberid"; the member record as a dictionary under "memberinfomation" (as the login
// stored it) and "accountinfomation" (the latest account record, read by the getters); points and
// cash as text under "usertotalscore" and "usertotalamount". "Empty" means missing, "" or the
// null marker. The login-password digest of a stored record goes to the keychain
// (GlobalUtils+Secrets.h); stored records are written without their "pwd".
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace GlobalUtils {

// ---- Keys ----
inline constexpr const char* kMemberIdKey = "usermemberid";
inline constexpr const char* kMemberInfoKey = "memberinfomation";
inline constexpr const char* kAccountInfoKey = "accountinfomation";
inline constexpr const char* kTotalScoreKey = "usertotalscore";
inline constexpr const char* kTotalAmountKey = "usertotalamount";

// ---- The logged-in member ----
// "usermemberid", or "" when it is empty.
std::string getMemberId();
// A member is logged in: "usermemberid" is present, not empty and not null.
bool isUserLogin();
// Fields of the saved account record, "" when empty.
std::string getMobile();
std::string getName();
std::string getSex();
std::string getBirthday();
std::string getAddr();            // "address"
std::string getSingle();          // "isSingle"
std::string getID();              // "idnumber"
std::string getMemberCode();      // "code"
std::string getInvitationCode();  // "invitationCode"
// The account's "email" as stored: nullopt when missing or null ("" stays "").
std::optional<std::string> getEmail();
// The login-password digest, upper case; "" when none is kept.
std::string getPwd();
// "usertotalscore" / "usertotalamount" as text, "" when empty.
std::string getTotalScore();
std::string getTotalAmount();

// ---- Member storage ----
// Stores the member dictionary under "memberinfomation" and "accountinfomation" (its "pwd"
// going to the keychain) and writes the defaults.
void saveMemberInformation(const pf::Value& member);
// Rebuilds the in-memory member (UserSingleton) from "memberinfomation", writing its member id
// to "usermemberid"; an empty record when nothing is stored.
void readMemberInformation();
// Takes the reply's "data" when it is present, not empty and not null, else the dictionary
// itself; normalises it through PCMAccountModel; stores it under "accountinfomation" only,
// writes the defaults and reads the member again (readMemberInformation), so the member id and
// the in-memory member still follow "memberinfomation". A source that is not a dictionary
// leaves everything unchanged.
void saveAccountInformation(const pf::Value& replyOrDictionary);
// "accountinfomation" when it is a non-empty dictionary, else an empty dictionary.
pf::Value readAccountInformation();
// Removes the saved member ("memberinfomation", "usermemberid", "usertotalscore", "avatarUrl",
// "headImage", "accountinfomation", the login-password digest) and empties the in-memory
// member. No service call.
void deleteMemberInformation();

// Logout: removes every member-scoped key (memberScopedKeys(), the member storage above and
// the three secrets) and empties the in-memory member, so that nothing of one member is shown
// to the next. The payment keypad's "time", "frequency" and "countdown" stay.
void removeMemberScopedState();
// The user-default keys removed at logout.
const std::vector<std::string>& memberScopedKeys();

}  // namespace GlobalUtils
