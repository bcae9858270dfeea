#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "ClientFixture.h"
#include "support/EndsAtOnce.h"
#include "core/GlobalUtils+Device.h"
#include "core/PCMNWE.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/Reply.h"

using pf::Value;

namespace {

Value dict(std::initializer_list<std::pair<const std::string, Value>> items) { return Value::makeDict(items); }

const Value kEmptyDict = Value(Value::Dict{});

// A field of a form as it would be sent; nil when absent.
Value formField(const pf::FormFields& form, const std::string& key) {
    for (const auto& [k, v] : form) {
        if (k == key) return v;
    }
    return Value();
}

}  // namespace

// ---- Signature --------------------------------------------------------------------------------

TEST(ZqvNetAPIClientSignature, GoldenVectors) {
    // Keys in case-insensitive order: A, a (equal keys: exact bytes, "A" first), ai.cc, ai.cp,
    // alpha, b, Cc, e, Zeta. Byte order would put "Cc" and "Zeta" first.
    Value fields = dict({{"Zeta", "Z1"},
                         {"alpha", "a1"},
                         {"a", "x"},
                         {"A", "1"},
                         {"ai.cc", "QRVIOSAPP"},
                         {"ai.cp", kTestCredential},
                         {"b", "2"},
                         {"Cc", Value::makeArray({"p", 7, "q"})},  // only string elements are signed
                         {"e", ""},
                         {"sign", "NOT-SIGNED"},
                         {"sid", "NOT-SIGNED"}});
    // md5("1xQRVIOSAPP0123456789ABCDEF0123456789ABCDEFa12pqZ1")
    EXPECT_EQ(ZqvNetAPIClient::signatureOf(fields), "94194BC01D0F8C5CDAD9DF1ECA695BF4");
    // The upload variant signs string values only: md5("1xQRVIOSAPP0123456789ABCDEF0123456789ABCDEFa12Z1").
    EXPECT_EQ(ZqvNetAPIClient::signatureOf(fields, false), "FEF97E504FAC9D4967CB9621A6895B3E");
    // Nothing to sign still has a digest.
    EXPECT_EQ(ZqvNetAPIClient::signatureOf(kEmptyDict), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST_F(ClientTest, SentFormIsSignedAsTheServiceChecksIt) {
    fake.expectSignature();
    fake.reply("member/login", harness::reply("1000"));
    // Mixed-case keys, an array, an empty text, a number (sent and signed as text), a null.
    Outcome out = post("member/login", dict({{"mobile", "13800138000"},
                                             {"Type", "0"},
                                             {"tags", Value::makeArray({"b", "a"})},
                                             {"code", ""},
                                             {"toPage", 3},
                                             {"memo", nullptr}}));
    ASSERT_EQ(out.successes, 1);
    EXPECT_EQ(PCMNWE::resultCode(out.reply), "1000");
    auto request = fake.lastRequest("member/login");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->signatureValid);
    EXPECT_EQ(request->fields["toPage"], Value("3"));
    EXPECT_EQ(request->fields["tags"], Value::makeArray({"b", "a"}));
    EXPECT_EQ(request->fields["sid"], Value(""));
    EXPECT_EQ(request->fields["ai.cp"], Value(kTestCredential));
}

// ---- Envelope ---------------------------------------------------------------------------------

TEST_F(ClientTest, EnvelopeFixedAndDeviceFields) {
    fake.reply("common/x", harness::reply("1000"));
    post("common/x", Value());  // no fields: the envelope alone
    auto request = fake.lastRequest("common/x");
    ASSERT_TRUE(request);
    const Value& f = request->fields;
    EXPECT_EQ(f["ai.cc"], Value("QRVIOSAPP"));
    EXPECT_EQ(f["bi.us"], Value("1"));
    EXPECT_EQ(f["bi.dv"], Value("IOS"));
    EXPECT_EQ(f["bi.ctype"], Value("app"));
    EXPECT_EQ(f["bi.lan"], Value("CN"));
    EXPECT_EQ(f["bi.ov"], Value("9"));
    EXPECT_EQ(f["bi.dm"], Value("6"));
    EXPECT_EQ(f["bi.dn"], Value("iPhone7,2"));
    EXPECT_EQ(f["bi.av"], Value("3.2.0"));
    EXPECT_EQ(f["bi.ctoken"], Value(GlobalUtils::deviceIdentifier()));
    EXPECT_EQ(f["sign"].asString().size(), 32u);
    EXPECT_EQ(f.size(), 17u);  // 15 envelope keys, sign and sid: nothing else
}

TEST_F(ClientTest, EnvelopeScreenModes) {
    struct Case {
        pf::DeviceProfile profile;
        const char* mode;
    } cases[] = {{pf::DeviceProfile::Screen320x480, "4s"},
                 {pf::DeviceProfile::Screen320x568, "5s"},
                 {pf::DeviceProfile::Screen375x667, "6"},
                 {pf::DeviceProfile::Screen414x736, "6p"}};
    for (const auto& c : cases) {
        pf::Device::use(c.profile);
        EXPECT_EQ(ZqvNetAPIClient::envelope()["bi.dm"], Value(c.mode)) << c.mode;
        EXPECT_EQ(formField(ZqvNetAPIClient::signedForm(Value()), "bi.dm"), Value(c.mode)) << c.mode;
    }
}

TEST_F(ClientTest, EnvelopeMemberAndLocationFallbacks) {
    struct Case {
        const char* name;
        Value memberId, latitude, longitude, city;
        bool upload;
        std::string mi;  // "<device>" for the device identifier
        const char *lat, *lng, *cln;
    } cases[] = {
        {"logged out, nothing located", Value(), Value(), Value(), Value(), false, "<device>", "39.9759", "116.332",
         "beijing"},
        {"member and full location", "M1", "31.2", "121.4", "上海", false, "M1", "31.2", "121.4", "上海"},
        {"city missing: all three fall back", "M1", "31.2", "121.4", Value(), false, "M1", "39.9759", "116.332",
         "beijing"},
        {"empty latitude: all three fall back", "M1", "", "121.4", "上海", false, "M1", "39.9759", "116.332",
         "beijing"},
        {"empty member id counts as logged out", "", Value(), Value(), Value(), false, "<device>", "39.9759",
         "116.332", "beijing"},
        {"upload, logged out", Value(), Value(), Value(), Value(), true, "1", "39.9759", "116.332", "beijing"},
        {"upload, member", "M1", Value(), Value(), Value(), true, "M1", "39.9759", "116.332", "beijing"},
    };
    auto& defaults = pf::UserDefaults::standard();
    for (const auto& c : cases) {
        defaults.setObject("usermemberid", c.memberId);
        defaults.setObject("latitude", c.latitude);
        defaults.setObject("longitude", c.longitude);
        defaults.setObject("currentCity", c.city);
        Value e = ZqvNetAPIClient::envelope(c.upload);
        std::string mi = c.mi == "<device>" ? GlobalUtils::deviceIdentifier() : c.mi;
        EXPECT_EQ(e["bi.mi"], Value(mi)) << c.name;
        EXPECT_EQ(e["bi.lat"], Value(c.lat)) << c.name;
        EXPECT_EQ(e["bi.lng"], Value(c.lng)) << c.name;
        EXPECT_EQ(e["bi.cln"], Value(c.cln)) << c.name;
        // What a post sends follows each change too.
        const pf::FormFields form = ZqvNetAPIClient::signedForm(Value(), c.upload);
        EXPECT_EQ(formField(form, "bi.mi"), Value(mi)) << c.name;
        EXPECT_EQ(formField(form, "bi.lat"), Value(c.lat)) << c.name;
        EXPECT_EQ(formField(form, "bi.cln"), Value(c.cln)) << c.name;
    }
}

TEST_F(ClientTest, TheSentEnvelopeFollowsTheCredentialTheSystemAndTheDevice) {
    auto sent = [](const char* key) { return formField(ZqvNetAPIClient::signedForm(Value()), key); };
    EXPECT_EQ(sent("ai.cp"), Value(kTestCredential));
    AppSettings::shared().setClientCredential("ANOTHER");
    EXPECT_EQ(sent("ai.cp"), Value("ANOTHER"));
    pf::Device::current().systemVersion = "12.1";
    EXPECT_EQ(sent("bi.ov"), Value("12"));
    const Value device = sent("bi.ctoken");
    pf::Keychain::useTemporaryDirectory();  // an empty keychain: a new identifier is made and kept
    const Value made = sent("bi.ctoken");
    EXPECT_NE(made, device);
    EXPECT_EQ(made, Value(GlobalUtils::deviceIdentifier()));
    EXPECT_EQ(sent("bi.ctoken"), made);
}

TEST_F(ClientTest, TheFormIsInKeyOrderAndItsSignatureCoversWhatItSends) {
    struct Case {
        const char* name;
        Value fields;
        bool upload;
    } cases[] = {
        {"mixed case and envelope names", dict({{"Zeta", "1"}, {"ai.cc", "FORGED"}, {"Bi.mi", "x"}, {"bI.MI", "y"},
                                                 {"alpha", 2}, {"A", nullptr}, {"sid", "s"}}), false},
        {"arrays and dictionaries", dict({{"tags", Value::makeArray({"b", 1, "a"})}, {"Tags", "t"},
                                          {"info", dict({{"k", "v"}})}, {"none", Value()}}), false},
        {"keys beyond ASCII", dict({{"名字", "张三"}, {"Ärger", "x"}, {"ärger", "y"}, {"z", "z"}}), false},
        {"an upload signs texts only", dict({{"tags", Value::makeArray({"b", "a"})}, {"Name", "n"}}), true},
        {"long keys sharing eight bytes", dict({{"contactMobile", "1"}, {"contactEmail", "2"}, {"CONTACTNAME", "3"},
                                               {"contact", "4"}}), false},
        // Posts of the same keys one after another: other values, one key other or left out, an upload.
        {"the same keys again, other values", dict({{"contactMobile", "5"}, {"contactEmail", "6"},
                                                    {"CONTACTNAME", "7"}, {"contact", "8"}}), false},
        {"as many keys, one of them other", dict({{"contactMobile", "1"}, {"contactEmail", "2"},
                                                  {"CONTACTNAME", "3"}, {"zz", "4"}}), false},
        {"the same keys, one left out", dict({{"contactMobile", "1"}, {"contactEmail", "2"},
                                              {"CONTACTNAME", "3"}, {"zz", nullptr}}), false},
        {"the same keys as an upload", dict({{"contactMobile", "1"}, {"contactEmail", "2"},
                                             {"CONTACTNAME", "3"}}), true},
        // The bytes just outside 'A'..'Z' and 'a'..'z', early and late in short and long keys.
        {"bytes beside the letters", dict({{"k@", "1"}, {"kA", "2"}, {"kZ", "3"}, {"k[", "4"}, {"k`", "5"}, {"ka", "6"},
                                          {"kz", "7"}, {"k{", "8"}, {"longer_key@x", "9"}, {"longer_keyZx", "10"},
                                          {"longer_key[x", "11"}, {"LONGER_KEY", "12"}}), false},
    };
    for (const auto& c : cases) {
        const pf::FormFields form = ZqvNetAPIClient::signedForm(c.fields, c.upload);
        ASSERT_GE(form.size(), 2u) << c.name;
        EXPECT_EQ(form[form.size() - 2].first, "sign") << c.name;
        EXPECT_EQ(form.back().first, "sid") << c.name;
        Value signedFields = Value(Value::Dict{});
        for (size_t i = 0; i + 2 < form.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(form[i - 1].first, form[i].first) << c.name;
            }
            signedFields.set(form[i].first, form[i].second);
        }
        EXPECT_EQ(form[form.size() - 2].second, Value(ZqvNetAPIClient::signatureOf(signedFields, !c.upload))) << c.name;
        // The service's own reading of the signature, and the signature made without the form.
        if (!c.upload) {
            EXPECT_EQ(form[form.size() - 2].second, Value(harness::FakeService::signatureOf(signedFields))) << c.name;
        }
        EXPECT_EQ(form[form.size() - 2].second, Value(ZqvNetAPIClient::postSignature(c.fields, c.upload))) << c.name;
        // Every caller field is there as sent, unless the envelope has the name.
        for (const auto& [key, value] : c.fields.dict()) {
            if (key == "sign" || key == "sid" || value.isNil() || key.starts_with("ai.") || key.starts_with("bi.")) continue;
            EXPECT_FALSE(signedFields[key].isNil()) << c.name << " " << key;
        }
        EXPECT_EQ(signedFields["ai.cc"], Value("QRVIOSAPP")) << c.name;
    }
}

