#include <gtest/gtest.h>

#include "core/CoreArchive.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/GlobalUtils+Device.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/PCMAccountModel.h"
#include "core/UserSingleton.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/TimeZone.h"
#include "platform/foundation/UserDefaults.h"

using pf::Value;

namespace {

class GlobalUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::Sandbox::useTemporaryHome();
        pf::Keychain::useTemporaryDirectory();
        pf::TimeZone::setDeviceZone("Asia/Shanghai");
    }
    void TearDown() override { pf::resetAll(); }

    pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }
    // What the user-defaults file holds on disk.
    std::string defaultsFile() { return pf::FileManager::readFile(defaults().filePath()).value_or(""); }
};

Value member(const std::string& id, const std::string& name, const std::string& pwd) {
    return Value::makeDict({{"memberId", id}, {"name", name}, {"mobile", "13800138000"}, {"pwd", pwd},
                            {"totalScore", 120}, {"email", "a@b.cn"}});
}

}  // namespace

TEST_F(GlobalUtilsTest, LoginStateFromTheSavedMemberId) {
    struct Case {
        Value stored;
        bool loggedIn;
        const char* memberId;
    } cases[] = {{Value(), false, ""}, {"", false, ""}, {"M100", true, "M100"}, {123, true, "123"}};
    for (const auto& c : cases) {
        defaults().setObject("usermemberid", c.stored);
        EXPECT_EQ(GlobalUtils::isUserLogin(), c.loggedIn) << c.stored.toJson();
        EXPECT_EQ(GlobalUtils::getMemberId(), c.memberId) << c.stored.toJson();
    }
    // A null in the stored file (the defaults never write one themselves) reads as nobody.
    ASSERT_TRUE(defaults().synchronize());  // the changes above are on disk before the file is replaced
    pf::FileManager::writeFile(defaults().filePath(), R"({"usermemberid":null})");
    defaults().reload();
    ASSERT_TRUE(defaults().objectForKey("usermemberid").isNull());
    EXPECT_FALSE(GlobalUtils::isUserLogin());
    EXPECT_EQ(GlobalUtils::getMemberId(), "");
}

TEST_F(GlobalUtilsTest, SavedMemberKeepsItsPasswordDigestInTheKeychainOnly) {
    GlobalUtils::saveMemberInformation(member("M1", "小王", "loginDigestAbc"));
    GlobalUtils::readMemberInformation();

    EXPECT_EQ(GlobalUtils::getMemberId(), "M1");
    EXPECT_EQ(GlobalUtils::getName(), "小王");
    EXPECT_EQ(GlobalUtils::getMobile(), "13800138000");
    EXPECT_EQ(GlobalUtils::getPwd(), "LOGINDIGESTABC");
    auto current = UserSingleton::sharedInstance()->member();
    EXPECT_EQ(current->memberId, "M1");
    EXPECT_EQ(current->pwd, "loginDigestAbc");

    // The secrets never reach the plain file, whichever way they were written.
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, "PAYDIGEST");
    CoreArchive::setStr("GESTUREDIGEST", "CoreLockPWDKey");
    EXPECT_TRUE(GlobalUtils::hasSetZhiFuPwd());
    EXPECT_TRUE(GlobalUtils::hasSetShouShiPwd());
    std::string file = defaultsFile();
    EXPECT_NE(file.find("13800138000"), std::string::npos);  // the file is the one written
    for (const char* secret : {"loginDigestAbc", "PAYDIGEST", "GESTUREDIGEST"}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    }
    EXPECT_FALSE(defaults().objectForKey(GlobalUtils::kAccountInfoKey).has("pwd"));

    // A copy left in the plain store by an older write is removed when the secret is set.
    defaults().setString("zhifuPwd", "OLDCOPY");
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, "NEWDIGEST");
    EXPECT_TRUE(defaults().objectForKey("zhifuPwd").isNil());
    EXPECT_EQ(GlobalUtils::secretForKey("zhifuPwd"), "NEWDIGEST");
}

