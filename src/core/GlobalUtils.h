#pragma once
// GlobalUtils: the saved member and device state, and small look-ups every feature shares.
//
// Storage (user defaults): the member id under "usermemberid"; the member record as a dictionary
// under "memberinfomation" (as the login stored it) and "accountinfomation" (the latest account
// record, read by the getters); points and cash as text under "usertotalscore" and
// "usertotalamount". "Empty" means missing, "" or the null marker.
//
// Secrets: the payment-password digest ("zhifuPwd"), the gesture digest ("CoreLockPWDKey") and the
// login-password digest (the member record's "pwd") are kept in the keychain (a file readable by
// the owner only), never in the user-defaults file. Stored member records are written without
// their "pwd"; the digest goes to the keychain entry "pwd" and comes back through getPwd() and the
// in-memory member. Every feature reads and writes these through secretForKey / setSecret /
// removeSecret (or CoreArchive, which keeps the two digests the same way).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class ZqvBaseModel;

class GlobalUtils {
public:
    // ---- Keys ----
    static constexpr const char* kMemberIdKey = "usermemberid";
    static constexpr const char* kMemberInfoKey = "memberinfomation";
    static constexpr const char* kAccountInfoKey = "accountinfomation";
    static constexpr const char* kTotalScoreKey = "usertotalscore";
    static constexpr const char* kTotalAmountKey = "usertotalamount";
    static constexpr const char* kZhiFuPwdKey = "zhifuPwd";          // secret
    static constexpr const char* kGesturePwdKey = "CoreLockPWDKey";  // secret
    static constexpr const char* kLoginPwdKey = "pwd";               // secret
    static constexpr const char* kDeviceIdKey = "UUIDSTOREKEY";      // keychain

    // ---- The logged-in member ----
    // "usermemberid", or "" when it is empty.
    static std::string getMemberId();
    // A member is logged in: "usermemberid" is present, not empty and not null.
    static bool isUserLogin();
    // Fields of the saved account record, "" when empty.
    static std::string getMobile();
    static std::string getName();
    static std::string getSex();
    static std::string getBirthday();
    static std::string getAddr();            // "address"
    static std::string getSingle();          // "isSingle"
    static std::string getID();              // "idnumber"
    static std::string getMemberCode();      // "code"
    static std::string getInvitationCode();  // "invitationCode"
    // The account's "email" as stored: nullopt when missing or null ("" stays "").
    static std::optional<std::string> getEmail();
    // The login-password digest, upper case; "" when none is kept.
    static std::string getPwd();
    // "usertotalscore" / "usertotalamount" as text, "" when empty.
    static std::string getTotalScore();
    static std::string getTotalAmount();

    // ---- Payment password and gesture lock ----
    // A payment-password digest is kept (non-empty).
    static bool hasSetZhiFuPwd();
    // Password-free payment is off: false exactly when "isOnoff" as text is "1".
    static bool openOrClose();
    // The gesture lock is on: false exactly when "isGesture" as text is "1".
    static bool gestureOpenOrClose();
    // A gesture digest is kept (non-empty).
    static bool hasSetShouShiPwd();

    // ---- Secrets (keychain) ----
    static std::optional<std::string> secretForKey(const std::string& key);
    // Stores the secret and removes any copy of the key from the user defaults.
    static bool setSecret(const std::string& key, const std::string& value);
    static void removeSecret(const std::string& key);

    // ---- Member storage ----
    // Stores the member dictionary under "memberinfomation" and "accountinfomation" (its "pwd"
    // going to the keychain) and writes the defaults.
    static void saveMemberInformation(const pf::Value& member);
    // Rebuilds the in-memory member (UserSingleton) from "memberinfomation", writing its member id
    // to "usermemberid"; an empty record when nothing is stored.
    static void readMemberInformation();
    // Takes the reply's "data" when it is present, not empty and not null, else the dictionary
    // itself; normalises it through PCMAccountModel; stores it under "accountinfomation" (and
    // under "memberinfomation" when that is kept), writes the defaults and makes the record just
    // saved the in-memory member. A source that is not a dictionary leaves everything unchanged.
    static void saveAccountInformation(const pf::Value& replyOrDictionary);
    // "accountinfomation" when it is a non-empty dictionary, else an empty dictionary.
    static pf::Value readAccountInformation();
    // Removes the saved member ("memberinfomation", "usermemberid", "usertotalscore", "avatarUrl",
    // "headImage", "accountinfomation", the login-password digest) and empties the in-memory
    // member. No service call.
    static void deleteMemberInformation();