TEST_F(ClientTest, EnvelopeReplacesCallerFieldsOfTheSameName) {
    fake.reply("common/x", harness::reply("1000"));
    post("common/x", dict({{"ai.cc", "FORGED"}, {"sign", "FORGED"}, {"keep", "me"}}));
    auto request = fake.lastRequest("common/x");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields["ai.cc"], Value("QRVIOSAPP"));
    EXPECT_TRUE(request->signatureValid);
    EXPECT_EQ(request->fields["keep"], Value("me"));
}

// ---- Replies ----------------------------------------------------------------------------------

TEST_F(ClientTest, ReplyTable) {
    enum class Script { Json, Raw, Drop };
    struct Case {
        const char* name;
        Script script;
        Value json;
        int status;
        std::string body;
        bool singalPoint;
        // Expected.
        bool success;
        bool payloadIsEmpty;  // else the reply as scripted
        NetError::Kind errorKind;
        int errorStatus;
        std::vector<std::string> notifications;
        bool loginFlagsCleared;
        const char* alert;  // message of the alert "提示", or nullptr
    };
    const Value ok = harness::replyWithData("1000", dict({{"list", Value::makeArray({1, 2})}}), "成功");
    const Value numeric = dict({{"result", dict({{"code", 8000}, {"msg", "x"}})}});
    const Case cases[] = {
        {"1000", Script::Json, ok, 200, "", true, true, false, {}, 0, {}, false, nullptr},
        {"8000 with singalPoint", Script::Json, harness::reply("8000", "", "elsewhere"), 200, "", true, true, true, {}, 0,
         {"singlePointOfLogin"}, true, nullptr},
        {"8000 without singalPoint", Script::Json, harness::reply("8000"), 200, "", false, true, true, {}, 0, {}, false,
         nullptr},
        {"8000 as a number", Script::Json, numeric, 200, "", true, true, true, {}, 0, {"singlePointOfLogin"}, true,
         nullptr},
        {"9998 with singalPoint", Script::Json, harness::reply("9998", "", "expired"), 200, "", true, true, true, {}, 0,
         {"outOfLogin"}, true, nullptr},
        {"9998 without singalPoint", Script::Json, harness::reply("9998"), 200, "", false, true, true, {}, 0, {}, false,
         nullptr},
        {"3005", Script::Json, harness::reply("3005", "", "活动已结束"), 200, "", true, true, true, {}, 0, {}, false,
         "活动已结束"},
        {"another code", Script::Json, harness::reply("1030", "", "reload"), 200, "", true, true, false, {}, 0, {}, false,
         nullptr},
        {"not JSON", Script::Raw, Value(), 200, "<html>busy</html>", true, false, false, NetError::Kind::BadReply,
         200, {}, false, nullptr},
        {"HTTP 500", Script::Raw, Value(), 500, R"({"result":{"code":"1000"}})", true, false, false,
         NetError::Kind::HttpStatus, 500, {}, false, nullptr},
        {"connection dropped", Script::Drop, Value(), 0, "", true, false, false, NetError::Kind::Connection, 0, {},
         false, nullptr},
    };
    std::vector<std::string> posted;
    auto& center = pf::NotificationCenter::defaultCenter();
    for (const char* name : {"singlePointOfLogin", "outOfLogin"}) {
        center.addObserver(&posted, name, [&posted](const pf::Notification& n) { posted.push_back(n.name); });
    }
    auto& defaults = pf::UserDefaults::standard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        defaults.setBool("logintype", true);
        if (c.singalPoint) defaults.setBool("singalPoint", true);
        else defaults.removeObjectForKey("singalPoint");
        switch (c.script) {
        case Script::Json: fake.reply("member/q", c.json); break;
        case Script::Raw: fake.replyRaw("member/q", c.status, c.body); break;
        case Script::Drop: fake.drop("member/q"); break;
        }

        Outcome out = post("member/q", dict({{"k", "v"}}));

        EXPECT_TRUE(out.onMainThread);
        if (c.success) {
            ASSERT_EQ(out.successes, 1);
            EXPECT_EQ(out.failures, 0);
            EXPECT_EQ(out.reply, c.payloadIsEmpty ? kEmptyDict : c.json);
        } else {
            EXPECT_EQ(out.successes, 0);
            ASSERT_EQ(out.failures, 1);
            EXPECT_EQ(out.error.kind, c.errorKind);
            EXPECT_EQ(out.error.status, c.errorStatus);
        }
        EXPECT_EQ(posted, c.notifications);
        EXPECT_EQ(defaults.boolForKey("logintype"), !c.loginFlagsCleared);
        EXPECT_EQ(defaults.boolForKey("singalPoint"), c.singalPoint && !c.loginFlagsCleared);
        if (c.loginFlagsCleared) {
            // Written through: the file says the same after a relaunch.
            defaults.reload();
            EXPECT_FALSE(defaults.boolForKey("singalPoint"));
        }
        auto alert = pf::ShownAlert::front();
        if (c.alert) {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->alertTitle(), "提示");
            EXPECT_EQ(alert->alertMessage(), c.alert);
            EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"确定"});
            EXPECT_TRUE(driver.pressAlertButton("确定"));
            driver.pump(1);
        } else {
            EXPECT_FALSE(alert);
        }
    }
    center.removeObserver(&posted);
}