// The account record goes to "accountinfomation" only: the getters read it, while the member id
// and the in-memory member stay those of the login record, also across a restart.
TEST_F(GlobalUtilsTest, SaveAccountInformationStoresTheAccountRecordOnly) {
    struct Case {
        const char* name;
        Value input;
        const char* expectedName;  // nullptr: the saved record is left as it was
    } cases[] = {
        {"reply with data", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})},
                                             {"data", member("M1", "新名字", "d2")}}),
         "新名字"},
        {"data null: the dictionary itself", Value::makeDict({{"data", nullptr}, {"memberId", "M1"}, {"name", "甲"}}),
         "甲"},
        {"data empty: the dictionary itself", Value::makeDict({{"data", ""}, {"memberId", "M1"}, {"name", "乙"}}), "乙"},
        {"a record without a member id", Value::makeDict({{"data", Value(Value::Dict{})}, {"name", "丙"}}), "丙"},
        {"a record of another member", Value::makeDict({{"data", member("M9", "丁", "d9")}}), "丁"},
        {"data a text: not a record", Value::makeDict({{"data", "https://pic/a.png"}}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalUtils::saveMemberInformation(member("M1", "旧名字", "d1"));
        GlobalUtils::readMemberInformation();
        const Value loginRecord = defaults().objectForKey(GlobalUtils::kMemberInfoKey);
        GlobalUtils::saveAccountInformation(c.input);
        EXPECT_EQ(GlobalUtils::getName(), c.expectedName ? c.expectedName : "旧名字");
        EXPECT_EQ(defaults().objectForKey(GlobalUtils::kMemberInfoKey), loginRecord);
        EXPECT_EQ(GlobalUtils::getMemberId(), "M1");
        EXPECT_EQ(UserSingleton::sharedInstance()->member()->memberId, "M1");
        EXPECT_EQ(UserSingleton::sharedInstance()->member()->name, "旧名字");
        // The next start reads the same member, still logged in.
        UserSingleton::sharedInstance()->setMember(nullptr);
        GlobalUtils::readMemberInformation();
        EXPECT_TRUE(GlobalUtils::isUserLogin());
        EXPECT_EQ(UserSingleton::sharedInstance()->member()->memberId, "M1");
    }
    // The record is normalised: values as the record keeps them (a balance as sent), unknown keys gone.
    GlobalUtils::saveAccountInformation(Value::makeDict({{"memberId", 42}, {"bogus", "x"}, {"totalScore", "12.5"}}));
    Value stored = GlobalUtils::readAccountInformation();
    EXPECT_EQ(stored["memberId"], Value("42"));
    EXPECT_EQ(stored["totalScore"], Value("12.5"));
    EXPECT_FALSE(stored.has("bogus"));
}

TEST_F(GlobalUtilsTest, AccountGettersAndEmailAsStored) {
    EXPECT_EQ(GlobalUtils::readAccountInformation(), Value(Value::Dict{}));
    EXPECT_EQ(GlobalUtils::getMobile(), "");
    EXPECT_EQ(GlobalUtils::getPwd(), "");
    EXPECT_EQ(GlobalUtils::getEmail(), std::nullopt);

    GlobalUtils::saveMemberInformation(Value::makeDict({{"memberId", "M1"}, {"sex", "1"}, {"birthday", "1990-01-02"},
                                                        {"address", nullptr}, {"isSingle", "2"}, {"idnumber", "X1"},
                                                        {"code", "C9"}, {"invitationCode", "INV"}, {"email", ""}}));
    EXPECT_EQ(GlobalUtils::getSex(), "1");
    EXPECT_EQ(GlobalUtils::getBirthday(), "1990-01-02");
    EXPECT_EQ(GlobalUtils::getAddr(), "");
    EXPECT_EQ(GlobalUtils::getSingle(), "2");
    EXPECT_EQ(GlobalUtils::getID(), "X1");
    EXPECT_EQ(GlobalUtils::getMemberCode(), "C9");
    EXPECT_EQ(GlobalUtils::getInvitationCode(), "INV");
    EXPECT_EQ(GlobalUtils::getEmail(), "");
    EXPECT_EQ(GlobalUtils::getPwd(), "");

    defaults().setInteger("usertotalscore", 300);
    defaults().setString("usertotalamount", "12.50");
    EXPECT_EQ(GlobalUtils::getTotalScore(), "300");
    EXPECT_EQ(GlobalUtils::getTotalAmount(), "12.50");
}

TEST_F(GlobalUtilsTest, PaymentAndGestureSwitches) {
    struct Case {
        Value stored;
        bool on;
    } cases[] = {{Value(), true}, {"0", true}, {"1", false}, {1, false}, {true, false}, {"", true}};
    for (const auto& c : cases) {
        defaults().setObject("isOnoff", c.stored);
        defaults().setObject("isGesture", c.stored);
        EXPECT_EQ(GlobalUtils::openOrClose(), c.on) << c.stored.toJson();
        EXPECT_EQ(GlobalUtils::gestureOpenOrClose(), c.on) << c.stored.toJson();
    }
    EXPECT_FALSE(GlobalUtils::hasSetZhiFuPwd());
    GlobalUtils::setSecret("zhifuPwd", "");
    EXPECT_FALSE(GlobalUtils::hasSetZhiFuPwd());
    defaults().setString("CoreLockPWDKey", "PLAIN");  // only the keychain counts
    EXPECT_FALSE(GlobalUtils::hasSetShouShiPwd());
}

