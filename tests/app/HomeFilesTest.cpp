// Every file the program reads back from its home folder has a budget: one at the budget reads,
// one a byte past it reads as absent (the settings file is a problem to correct, the demo state a
// fresh start, a keychain item missing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/demo/DemoState.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"

namespace {

constexpr size_t kBudget = 4096;

// A JSON object of exactly `size` bytes: {"<key>":"xxx…"} padded with spaces before its end.
std::string objectOfSize(const std::string& inner, size_t size) {
    std::string text = "{" + inner;
    text += std::string(size - text.size() - 1, ' ');
    return text + "}";
}

TEST(HomeFiles, EachFileReadBackFromTheHomeHasItsBudget) {
    pf::ScreenDriver driver;  // resets the process and makes a fresh home
    pf::InputLimits limits = pf::InputLimits::current();
    limits.homeFileBytes = kBudget;
    pf::InputLimits::set(limits);
    const std::string home = pf::Sandbox::home();

    struct Reader {
        const char* name;
        std::function<void(size_t size)> write;  // the file, `size` bytes long
        std::function<bool()> reads;             // whether what was written was read
    } readers[] = {
        {"settings file",
         [&](size_t size) {
             const std::string path = pf::FileManager::join(home, "settings.json");
             ASSERT_TRUE(pf::FileManager::writeFile(path, objectOfSize(R"("serviceBase":"https://m.example.com/rest/")", size)));
             AppSettings::shared().setSettingsFile(path);
         },
         [] {
             AppSettings::shared().load();
             return AppSettings::shared().problem().empty() && AppSettings::shared().mainBase() == "https://m.example.com/rest/";
         }},
        {"demo state",
         [&](size_t size) {
             ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(home, "demo-service.json"),
                                                    objectOfSize(R"("member":{"points":"7"})", size)));
         },
         [&] {
             demo::State state;
             state.keepIn(pf::FileManager::join(home, "demo-service.json"));
             return state.section("member")["points"].toString() == "7";
         }},
        {"keychain item",
         [&](size_t size) {
             ASSERT_TRUE(pf::Keychain::setString("item", std::string(size, 'k')));
         },
         [] { return pf::Keychain::stringForKey("item").has_value(); }},
    };
    for (const auto& reader : readers) {
        for (size_t size : {kBudget - 1, kBudget, kBudget + 1}) {
            SCOPED_TRACE(std::string(reader.name) + ", " + std::to_string(size) + " bytes");
            reader.write(size);
            EXPECT_EQ(reader.reads(), size <= kBudget);
        }
    }
}

// A demo state file that is there but refused (past its budget, damaged, not an object) is kept
// aside whole, replacing an older one kept aside, before the fresh start is written over it; one
// that reads is left where it is.
TEST(HomeFiles, ARefusedDemoStateIsKeptAsideBeforeAFreshStartReplacesIt) {
    pf::ScreenDriver driver;
    pf::InputLimits limits = pf::InputLimits::current();
    limits.homeFileBytes = kBudget;
    pf::InputLimits::set(limits);
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const std::string aside = path + ".rejected";
    const struct {
        const char* name;
        std::string text;
        bool kept;  // read and left where it is
    } files[] = {
        {"within its budget", objectOfSize(R"("member":{"points":"7"})", kBudget), true},
        {"past its budget", objectOfSize(R"("member":{"points":"7"})", kBudget + 1), false},
        {"damaged", R"({"member":{"points":"7")", false},
        {"not an object", R"([{"member":{"points":"7"}}])", false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(pf::FileManager::writeFile(aside, "an older file kept aside"));
        ASSERT_TRUE(pf::FileManager::writeFile(path, file.text));
        demo::State state;
        state.keepIn(path);
        EXPECT_EQ(state.section("member")["points"].toString(), file.kept ? "7" : "");
        EXPECT_EQ(pf::FileManager::readFile(aside), file.kept ? "an older file kept aside" : file.text);
        state.section("member").set("points", "9");
        state.save();
        EXPECT_NE(pf::FileManager::readFile(path).value_or("").find("\"9\""), std::string::npos);
        EXPECT_EQ(pf::FileManager::readFile(aside), file.kept ? "an older file kept aside" : file.text);
    }
}

}  // namespace