TEST_F(ClientTest, CallbacksRunLaterOnTheMainLoopAndMayBeMissing) {
    fake.reply("member/q", harness::reply("1000"));
    auto out = std::make_shared<Outcome>();
    auto handler = recordInto(out);
    ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/q", Value(), handler);
    EXPECT_EQ(out->successes + out->failures, 0);  // never from inside the call
    driver.pump(0);
    EXPECT_EQ(out->successes, 1);

    // No callbacks at all: the client still handles what it handles itself.
    fake.reply("member/q", harness::reply("3005", "", "维护中"));
    ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/q", Value(), {});
    fake.drop("member/r");
    ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/r", Value(), {});
    driver.pump(0);
    auto alert = pf::ShownAlert::front();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "维护中");
}

TEST_F(ClientTest, TimeOuts) {
    struct Case {
        const char* name;
        Value writeTime;
        double delay;
        bool success;
        double failsAfter;
    } cases[] = {
        {"no writeTime: 60 s", Value(), 70, false, 60},
        {"empty writeTime: 60 s", "", 70, false, 60},
        {"writeTime: a reply at 70 s still arrives", "2026-01-15", 70, true, 0},
        {"writeTime: 90 s", "2026-01-15", 120, false, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reply("order/save", harness::reply("1000"));
        fake.delay("order/save", c.delay);
        Value fields = dict({{"orderNo", "A1"}});
        if (!c.writeTime.isNil()) fields.set("writeTime", c.writeTime);
        double start = pf::Clock::now();
        Outcome out = post("order/save", fields, c.delay + 5);
        if (c.success) {
            EXPECT_EQ(out.successes, 1);
            EXPECT_EQ(out.failures, 0);
        } else {
            EXPECT_EQ(out.successes, 0);
            ASSERT_EQ(out.failures, 1);
            EXPECT_EQ(out.error.kind, NetError::Kind::Timeout);
            EXPECT_NEAR(out.at - start, c.failsAfter, 0.05);
        }
    }
}

// ---- Addresses --------------------------------------------------------------------------------

TEST(AppSettingsAddress, OnlyHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool permitted;
    } cases[] = {
        {"https://api.example.com/rest/member/login", true},
        {"HTTPS://api.example.com/rest/", true},
        {"http://127.0.0.1:8080/rest/x", true},
        {"http://127.45.3.9/rest/x", true},
        {"http://localhost/rest/x", true},
        {"http://LocalHost:99/rest/x", true},
        {"http://[::1]:8080/rest/x", true},
        {"http://api.example.com/rest/x", false},
        {"http://127.0.0.1.example.com/rest/x", false},
        {"http://127.0.0.1@example.com/rest/x", false},
        {"http://128.0.0.1/rest/x", false},
        {"http://[::2]/rest/x", false},
        {"ftp://127.0.0.1/x", false},
        {"member/login", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AppSettings::isPermittedAddress(c.url), c.permitted) << c.url;
}

TEST_F(ClientTest, PlainHttpToAnotherHostFailsAtOnceUnsent) {
    AppSettings::shared().setOpenBase("");
    auto out = std::make_shared<Outcome>();
    auto handler = recordInto(out);
    ZqvNetAPIClient::postRequestWithUrl("http://open.example.com/api/dflight/order/checkOrderSubtracting",
                                        dict({{"memberId", "M1"}}), handler);
    std::vector<std::shared_ptr<pf::Image>> none;
    ZqvNetAPIClient::postImagesRequestWithUrl("http://open.example.com/dt/uploadPictures", Value(), none, "files",
                                              handler);
    // An unset base gives a bare path, refused the same way.
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().openBase() + "api/x", Value(), handler);
    EXPECT_EQ(out->failures, 0);
    driver.pump(0);
    EXPECT_EQ(out->failures, 3);
    EXPECT_EQ(out->successes, 0);
    EXPECT_EQ(out->error.kind, NetError::Kind::Refused);
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(ClientTest, SettingsComeFromTheHomeFileAndTheEnvironmentWins) {
    pf::FileManager::writeFile(pf::FileManager::join(pf::Sandbox::home(), "settings.json"),
                               R"({"serviceBase":"https://main.example.com/rest/","pointsBase":"https://p.example.com/rest/",
                                   "openBase":"https://open.example.com/","clientCredential":"FILECREDENTIAL",
                                   "placeSearchKey":"STOREKEY","placeSearchKeyInHouse":"INHOUSEKEY"})");
    setenv("QV_POINTS_BASE", "https://env.example.com/rest/", 1);
    setenv("QV_CLIENT_CREDENTIAL", "ENVCREDENTIAL", 1);
    auto& settings = AppSettings::shared();
    settings.load();
    unsetenv("QV_POINTS_BASE");
    unsetenv("QV_CLIENT_CREDENTIAL");
    EXPECT_EQ(settings.mainBase(), "https://main.example.com/rest/");
    EXPECT_EQ(settings.mainHost(), "https://main.example.com/");
    EXPECT_EQ(settings.pointsBase(), "https://env.example.com/rest/");
    EXPECT_EQ(settings.openBase(), "https://open.example.com/");
    EXPECT_EQ(settings.clientCredential(), "ENVCREDENTIAL");
    // The map search key: the bundle identifier (the store build's when unset) only chooses
    // between the two settings.
    EXPECT_EQ(settings.placeSearchKey(), "STOREKEY");
    settings.setBundleIdentifier(AppSettings::kInHouseBundleIdentifier);
    EXPECT_EQ(settings.placeSearchKey(), "INHOUSEKEY");

    // A damaged file gives no settings; a reset reads them again on the next use.
    pf::FileManager::writeFile(pf::FileManager::join(pf::Sandbox::home(), "settings.json"), "{not json");
    settings.reset();
    EXPECT_EQ(AppSettings::shared().mainBase(), "");
    EXPECT_EQ(AppSettings::shared().clientCredential(), "");
}

