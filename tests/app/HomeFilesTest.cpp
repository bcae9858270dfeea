// Every file the program reads back from its home folder has a budget: one at the budget reads,
// one a byte past it reads as absent (the settings file is a problem to correct, the demo state a
// fresh start, a keychain item missing).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A demo state file that is there but refused (past its budget, damaged, not an object) is set
// aside whole under a name of its own (one more than the highest of the form there) before the
// fresh start is written over it; what was set aside before, a file of the user's named as files
// set aside once were and a folder standing at a name of the form are left as they are. One that
// reads is left where it is.
TEST(HomeFiles, EachRefusedDemoStateIsSetAsideUnderItsOwnName) {
    pf::ScreenDriver driver;
    pf::InputLimits limits = pf::InputLimits::current();
    limits.homeFileBytes = kBudget;
    pf::InputLimits::set(limits);
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const auto aside = [&](int n) { return path + ".rejected-" + std::to_string(n); };
    ASSERT_TRUE(pf::FileManager::writeFile(path + ".rejected", "the user's own file"));
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside(1), "inside"), "a folder's content"));
    const struct {
        const char* name;
        std::string text;
        bool kept;  // read and left where it is
    } files[] = {
        {"within its budget", objectOfSize(R"("member":{"points":"7"})", kBudget), true},
        {"past its budget", objectOfSize(R"("member":{"points":"7"})", kBudget + 1), false},
        {"damaged", R"({"member":{"points":"7")", false},
        {"not an object", R"([{"member":{"points":"7"}}])", false},
        {"damaged again, as before", R"({"member":{"points":"7")", false},
    };
    std::vector<std::string> setAside;  // the refused texts, from aside(2) on
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(pf::FileManager::writeFile(path, file.text));
        demo::State state;
        state.keepIn(path);
        EXPECT_EQ(state.section("member")["points"].toString(), file.kept ? "7" : "");
        if (!file.kept) setAside.push_back(file.text);
        for (size_t i = 0; i < setAside.size(); ++i) EXPECT_EQ(pf::FileManager::readFile(aside(int(i) + 2)), setAside[i]);
        EXPECT_FALSE(pf::FileManager::exists(aside(int(setAside.size()) + 2)));
        state.section("member").set("points", "9");
        EXPECT_TRUE(state.save());
        EXPECT_NE(pf::FileManager::readFile(path).value_or("").find("\"9\""), std::string::npos);
        EXPECT_EQ(pf::FileManager::readFile(path + ".rejected"), "the user's own file");
        EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside(1), "inside")), "a folder's content");
    }
}

// Past State::kMostRejected files set aside, the oldest is removed, with a line naming it; a
// folder of the form is neither counted nor removed.
TEST(HomeFiles, OnlyTheNewestRefusedDemoStatesAreKept) {
    pf::ScreenDriver driver;
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const auto aside = [&](int n) { return path + ".rejected-" + std::to_string(n); };
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside(1), "inside"), "a folder's content"));
    constexpr int kStarts = demo::State::kMostRejected + 2;
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(pf::FileManager::writeFile(path, "damaged, start " + std::to_string(start)));
        testing::internal::CaptureStderr();
        demo::State state;
        state.keepIn(path);
        const std::string printed = testing::internal::GetCapturedStderr();
        const int dropped = start + 2 - demo::State::kMostRejected;  // aside(start + 2) is the newest
        if (dropped >= 2) {
            EXPECT_NE(printed.find("demo-service.json.rejected-" + std::to_string(dropped) + ","), std::string::npos) << printed;
        } else {
            EXPECT_EQ(printed, "");
        }
        for (int n = 2; n <= start + 2; ++n) {
            EXPECT_EQ(pf::FileManager::readFile(aside(n)),
                      n > dropped ? std::optional<std::string>("damaged, start " + std::to_string(n - 2)) : std::nullopt)
                << n;
        }
    }
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside(1), "inside")), "a folder's content");
}

}  // namespace
