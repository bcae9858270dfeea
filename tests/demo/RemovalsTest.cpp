// What the program removes, and where, as a new user meets it: one table. Each row is a removal the
// program makes (the start's sweeps of the home, the keychain and the sandbox, the user defaults'
// load, the picture cache's trim and 清除缓存's clear, 清除缓存's start pictures, logout's album, a
// keychain item, a demo state set aside beyond five, a stale socket, the companions of a damaged
// database copy), each with a file of the program's at its place. Each column is a link at one
// folder on the way, to a folder of the member's that holds only names the program keeps where the
// link stands (a stale-named temporary of its own writes, a cached picture, a start picture, an
// album picture), so that nothing but the link itself keeps them; one more column links a folder
// of the member's own files (a note, a photo, a file named like a stale temporary). One run of the
// program per column: it starts, the member logs in, clears the cache in the settings and logs out.
// Nothing of the member's goes, whatever the column; the program's own files in its own folders
// still go, and those it finds through the link stay: a link is not entered. Only a keychain item
// and a damaged copy's companions, each by its name, are removed from the folder that truly holds
// them, which the start judged where it lies. The table runs as the test's user and, where that is
// root, again as a user other than root.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/SocketFile.h"

namespace {

namespace fs = std::filesystem;

struct Removed {
    std::string path;  // in the home
    const char* site;  // the removal that takes it
    bool fromWhereItLies = false;  // by its name, from the folder that truly holds it
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void setAge(const fs::path& file, double days) {
    const time_t when = ::time(nullptr) - time_t(days * 24 * 3600);
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// Whether `path` lies under the folder `folder` of the home (both as named, in the home).
bool under(const std::string& path, const std::string& folder) {
    return !folder.empty() && (path == folder || path.rfind(folder + "/", 0) == 0);
}

TEST(Removals, NothingOfTheMembersGoesThroughALinkAndTheProgramsOwnFilesStillGo) {
    pf::ScreenDriver driver;  // a fresh temporary folder of the test's own
    const fs::path base = fs::canonical(pf::Sandbox::home());
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = ".tmp-" + std::to_string(ended) + "-1";
    const std::string oldPicture = "0123456789ABCDEF0123456789ABCDEF", freshPicture = "FEDCBA9876543210FEDCBA9876543210",
                      membersPicture = "ABCDEF0123456789ABCDEF0123456789";
    const std::vector<Removed> removed = {
        {"demo-service.json" + stale, "the home's sweep"},
        {"keychain/pwd.item" + stale, "the keychain's sweep"},
        {"keychain/zhifuPwd.item", "a keychain item, by the login or the logout", true},
        {"sandbox/Documents/notificationarray.plist" + stale, "the sandbox's sweep"},
        {"sandbox/Library/Caches/ResponseCache/0CC175B9C0F1B6A831C399E269772661.txt" + stale, "the sandbox's sweep"},
        {"sandbox/Library/Preferences/defaults.json" + stale, "the user defaults' load"},
        {"sandbox/Library/Caches/ImageCache/" + oldPicture, "the picture cache's trim"},
        {"sandbox/Library/Caches/ImageCache/" + freshPicture, "清除缓存's clear of the picture cache"},
        {"sandbox/Documents/Zqv_StartImages/start.png", "清除缓存's start pictures"},
        {"sandbox/Library/Caches/Album/album.jpg", "logout's album"},
        {"sandbox/Library/Caches/Album", "logout's album, the folder"},
        {"demo-service.json.rejected-1", "a demo state set aside beyond five"},
        {"demo-service.sock", "a stale socket"},
        {"sandbox/Documents/QorvaneGlobal.db-journal", "the companion of a damaged database copy", true},
    };
    const std::string membersStale = ".tmp-" + std::to_string(ended) + "-2";
    const struct {
        const char* what;
        std::string link;  // in the home ("" none)
        std::vector<std::string> members;  // in the member's folder the link leads to
        bool linkGoes = false;  // the folder it stands for is removed: the link goes, as a link
    } columns[] = {
        {"no link", "", {}},
        {"a link at keychain", "keychain", {"isGesture.item" + membersStale}},
        {"a link at sandbox", "sandbox", {"Documents/notificationarray.plist" + membersStale, "Library/Caches/ImageCache/" + membersPicture}},
        {"a link at sandbox/Documents", "sandbox/Documents",
         {"notificationarray.plist" + membersStale, "Zqv_StartImages/start-old.png"}},
        {"a link at sandbox/Documents/Zqv_StartImages", "sandbox/Documents/Zqv_StartImages", {"start-old.png"}},
        {"a link at sandbox/Library", "sandbox/Library",
         {"BackupExclusions.json" + membersStale, "Caches/ResponseCache/92EB5FFEE6AE2FEC3AD71C777531578F.txt" + membersStale}},
        {"a link at sandbox/Library/Caches", "sandbox/Library/Caches",
         {"BgSystemArrayAtLocal.data" + membersStale, "Album/photo.jpg", "ImageCache/" + membersPicture}},
        {"a link at sandbox/Library/Caches/Album", "sandbox/Library/Caches/Album", {"photo.jpg"}, true},
        {"a link at sandbox/Library/Caches/ImageCache", "sandbox/Library/Caches/ImageCache", {membersPicture}},
        {"a link at sandbox/Library/Preferences", "sandbox/Library/Preferences", {"defaults.json" + membersStale}},
        {"a link at sandbox/Documents to the member's own files", "sandbox/Documents", {"notes.txt", "holiday.jpg", "thesis" + stale}},
    };
    const fs::path script = program::writeScript(base / "clear-and-leave.qvs", [] {
        std::vector<std::string> lines = program::readmeSession();
        for (const char* line : {"tap meAccess", "wait 2", "dismiss", "drag up 150", "tap 设置", "wait 2", "tap 清除缓存", "wait 1",
                                 "alert 确定", "wait 2", "tap 安全退出", "wait 1", "alert 确定", "wait 2"}) {
            lines.push_back(line);
        }
        return lines;
    }());
    struct Runner {
        const char* who;
        std::string launcher;  // "" runs the program as the test's user
    };
    std::vector<Runner> runners = {{"the test's user", ""}};
    if (::geteuid() == 0) {
        runners.push_back({"a user other than root", "setpriv --reuid=65534 --regid=65534 --clear-groups"});
        fs::permissions(base, fs::perms::others_exec, fs::perm_options::add);  // that user reaches its folders
        fs::permissions(script, fs::perms::others_read, fs::perm_options::add);
    }
    for (const auto& runner : runners) {
        SCOPED_TRACE(runner.who);
        for (const auto& column : columns) {
            SCOPED_TRACE(column.what);
            const fs::path folder = base / (program::caseName(runner.who) + "-" + program::caseName(column.what));
            const fs::path home = folder / "home", member = folder / "member";
            fs::create_directories(home);
            // The member's folder, and the link to it. A cached picture of theirs is a month old:
            // the trim would take it.
            fs::create_directories(member);
            for (const auto& name : column.members) {
                writeFile(member / name, "the member's " + name);
                if (fs::path(name).filename() == membersPicture) setAge(member / name, 30);
            }
            fs::permissions(member, fs::perms(0755));
            if (!column.link.empty()) {
                fs::create_directories((home / column.link).parent_path());
                fs::create_directory_symlink(member, home / column.link);
            }
            // The program's own files, each where a removal takes it (through the link, where it
            // stands on the way).
            std::vector<Removed> gone, kept;
            for (const auto& r : removed) {
                if (under(column.link, r.path)) continue;  // the link stands for it
                const bool throughTheLink = under(r.path, column.link);
                (throughTheLink && !r.fromWhereItLies ? kept : gone).push_back(r);
                if (r.path == "demo-service.sock") {
                    ASSERT_TRUE(harness::leaveSocketFile(home / r.path)) << home / r.path;
                } else if (r.path != "sandbox/Library/Caches/Album") {
                    writeFile(home / r.path, "the program's");
                }
            }
            setAge(home / "sandbox/Library/Caches/ImageCache" / oldPicture, 30);
            // A damaged demo state beside the five copies set aside before, and a damaged database copy.
            writeFile(home / "demo-service.json", "{");
            for (int n = 1; n <= 5; ++n) writeFile(home / ("demo-service.json.rejected-" + std::to_string(n)), "{");
            writeFile(home / "sandbox/Documents/QorvaneGlobal.db", "damaged");

            if (!runner.launcher.empty()) {
                ASSERT_EQ(::lchown(folder.c_str(), 65534, 65534), 0);
                for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                    ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
                }
            }
            program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'", "", false, "",
                                            runner.launcher);
            EXPECT_EQ(run.status, 0) << run.output;
            for (const auto& name : column.members) {
                EXPECT_EQ(contentOf(member / name), "the member's " + name) << "the member's " << name;
            }
            for (const auto& r : gone) {
                struct stat st {};
                EXPECT_NE(::lstat((home / r.path).c_str(), &st), 0) << r.path << " stays: " << r.site;
            }
            for (const auto& r : kept) {
                const fs::path at = member / fs::path(r.path).lexically_relative(column.link);
                EXPECT_TRUE(fs::exists(at)) << r.path << " went through the link: " << r.site;
            }
            struct stat st {};
            if (!column.link.empty()) {
                EXPECT_EQ(::lstat((home / column.link).c_str(), &st) != 0, column.linkGoes) << "the link";
            }
            for (int n = 2; n <= 6; ++n) {
                EXPECT_TRUE(fs::exists(home / ("demo-service.json.rejected-" + std::to_string(n)))) << n;
            }
        }
    }
}

}  // namespace
