// Every file the program reads back from its home folder has a budget: one at the budget reads,
// one a byte past it reads as absent (the settings file is a problem to correct, the demo state a
// fresh start, a keychain item missing).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
#include "support/FileFaults.h"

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

// Past five files set aside, the oldest is removed, with a line naming it; a folder of the form is
// neither counted nor removed.
TEST(HomeFiles, OnlyTheNewestRefusedDemoStatesAreKept) {
    pf::ScreenDriver driver;
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const auto aside = [&](int n) { return path + ".rejected-" + std::to_string(n); };
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside(1), "inside"), "a folder's content"));
    constexpr int kKept = 5;  // the copies kept
    constexpr int kStarts = kKept + 2;
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(pf::FileManager::writeFile(path, "damaged, start " + std::to_string(start)));
        testing::internal::CaptureStderr();
        demo::State state;
        state.keepIn(path);
        const std::string printed = testing::internal::GetCapturedStderr();
        const int dropped = start + 2 - kKept;  // aside(start + 2) is the newest
        if (dropped >= 2) {
            EXPECT_EQ(printed, "qorvane: demo-service.json.rejected-" + std::to_string(dropped) +
                                   ", the oldest demo state set aside, is removed: the 5 newest are kept\n");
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

// The copies the demo state sets aside, as the folder holds them after each start with a damaged
// file: "<n>=<content>" of every regular file of the form, by name.
std::vector<std::string> copiesAside(const std::string& path) {
    const std::string folder = pf::FileManager::deletingLastPathComponent(path);
    const std::string prefix = pf::FileManager::lastPathComponent(path) + ".rejected-";
    std::vector<std::string> out;
    for (const auto& name : pf::FileManager::listDirectory(folder)) {
        const std::string at = pf::FileManager::join(folder, name);
        if (name.rfind(prefix, 0) == 0 && pf::FileManager::isFile(at)) {
            out.push_back(name.substr(prefix.size()) + "=" + pf::FileManager::readFile(at).value_or("?"));
        }
    }
    return out;
}

// A start with a damaged demo state: the state read (and set aside), a change saved; whether the
// change was kept.
bool startDamaged(const std::string& path, const std::string& damage) {
    EXPECT_TRUE(pf::FileManager::writeFile(path, damage));
    demo::State state;
    state.keepIn(path);
    state.section("member").set("points", "9");
    return state.save() && pf::FileManager::readFile(path).value_or("").find("\"9\"") != std::string::npos;
}

// A name of the form that the program did not write is neither counted, moved nor removed: a
// folder, a link (also one to a file), a number with a leading zero, a number of ten digits or more,
// "0", a sign. Numbering passes the names taken and goes on from the highest copy of its own.
TEST(HomeFiles, NamesTheProgramDidNotWriteAreNeverItsOwn) {
    pf::ScreenDriver driver;
    const std::string home = pf::Sandbox::home();
    const std::string path = pf::FileManager::join(home, "demo-service.json");
    const auto aside = [&](const std::string& n) { return path + ".rejected-" + n; };
    const std::string target = pf::FileManager::join(home, "the link's target");
    ASSERT_TRUE(pf::FileManager::writeFile(target, "linked"));
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside("1"), "inside"), "a folder's"));
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside("999999999"), "inside"), "a folder's"));
    ASSERT_EQ(::symlink(target.c_str(), aside("3").c_str()), 0);
    const std::vector<std::string> foreign = {"01", "007", "0", "+8", "1000000000", "99999999999999999999"};
    for (const auto& n : foreign) ASSERT_TRUE(pf::FileManager::writeFile(aside(n), "not the program's " + n));

    const std::vector<std::vector<std::string>> expected = {
        {"2=start 0"},
        {"2=start 0", "4=start 1"},
        {"2=start 0", "4=start 1", "5=start 2"},
        {"2=start 0", "4=start 1", "5=start 2", "6=start 3"},
        {"2=start 0", "4=start 1", "5=start 2", "6=start 3", "7=start 4"},
        {"4=start 1", "5=start 2", "6=start 3", "7=start 4", "8=start 5"},
        {"5=start 2", "6=start 3", "7=start 4", "8=start 5", "9=start 6"},
    };
    for (size_t start = 0; start < expected.size(); ++start) {
        SCOPED_TRACE(start);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(startDamaged(path, "start " + std::to_string(start)));
        testing::internal::GetCapturedStderr();
        std::vector<std::string> copies = copiesAside(path);
        std::erase_if(copies, [&](const std::string& c) {
            return std::any_of(foreign.begin(), foreign.end(), [&](const std::string& n) { return c.rfind(n + "=", 0) == 0; });
        });
        EXPECT_EQ(copies, expected[start]);
    }
    for (const auto& n : foreign) EXPECT_EQ(pf::FileManager::readFile(aside(n)), "not the program's " + n) << n;
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside("1"), "inside")), "a folder's");
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside("999999999"), "inside")), "a folder's");
    EXPECT_FALSE(pf::FileManager::isFile(aside("3"))) << "still a link";
    EXPECT_EQ(pf::FileManager::readFile(aside("3")), "linked");
    EXPECT_EQ(pf::FileManager::readFile(target), "linked");
}