TEST_F(ClientTest, ASettingsFileThatCannotBeUsedGivesNoSettingsAndSaysWhy) {
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "settings.json");
    struct Case {
        const char* content;  // nullptr: a folder stands where the file should be
        const char* problem;  // part of the problem; "" for none
    } cases[] = {
        {nullptr, "cannot be read"},
        {"{not json", "is not a JSON object"},
        {"[\"https://main.example.com/rest/\"]", "is not a JSON object"},
        {R"({"serviceBase":5,"clientCredential":"C"})", "\"serviceBase\" is not a text"},
        {R"({"serviceBase":"https://m.example.com/rest/","plainHttpBases":"http://pics.example.com/"})",
         "\"plainHttpBases\" is not a list of texts"},
        {R"({"serviceBase":"https://m.example.com/rest/","plainHttpBases":["http://pics.example.com/"]})", ""},
    };
    auto& settings = AppSettings::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(a folder)");
        pf::FileManager::removeItem(path);
        if (c.content) {
            ASSERT_TRUE(pf::FileManager::writeFile(path, c.content));
        } else {
            ASSERT_TRUE(pf::FileManager::createDirectories(path));
        }
        settings.load();
        if (*c.problem) {
            EXPECT_NE(settings.problem().find(c.problem), std::string::npos) << settings.problem();
            EXPECT_EQ(settings.mainBase(), "");  // nothing of a file with a problem is used
            EXPECT_EQ(settings.clientCredential(), "");
        } else {
            EXPECT_EQ(settings.problem(), "");
            EXPECT_EQ(settings.mainBase(), "https://m.example.com/rest/");
            EXPECT_TRUE(AppSettings::isPermittedAddress("http://pics.example.com/a.png"));
        }
    }
    pf::FileManager::removeItem(path);
    settings.load();
    EXPECT_EQ(settings.problem(), "");  // no file is no problem
    EXPECT_FALSE(AppSettings::isPermittedAddress("http://pics.example.com/a.png"));
}

