#include "CoreRecordsFixture.h"
#include "core/CoreArchive.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"

using pf::Value;

namespace {

std::string defaultsFile() { return pf::FileManager::readFile(pf::UserDefaults::standard().filePath()).value_or(""); }

TEST_F(CoreRecordsTest, CoreArchiveStoresTextsInUserDefaultsAtOnce) {
    CoreArchive::setStr("1", "isGesture");
    EXPECT_EQ(CoreArchive::strForKey("isGesture"), Value("1"));
    pf::UserDefaults::standard().reload();  // a relaunch reads the file
    EXPECT_EQ(CoreArchive::strForKey("isGesture"), Value("1"));

    // Whatever else is stored comes back as stored; a missing key is nil.
    pf::UserDefaults::standard().setInteger("countdown", 60);
    EXPECT_EQ(CoreArchive::strForKey("countdown"), Value(60));
    EXPECT_TRUE(CoreArchive::strForKey("never").isNil());
}

TEST_F(CoreRecordsTest, CoreArchiveKeepsPasswordDigestsOutOfThePlainStore) {
    const std::string digest = "E10ADC3949BA59ABBE56E057F20F883E";
    for (const char* key : {"CoreLockPWDKey", "zhifuPwd"}) {
        SCOPED_TRACE(key);
        pf::UserDefaults::standard().setString(key, "OLDPLAINCOPY");
        CoreArchive::setStr(digest, key);
        EXPECT_EQ(CoreArchive::strForKey(key), Value(digest));
        EXPECT_EQ(pf::Keychain::stringForKey(key), digest);
        EXPECT_TRUE(pf::UserDefaults::standard().objectForKey(key).isNil());
        EXPECT_EQ(defaultsFile().find(key), std::string::npos);

        CoreArchive::removeStrForKey(key);
        EXPECT_TRUE(CoreArchive::strForKey(key).isNil());
    }
}

}  // namespace