TEST_F(GlobalUtilsTest, LogoutSweepRemovesEveryMemberKeyAndKeepsTheKeypadCounters) {
    GlobalUtils::saveMemberInformation(member("M1", "小王", "d1"));
    GlobalUtils::readMemberInformation();
    for (const auto& key : GlobalUtils::memberScopedKeys()) {
        if (defaults().objectForKey(key).isNil()) defaults().setString(key, "value of " + key);
    }
    GlobalUtils::setSecret("zhifuPwd", "PAY");
    GlobalUtils::setSecret("CoreLockPWDKey", "GESTURE");
    for (const char* kept : {"time", "frequency", "countdown", "tempMobile", "firstLoad"}) {
        defaults().setString(kept, std::string("kept ") + kept);
    }
    std::string device = GlobalUtils::deviceIdentifier();

    GlobalUtils::removeMemberScopedState();

    for (const auto& key : GlobalUtils::memberScopedKeys()) {
        EXPECT_TRUE(defaults().objectForKey(key).isNil()) << key;
    }
    for (const char* listed : {"usertotalamount", "userName", "avatarUrl", "headImage", "singalPoint", "isOnoff"}) {
        EXPECT_TRUE(defaults().objectForKey(listed).isNil()) << listed;
    }
    for (const char* secret : {"zhifuPwd", "CoreLockPWDKey", "pwd"}) {
        EXPECT_FALSE(GlobalUtils::secretForKey(secret)) << secret;
    }
    EXPECT_FALSE(GlobalUtils::isUserLogin());
    EXPECT_EQ(GlobalUtils::getName(), "");
    EXPECT_EQ(UserSingleton::sharedInstance()->member()->memberId, "");
    for (const char* kept : {"time", "frequency", "countdown", "tempMobile", "firstLoad"}) {
        EXPECT_EQ(defaults().stringForKey(kept), std::string("kept ") + kept) << kept;
    }
    EXPECT_EQ(GlobalUtils::deviceIdentifier(), device);
    // Written through.
    defaults().reload();
    EXPECT_TRUE(defaults().objectForKey("usermemberid").isNil());
    EXPECT_EQ(defaults().stringForKey("time"), "kept time");
}

TEST_F(GlobalUtilsTest, DeleteMemberInformationForgetsTheSavedMember) {
    GlobalUtils::saveMemberInformation(member("M1", "小王", "d1"));
    GlobalUtils::readMemberInformation();
    defaults().setString("usertotalscore", "10");
    defaults().setString("avatarUrl", "https://pic/a.png");
    defaults().setString("headImage", "h");
    GlobalUtils::deleteMemberInformation();
    for (const char* key : {"memberinfomation", "usermemberid", "usertotalscore", "avatarUrl", "headImage",
                            "accountinfomation"}) {
        EXPECT_TRUE(defaults().objectForKey(key).isNil()) << key;
    }
    EXPECT_EQ(GlobalUtils::getPwd(), "");
    EXPECT_EQ(UserSingleton::sharedInstance()->member()->memberId, "");
}

TEST_F(GlobalUtilsTest, DeviceIdentifierIsMadeOnceAndOutlivesTheHome) {
    std::string id = GlobalUtils::deviceIdentifier();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(pf::Keychain::stringForKey("UUIDSTOREKEY"), id);
    pf::Sandbox::wipeHome();
    defaults().reload();
    EXPECT_EQ(GlobalUtils::deviceIdentifier(), id);
}

TEST_F(GlobalUtilsTest, CabinAndCertificateNames) {
    struct Cabin {
        const char* code;
        const char* name;
    } cabins[] = {{"F", "头等舱F"}, {"A", "头等舱A"}, {"F1", "头等舱F1"}, {"Y", "经济舱Y"}, {"C1", "经济舱C1"},
                  {"J", "经济舱J"},  {"f", "经济舱G"},  {"P", "经济舱G"},   {"", "经济舱G"},  {"Y ", "经济舱G"}};
    for (const auto& c : cabins) EXPECT_EQ(GlobalUtils::getCangWeiStrWithCode(c.code), c.name) << c.code;

    struct Cert {
        Value code;
        const char* name;  // certNameWithCertType (for text codes)
        const char* withColon;
    } certs[] = {{"1", "身份证", "身份证:"}, {"2", "护照", "护照:"},         {"6", "港澳通行证", "港澳通行证:"},
                 {"7", "其他", "其他:"},     {"8", "", ""},                  {"01", "", "身份证:"},
                 {" 2", "", "护照:"},        {"3abc", "", "军人证:"},        {"+7", "", "其他:"},
                 {"-1", "", ""},             {"1e1", "", "身份证:"},         {"x1", "", ""},
                 {"", "", ""},               {4, nullptr, "回乡证:"},        {5.0, nullptr, "台胞证:"},
                 {0, nullptr, ""},           {2.5, nullptr, "护照:"},        {8, nullptr, ""},
                 {Value(), nullptr, ""},     {true, nullptr, ""}};
    for (const auto& c : certs) {
        if (c.name) {
            EXPECT_EQ(GlobalUtils::certNameWithCertType(c.code.asString()), c.name) << c.code.toJson();
        }
        EXPECT_EQ(GlobalUtils::getCertTypeWithCode(c.code), c.withColon) << c.code.toJson();
    }

    // The hotel screens name "8" and "9" too, the rest as above.
    const std::pair<const char*, const char*> hotel[] = {{"1", "身份证"}, {"7", "其他"}, {"8", "台湾通行证"},
                                                         {"9", "士兵证"}, {"10", ""},   {"0", ""}, {"", ""}};
    for (const auto& [code, name] : hotel) EXPECT_EQ(GlobalUtils::hotelCertNameWithCertType(code), name) << code;
}