// The settings file names the service that receives the member's login and password: one that
// belongs to another user (planted while the home was open to all) is never read, whether it stands
// at the name or a link there leads to it. The owner that counts is that of the file read. A FIFO
// there is not waited on.
namespace {

struct SettingsFileCase {
    const char* what;
    bool linked;      // settings.json a link to another name
    bool fileTheirs;  // the file read belongs to another user
    bool linkTheirs;  // the link does, when linked
    bool fifo;
    unsigned mode;
    const char* problem;  // after the path; "" when the file is read
};

void checkSettingsFiles(const std::vector<SettingsFileCase>& cases) {
    const std::string home = pf::Sandbox::home();
    const std::string path = pf::FileManager::join(home, "settings.json");
    const std::string elsewhere = pf::FileManager::join(home, "elsewhere.json");
    const uid_t other = 65534;
    auto& settings = AppSettings::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(path.c_str());
        ::unlink(elsewhere.c_str());
        const std::string file = c.linked ? elsewhere : path;
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(file.c_str(), c.mode), 0);
        } else {
            ASSERT_TRUE(pf::FileManager::writeFile(file, R"({"serviceBase":"https://theirs.example.com/rest/"})", c.mode));
        }
        if (c.fileTheirs) {
            ASSERT_EQ(::chown(file.c_str(), other, other), 0);
        }
        if (c.linked) {
            ASSERT_EQ(::symlink(elsewhere.c_str(), path.c_str()), 0);
            if (c.linkTheirs) {
                ASSERT_EQ(::lchown(path.c_str(), other, other), 0);
            }
        }
        // The load has a deadline of its own: a reader that waited at a FIFO for a writer would
        // otherwise hold the test until CTest's limit.
        EXPECT_TRUE(harness::endsAtOnce({path}, [&settings] { settings.load(); })) << "the reader waited at " << path;
        if (*c.problem) {
            EXPECT_EQ(settings.problem(), path + c.problem);
            EXPECT_EQ(settings.mainBase(), "");
        } else {
            EXPECT_EQ(settings.problem(), "");
            EXPECT_EQ(settings.mainBase(), "https://theirs.example.com/rest/");
        }
    }
}

}  // namespace