// The numbers of the program's own copies end at nine digits. A copy there (one the program could
// have made) takes the numbering to its end: the copies are numbered again from the lowest free
// numbers, in their order (a name taken passed by), the new one after them, and every start after
// goes on from there; every change is kept, and the five newest copies stay.
TEST(HomeFiles, TheNumberingOfTheCopiesNeverJams) {
    pf::ScreenDriver driver;
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const auto aside = [&](const std::string& n) { return path + ".rejected-" + n; };
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside("1"), "inside"), "a folder's"));
    ASSERT_TRUE(pf::FileManager::writeFile(aside("999999998"), "copy 998"));
    ASSERT_TRUE(pf::FileManager::writeFile(aside("999999999"), "copy 999"));

    const std::vector<std::vector<std::string>> expected = {
        {"2=copy 998", "3=copy 999", "4=start 0"},
        {"2=copy 998", "3=copy 999", "4=start 0", "5=start 1"},
        {"2=copy 998", "3=copy 999", "4=start 0", "5=start 1", "6=start 2"},
        {"3=copy 999", "4=start 0", "5=start 1", "6=start 2", "7=start 3"},
    };
    for (size_t start = 0; start < expected.size(); ++start) {
        SCOPED_TRACE(start);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(startDamaged(path, "start " + std::to_string(start)));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(copiesAside(path), expected[start]);
    }
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside("1"), "inside")), "a folder's");
}

// A refused file that cannot be set aside (the rename refused) is said once, naming it, and is
// never written over: every change is refused, and the file holds what it held. The next start
// sets it aside.
TEST(HomeFiles, ARefusedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    pf::ScreenDriver driver;
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    ASSERT_TRUE(pf::FileManager::writeFile(path, "{damaged"));
    demo::State state;
    testing::internal::CaptureStderr();
    {
        harness::FileFaults faults;
        faults.failRename = true;
        state.keepIn(path);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        state.section("member").set("points", std::to_string(attempt));
        EXPECT_FALSE(state.save());
        EXPECT_EQ(state.section("member")["points"].toString(), "") << "undone";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qorvane: " + path + " cannot be read and cannot be set aside as demo-service.json.rejected-<n> "
              "(Read-only file system): it is left as it is, and the demo service makes no change in this run\n");
    EXPECT_EQ(pf::FileManager::readFile(path), "{damaged");
    EXPECT_EQ(copiesAside(path), std::vector<std::string>{});

    demo::State restarted;
    restarted.keepIn(path);
    EXPECT_EQ(copiesAside(path), std::vector<std::string>{"1={damaged"});
}

// The folder changes between the listing and the set-aside, as another process could change it: a
// name that appears at the number chosen is passed by, never replaced, and a copy swapped for a
// folder is not removed as the oldest (only a file of the member's ever is): it is left whole, and
// said.
TEST(HomeFiles, TheSetAsideNeverReplacesOrRemovesWhatAppearedMeanwhile) {
    pf::ScreenDriver driver;
    const std::string path = pf::FileManager::join(pf::Sandbox::home(), "demo-service.json");
    const auto aside = [&](const std::string& n) { return path + ".rejected-" + n; };
    for (int n = 1; n <= 5; ++n) ASSERT_TRUE(pf::FileManager::writeFile(aside(std::to_string(n)), "copy " + std::to_string(n)));
    ASSERT_TRUE(pf::FileManager::writeFile(path, "{damaged"));
    testing::internal::CaptureStderr();
    {
        harness::FileFaults faults;
        faults.beforeRename = [&](const std::string&, const std::string&) {
            ASSERT_TRUE(pf::FileManager::writeFile(aside("6"), "appeared"));
            ASSERT_EQ(::unlink(aside("1").c_str()), 0);
            ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(aside("1"), "inside"), "a folder's"));
        };
        demo::State state;
        state.keepIn(path);
        EXPECT_FALSE(faults.beforeRename) << "the step ran";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              program_invocation_short_name + std::string(": ") + aside("1") +
                  " is a folder, which the program did not write; it is left as it is\n");
    EXPECT_EQ(copiesAside(path),
              (std::vector<std::string>{"2=copy 2", "3=copy 3", "4=copy 4", "5=copy 5", "6=appeared", "7={damaged"}));
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(aside("1"), "inside")), "a folder's");
}

}  // namespace