    // Logout: removes every member-scoped key (memberScopedKeys(), the member storage above and
    // the three secrets) and empties the in-memory member, so that nothing of one member is shown
    // to the next. The payment keypad's "time", "frequency" and "countdown" stay.
    static void removeMemberScopedState();
    // The user-default keys removed at logout.
    static const std::vector<std::string>& memberScopedKeys();

    // ---- Device and application ----
    // The major system version ("9.3" → 9).
    static unsigned getDeviceSystemVersion();
    // The device identifier: made once and kept in the keychain entry "UUIDSTOREKEY", so it
    // outlives a removal of the application.
    static std::string deviceIdentifier();
    static std::string appVersion();

    // ---- Look-ups ----
    // "A" … "Z".
    static std::vector<std::string> getAlphabetArray();
    // Cabin class name of a cabin code: "F", "A", "F1" → "头等舱" + code; C D Y S B H K L M N Q T
    // X U E W R O Z V J C1 → "经济舱" + code; anything else → "经济舱G". Exact, case-sensitive.
    static std::string getCangWeiStrWithCode(const std::string& code);
    // Certificate names of the types "1" … "7": 身份证, 护照, 军人证, 回乡证, 台胞证, 港澳通行证, 其他;
    // "" for anything else.
    static std::string certNameWithCertType(const std::string& type);
    // The same name followed by ":", for "1" … "7" given as text or as a number; "" otherwise.
    static std::string getCertTypeWithCode(const pf::Value& code);
    // Input hygiene of form texts: true (refuse) when the text holds one of the SQL words "and",
    // "exec", "count", "chr", "mid", "master", "or", "truncate", "char", "declare", "join",
    // "insert", "select", "delete" as a whole word (any case), or one of " ", "：", "<", ">", "/*",
    // "*/", "’", "|", ";", "&", "$", "%", "()", "+", "0x0d", "0x0a" anywhere (any case). false for
    // an empty text. Not a defence: nothing in the application builds SQL from text.
    static bool filterSqlStr(const std::string& text);
    // "yyyy-MM-dd" in the device zone; "" for no date.
    static std::string stringWithDate(std::optional<double> date);
    // A "yyyy-MM-dd" text read in the device zone; nullopt when it does not read.
    static std::optional<double> dateWithFormatString(const std::string& text);

    // Look-ups over the archives of the flight and hotel features. Those features install the
    // providers; until they do, the look-ups find nothing. Records come back as their own classes
    // (AirPortApbeanlistModel, HotelCityModel) behind the record base.
    struct Lookups {
        // The airport of the current city (see getAirportLoaction).
        std::function<std::shared_ptr<ZqvBaseModel>()> airportLocation;
        std::function<std::string(const std::string& airportCode)> airportName;
        std::function<std::optional<std::string>(const std::string& airportCode)> cityName;
        std::function<std::shared_ptr<ZqvBaseModel>()> locationHotelCity;
    };
    static void setLookups(Lookups lookups);
    // The airport of the saved current city ("北京" when none), from the airport archive;
    // nullptr while no provider is installed or the archive is missing.
    static std::shared_ptr<ZqvBaseModel> getAirportLoaction();
    // The name of the airport with that code; "" when none.
    static std::string getAirportNameWithCode(const std::string& code);
    // The city of the first airport with that code; nullopt when none.
    static std::optional<std::string> getCityNameWithCityCode(const std::string& code);
    // The hotel city of the located city; nullptr when none.
    static std::shared_ptr<ZqvBaseModel> locationHotelCity();
};