TEST_F(ClientTest, ASettingsFileIsReadOnlyWhenItIsARegularFileOfTheUsers) {
    checkSettingsFiles({
        {"the user's own file", false, false, false, false, 0600, ""},
        {"a link to the user's own file", true, false, false, false, 0600, ""},
        {"a FIFO", false, false, false, true, 0600, " cannot be read"},
    });
}

TEST_F(ClientTest, ASettingsFileOfAnotherUsersIsNeverRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    checkSettingsFiles({
        {"another user's file", false, true, false, false, 0644, " belongs to another user"},
        {"another user's file no one else may read", false, true, false, false, 0600, " belongs to another user"},
        {"a link to another user's file", true, true, false, false, 0644, " belongs to another user"},
        {"another user's link to the user's file", true, false, true, false, 0600, ""},
    });
}

// A deployment may name bases that are reached over plain http; only addresses under those
// bases pass, and each named base is reported on stderr when the settings are read.
TEST_F(ClientTest, PlainHttpOnlyUnderTheBasesTheSettingsNameAndEachIsReported) {
    const std::string settingsFile = pf::FileManager::join(pf::Sandbox::home(), "settings.json");
    pf::FileManager::writeFile(settingsFile, R"({"serviceBase":"http://main.example.com/rest/",
                                   "openBase":"http://open.example.com/api",
                                   "plainHttpBases":["http://open.example.com/api"]})");
    auto& settings = AppSettings::shared();
    testing::internal::CaptureStderr();
    settings.load();
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("plain http is allowed under http://open.example.com/api"), std::string::npos) << warning;
    EXPECT_EQ(warning.find("main.example.com"), std::string::npos) << warning;
    struct Case {
        const char* url;
        bool permitted;
    } cases[] = {
        {"http://open.example.com/api/dflight/order", true},
        {"http://open.example.com/api?x=1", true},
        {"http://open.example.com/apiary/x", false},
        {"http://open.example.com.evil.org/api/x", false},
        {"http://main.example.com/rest/member/login", false},  // not named
    };
    for (const auto& c : cases) EXPECT_EQ(AppSettings::isPermittedAddress(c.url), c.permitted) << c.url;

    // The environment's list wins over the file's.
    setenv("QV_PLAIN_HTTP_BASES", "http://main.example.com/rest/", 1);
    testing::internal::CaptureStderr();
    settings.load();
    warning = testing::internal::GetCapturedStderr();
    unsetenv("QV_PLAIN_HTTP_BASES");
    EXPECT_NE(warning.find("plain http is allowed under http://main.example.com/rest/"), std::string::npos) << warning;
    EXPECT_TRUE(AppSettings::isPermittedAddress("http://main.example.com/rest/member/login"));
    EXPECT_FALSE(AppSettings::isPermittedAddress("http://open.example.com/api/dflight/order"));
}