TEST_F(GlobalUtilsTest, FilterSqlStr) {
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        // Real names are not SQL words.
        {"Jordan", false}, {"Forest", false}, {"Richard", false}, {"Mandy", false}, {"Dorothy", false},
        {"张三", false}, {"", false}, {"(x)", false},
        // Whole SQL words, any case.
        {"or", true}, {"OR", true}, {"Select", true}, {"select*", true}, {"x-delete", true}, {"chr", true},
        // Symbol items anywhere.
        {"a b", true}, {"a：b", true}, {"<b>", true}, {"/*", true}, {"a’b", true}, {"a|b", true}, {"a;b", true},
        {"R&D", true}, {"$5", true}, {"50%", true}, {"f()", true}, {"1+1", true}, {"ab0X0Dcd", true},
        {"0x0a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalUtils::filterSqlStr(c.text), c.refused) << c.text;
}

TEST_F(GlobalUtilsTest, DatesInTheDeviceZone) {
    // 2026-01-14 16:30 UTC is already the 15th in Shanghai.
    const double date = 1768408200.0;
    EXPECT_EQ(GlobalUtils::stringWithDate(date), "2026-01-15");
    EXPECT_EQ(GlobalUtils::stringWithDate(std::nullopt), "");
    auto parsed = GlobalUtils::dateWithFormatString("2026-01-15");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, 1768406400.0);  // midnight in Shanghai
    EXPECT_FALSE(GlobalUtils::dateWithFormatString("2026-13-01"));
    EXPECT_FALSE(GlobalUtils::dateWithFormatString("15/01/2026"));
}

TEST_F(GlobalUtilsTest, LookupsFindNothingUntilAFeatureInstallsThem) {
    GlobalUtils::setLookups({});
    EXPECT_EQ(GlobalUtils::getAirportLoaction(), nullptr);
    EXPECT_EQ(GlobalUtils::getAirportNameWithCode("PEK"), "");
    EXPECT_EQ(GlobalUtils::getCityNameWithCityCode("PEK"), std::nullopt);
    EXPECT_EQ(GlobalUtils::locationHotelCity(), nullptr);

    auto record = std::make_shared<PCMAccountModel>();
    GlobalUtils::Lookups lookups;
    lookups.airportLocation = [record] { return record; };
    lookups.airportName = [](const std::string& code) { return code == "PEK" ? "首都国际机场" : ""; };
    lookups.cityName = [](const std::string& code) -> std::optional<std::string> {
        if (code == "PEK") return "北京";
        return std::nullopt;
    };
    GlobalUtils::setLookups(lookups);
    EXPECT_EQ(GlobalUtils::getAirportLoaction(), record);
    EXPECT_EQ(GlobalUtils::getAirportNameWithCode("PEK"), "首都国际机场");
    EXPECT_EQ(GlobalUtils::getCityNameWithCityCode("SHA"), std::nullopt);
    EXPECT_EQ(GlobalUtils::getCityNameWithCityCode("PEK"), "北京");
    GlobalUtils::setLookups({});
}

TEST_F(GlobalUtilsTest, SmallGetters) {
    EXPECT_EQ(GlobalUtils::getAlphabetArray().size(), 26u);
    EXPECT_EQ(GlobalUtils::getAlphabetArray().front(), "A");
    EXPECT_EQ(GlobalUtils::getAlphabetArray().back(), "Z");
    EXPECT_EQ(GlobalUtils::getDeviceSystemVersion(), 9u);
    EXPECT_EQ(GlobalUtils::appVersion(), "3.2.0");
}