// ---- Uploads ----------------------------------------------------------------------------------

namespace {

// A noisy picture: its JPEG at quality 1.0 is far above 0.1 MB.
std::shared_ptr<pf::Image> noisyPicture(int side, unsigned seed) {
    std::vector<unsigned char> rgba(size_t(side) * side * 4);
    unsigned state = seed;
    for (size_t i = 0; i < rgba.size(); ++i) {
        state = state * 1103515245u + 12345u;
        rgba[i] = (i % 4 == 3) ? 255 : static_cast<unsigned char>(state >> 16);
    }
    return pf::Image::fromPixels(side, side, std::move(rgba));
}

}  // namespace

TEST_F(ClientTest, UploadSendsOneCompressedPartPerImage) {
    fake.reply("dt/uploadPictures", harness::replyWithData("1000", Value::makeArray({"a.png", "b.png"}), ""));
    ProgressOverlayPCM::showMessagePCM("加载中...");
    auto big = noisyPicture(400, 1);
    ASSERT_GT(big->jpegData(1.0).size(), 200000u);
    std::vector<std::shared_ptr<pf::Image>> images = {big, noisyPicture(300, 2)};

    auto out = std::make_shared<Outcome>();
    auto handler = recordInto(out);
    ZqvNetAPIClient::postImagesRequestWithUrl(fake.baseUrl() + "dt/uploadPictures",
                                              dict({{"content", "看海"}, {"Tags", Value::makeArray({"x", "y"})}}),
                                              images, "files", handler);
    driver.pump(0);

    ASSERT_EQ(out->successes, 1);
    auto request = fake.lastRequest("dt/uploadPictures");
    ASSERT_TRUE(request);
    ASSERT_EQ(request->parts.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& part = request->parts[i];
        EXPECT_EQ(part.name, "files");
        // The virtual clock reads 2026-01-15 10:00:00 in Shanghai.
        EXPECT_EQ(part.filename, "20260115100000" + std::to_string(i) + ".png");
        EXPECT_EQ(part.contentType, "image/png");
        EXPECT_LT(part.bytes.size(), size_t(0.1 * 1024 * 1024));
        ASSERT_GE(part.bytes.size(), 2u);
        EXPECT_EQ(part.bytes[0], 0xFF);  // JPEG data
        EXPECT_EQ(part.bytes[1], 0xD8);
    }
    const Value& f = request->fields;
    EXPECT_EQ(f["bi.mi"], Value("1"));
    EXPECT_EQ(f["content"], Value("看海"));
    // Signed over the string values only: the array is sent but not signed.
    Value stringsOnly = f;
    stringsOnly.remove("Tags");
    EXPECT_EQ(f["sign"], Value(harness::FakeService::signatureOf(stringsOnly)));
    EXPECT_NE(f["sign"], Value(harness::FakeService::signatureOf(f)));

    // The earlier overlay gave way to the upload's, which stays for the caller to hide.
    EXPECT_TRUE(driver.sees(ZqvNetAPIClient::kUploadBusyText));
    EXPECT_FALSE(driver.sees("加载中..."));
    EXPECT_EQ(driver.findAll(ProgressOverlayPCM::kOverlayId).size(), 1u);
    ProgressOverlayPCM::hideHUDPCM();
    EXPECT_FALSE(driver.sees(ZqvNetAPIClient::kUploadBusyText));
}

TEST_F(ClientTest, UploadHandlesForcedLogoutAndTimesOutAt60Seconds) {
    pf::UserDefaults::standard().setBool("singalPoint", true);
    pf::UserDefaults::standard().setString("usermemberid", "M9");
    std::vector<std::string> posted;
    pf::NotificationCenter::defaultCenter().addObserver(
        &posted, "outOfLogin", [&posted](const pf::Notification& n) { posted.push_back(n.name); });
    fake.reply("dt/uploadPictures", harness::reply("9998"));
    std::vector<std::shared_ptr<pf::Image>> images = {noisyPicture(64, 3)};

    auto out = std::make_shared<Outcome>();
    auto handler = recordInto(out);
    ZqvNetAPIClient::postImagesRequestWithUrl(fake.baseUrl() + "dt/uploadPictures", Value(), images, "files",
                                              handler);
    driver.pump(0);
    ASSERT_EQ(out->successes, 1);
    EXPECT_EQ(out->reply, kEmptyDict);
    EXPECT_EQ(posted, std::vector<std::string>{"outOfLogin"});
    EXPECT_EQ(fake.lastRequest("dt/uploadPictures")->fields["bi.mi"], Value("M9"));
    pf::NotificationCenter::defaultCenter().removeObserver(&posted);

    // Even with a writeTime, an upload waits 60 s.
    fake.delay("dt/uploadPictures", 80);
    auto late = std::make_shared<Outcome>();
    auto lateHandler = recordInto(late);
    double start = pf::Clock::now();
    ZqvNetAPIClient::postImagesRequestWithUrl(fake.baseUrl() + "dt/uploadPictures", dict({{"writeTime", "1"}}),
                                              images, "files", lateHandler);
    driver.pump(85);
    ASSERT_EQ(late->failures, 1);
    EXPECT_EQ(late->error.kind, NetError::Kind::Timeout);
    EXPECT_NEAR(late->at - start, 60, 0.05);
}

// ---- Reply readers ----------------------------------------------------------------------------

TEST(PCMNWEReaders, CodeAndMessage) {
    struct Case {
        Value reply;
        std::optional<std::string> code;
        std::string message;
    } cases[] = {
        {harness::reply("1000", "", "成功"), "1000", "成功"},
        {dict({{"result", dict({{"code", 1000}})}}), "1000", ""},
        {dict({{"result", dict({{"code", nullptr}, {"msg", nullptr}})}}), std::nullopt, ""},
        {dict({{"data", 1}}), std::nullopt, ""},
        {kEmptyDict, std::nullopt, ""},
        {Value::makeArray({1}), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PCMNWE::resultCode(c.reply), c.code) << c.reply.toJson();
        EXPECT_EQ(PCMNWE::message(c.reply), c.message) << c.reply.toJson();
    }
}
