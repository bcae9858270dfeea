#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "FoundationFixture.h"
#include "platform/foundation/Archive.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "support/FileFaults.h"

using pf::Archive;
using pf::FileManager;
using pf::Keychain;
using pf::Sandbox;
using pf::UserDefaults;
using pf::Value;

namespace {

std::string makeTempDir(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// The home and the keychain folder belong to the test, so that they outlive a simulated relaunch.
class PersistenceTest : public FoundationTest {
protected:
    UserDefaults& defaults = UserDefaults::standard();
    std::string homeDir, keychainDir;
    void SetUp() override {
        FoundationTest::SetUp();
        homeDir = makeTempDir("qv-test-home");
        keychainDir = makeTempDir("qv-test-keychain");
        ASSERT_FALSE(homeDir.empty() || keychainDir.empty());
        Sandbox::setHome(homeDir);
        Keychain::setDirectory(keychainDir);
    }
    // The application is killed and started again: memory is gone, files stay.
    void relaunch() {
        pf::resetAll();
        Sandbox::setHome(homeDir);
        Keychain::setDirectory(keychainDir);
    }
    void TearDown() override {
        FoundationTest::TearDown();
        FileManager::removeItem(homeDir);
        FileManager::removeItem(keychainDir);
    }
};

TEST_F(PersistenceTest, SandboxFoldersAreMadeOnDemandInsideTheHome) {
    std::string temp = Sandbox::useTemporaryHome();
    ASSERT_EQ(Sandbox::home(), temp);
    EXPECT_TRUE(FileManager::listDirectory(temp).empty());
    for (const auto& path : {Sandbox::documentsPath(), Sandbox::cachesPath(), Sandbox::preferencesPath(),
                             Sandbox::tmpPath()}) {
        EXPECT_TRUE(FileManager::isDirectory(path)) << path;
        EXPECT_EQ(path.rfind(temp + "/", 0), 0u) << path;
    }
    EXPECT_EQ(Sandbox::cachesPath(), temp + "/Library/Caches");
    pf::resetAll();
    EXPECT_FALSE(FileManager::exists(temp));  // a temporary home goes with the reset
}

TEST_F(PersistenceTest, UserDefaultsAreWrittenThroughAndReadBackAfterARelaunch) {
    defaults.setObject("token", Value("abc"));
    defaults.setInteger("count", 7);
    defaults.setBool("agreed", true);
    defaults.setObject("history", Value::makeArray({Value("北京"), Value("上海")}));
    defaults.setObject("member", Value::makeDict({{"id", Value(12)}, {"name", Value("张三")}}));
    defaults.setObject("gone", Value("x"));
    defaults.setObject("gone", Value());  // nil removes
    // No synchronize(): every change is already on disk.
    relaunch();
    auto& again = UserDefaults::standard();
    EXPECT_EQ(again.stringForKey("token"), "abc");
    EXPECT_EQ(again.integerForKey("count"), 7);
    EXPECT_TRUE(again.boolForKey("agreed"));
    EXPECT_EQ(again.arrayForKey("history")[1].asString(), "上海");
    EXPECT_EQ(again.dictionaryForKey("member")["name"].asString(), "张三");
    EXPECT_TRUE(again.objectForKey("gone").isNil());
    EXPECT_EQ(again.dictionaryRepresentation().size(), 5u);
}

TEST_F(PersistenceTest, UserDefaultsTypedReadersFollowThePhoneRules) {
    defaults.setObject("s1", Value("1"));
    defaults.setObject("sYes", Value("YES"));
    defaults.setObject("sNo", Value("no"));
    defaults.setObject("s12", Value("12abc"));
    defaults.setObject("n", Value(3.75));
    defaults.setObject("arr", Value::makeArray({Value(1)}));
    struct Case { const char* key; std::optional<std::string> str; int64_t i; bool b; bool isArray; } cases[] = {
        {"s1", "1", 1, true, false},     {"sYes", "YES", 0, true, false}, {"sNo", "no", 0, false, false},
        {"s12", "12abc", 12, true, false}, {"n", "3.75", 3, true, false},  {"arr", std::nullopt, 0, false, true},
        {"missing", std::nullopt, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(defaults.stringForKey(c.key), c.str);
        EXPECT_EQ(defaults.integerForKey(c.key), c.i);
        EXPECT_EQ(defaults.boolForKey(c.key), c.b);
        EXPECT_EQ(defaults.arrayForKey(c.key).isArray(), c.isArray);
        EXPECT_TRUE(defaults.dictionaryForKey(c.key).isNil());
    }
    defaults.registerDefaults(Value::makeDict({{"n", Value(1)}, {"fallback", Value(true)}}));
    EXPECT_TRUE(defaults.boolForKey("fallback"));
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("n"), 3.75);  // a stored value wins over a registered one
}

TEST_F(PersistenceTest, CorruptOrForeignFilesReadAsAbsent) {
    defaults.setString("token", "abc");
    ASSERT_TRUE(defaults.synchronize());  // written; then the file is damaged
    ASSERT_TRUE(FileManager::writeFile(defaults.filePath(), "{\"token\": \"ab"));
    defaults.reload();
    EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
    defaults.setString("after", "ok");  // and the store works again
    defaults.reload();
    EXPECT_EQ(defaults.stringForKey("after"), "ok");

    std::string path = Sandbox::documentsPath() + "/member.archive";
    Value member = Value::makeDict({{"id", Value(12)}, {"tags", Value::makeArray({Value("a"), Value::null()})}});
    ASSERT_TRUE(Archive::write(path, "Member", 2, member));
    relaunch();
    EXPECT_EQ(Archive::read(path, "Member", 2), member);
    EXPECT_EQ(Archive::read(path, "Member", 3), std::nullopt);
    EXPECT_EQ(Archive::read(path, "Order", 2), std::nullopt);
    EXPECT_EQ(Archive::read(path + ".missing", "Member", 2), std::nullopt);
    for (const char* damaged : {"", "garbage", "[1,2]", "{\"archive\":\"Member\",\"version\":2}",
                                "{\"archive\":\"Member\",\"version\":\"2\",\"root\":1}", "{\"archive\":\"Mem"}) {
        ASSERT_TRUE(FileManager::writeFile(path, damaged));
        EXPECT_EQ(Archive::read(path, "Member", 2), std::nullopt) << damaged;
    }
}

// A file the program reads back from its folders (the user defaults, a keychain item, an archive)
// reads as absent when it belongs to another user: nobody but the member writes in the member's
// folders, so such a file was put there by someone else (here by root's hand).
TEST_F(PersistenceTest, AFileReadBackThatAnotherUserOwnsReadsAsAbsent) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    defaults.setString("token", "abc");
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_TRUE(Keychain::setString("zhifuPwd", "DIGEST"));
    const std::string archive = Sandbox::documentsPath() + "/member.archive";
    ASSERT_TRUE(Archive::write(archive, "Member", 2, Value(12)));
    const struct {
        const char* what;
        std::string file;
        std::function<bool()> read;  // whether it reads as there
    } files[] = {
        {"the user defaults", defaults.filePath(), [&] { return defaults.stringForKey("token") == "abc"; }},
        {"a keychain item", keychainDir + "/" + Keychain::fileNameForKey("zhifuPwd"),
         [] { return Keychain::stringForKey("zhifuPwd") == "DIGEST"; }},
        {"an archive", archive, [&] { return Archive::read(archive, "Member", 2) == Value(12); }},
    };
    for (const auto& file : files) {
        for (const uid_t owner : {uid_t(0), uid_t(65534)}) {
            SCOPED_TRACE(std::string(file.what) + ", owned by " + std::to_string(owner));
            ASSERT_EQ(::chown(file.file.c_str(), owner, owner), 0);
            relaunch();
            EXPECT_EQ(file.read(), owner == 0);
        }
    }
}

TEST_F(PersistenceTest, AtomicWriteLeavesNoTemporaryFilesAndReplacesTheOldContent) {
    std::string dir = Sandbox::documentsPath() + "/deep/er";
    ASSERT_TRUE(FileManager::writeFile(dir + "/a.txt", "first"));
    ASSERT_TRUE(FileManager::writeFile(dir + "/a.txt", "second"));
    EXPECT_EQ(FileManager::readFile(dir + "/a.txt"), "second");
    EXPECT_EQ(FileManager::listDirectory(dir), std::vector<std::string>{"a.txt"});
    EXPECT_FALSE(FileManager::writeFile(dir, "a folder is not overwritten"));
}

// The rename is the point of no return of an atomic write: once it is done the name holds the new
// content, and a folder sync refused after it says so (NotSynced) without calling the content
// unwritten; a rename refused leaves the old content and no temporary file.
TEST_F(PersistenceTest, AWriteSaysWhatTheNameHoldsWhenAStepIsRefused) {
    const std::string dir = Sandbox::documentsPath();
    const std::string file = dir + "/state.json";
    ASSERT_EQ(FileManager::write(file, "old"), FileManager::Written::Synced);
    {
        harness::FileFaults faults;
        faults.failFolderSync = true;
        EXPECT_EQ(FileManager::write(file, "new"), FileManager::Written::NotSynced);
        EXPECT_EQ(faults.refusedFolderSyncs, 1);
        EXPECT_EQ(FileManager::readFile(file), "new");
        EXPECT_FALSE(FileManager::writeFile(file, "newer")) << "only a synced write is a writeFile";
        EXPECT_EQ(FileManager::readFile(file), "newer") << "yet the name holds it";
    }
    {
        harness::FileFaults faults;
        faults.failRename = true;
        EXPECT_EQ(FileManager::write(file, "lost"), FileManager::Written::Not);
        EXPECT_EQ(errno, EROFS);
        EXPECT_EQ(FileManager::readFile(file), "newer");
        EXPECT_EQ(FileManager::listDirectory(dir), std::vector<std::string>{"state.json"});
    }
    EXPECT_EQ(FileManager::write(file, "last"), FileManager::Written::Synced);
    EXPECT_EQ(FileManager::readFile(file), "last");
}

// A move never replaces a name: not one there when it starts, nor one that appears just before the
// rename (another process's); nothing moves and errno says EEXIST. Where the file system has no
// rename that refuses a taken name, the move is a second name (a link, which refuses a taken one)
// and the first one removed, and holds the same: nothing written over, and one name left in the
// end, the new one, or the first alone when it cannot be removed (errno says why).
TEST_F(PersistenceTest, AMoveNeverReplacesANameAndLeavesOne) {
    for (const bool byLink : {false, true}) {
        SCOPED_TRACE(byLink ? "a link and an unlink" : "a rename");
        const std::string dir = FileManager::join(Sandbox::documentsPath(), byLink ? "by-link" : "by-rename");
        const auto at = [&](const char* name) { return FileManager::join(dir, name); };
        const auto names = [](const std::string& path) {
            struct stat st {};
            return ::lstat(path.c_str(), &st) == 0 ? int(st.st_nlink) : 0;
        };
        ASSERT_TRUE(FileManager::writeFile(at("from"), "moved"));
        ASSERT_TRUE(FileManager::writeFile(at("taken"), "was there"));
        ASSERT_TRUE(FileManager::writeFile(at("folder/inside"), "a folder's"));
        harness::FileFaults faults;
        faults.noRenameat2 = byLink;
        for (const char* to : {"taken", "folder"}) {
            SCOPED_TRACE(to);
            errno = 0;
            EXPECT_FALSE(FileManager::moveItem(at("from"), at(to)));
            EXPECT_EQ(errno, EEXIST);
        }
        faults.beforeRename = [](const std::string&, const std::string& to) {
            ASSERT_TRUE(FileManager::writeFile(to, "appeared"));
        };
        errno = 0;
        EXPECT_FALSE(FileManager::moveItem(at("from"), at("free")));
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(FileManager::readFile(at("from")), "moved");
        EXPECT_EQ(FileManager::readFile(at("taken")), "was there");
        EXPECT_EQ(FileManager::readFile(at("free")), "appeared");
        EXPECT_EQ(FileManager::readFile(at("folder/inside")), "a folder's");
        if (byLink) {
            faults.refuseUnlinkOf = at("from");
            errno = 0;
            EXPECT_FALSE(FileManager::moveItem(at("from"), at("kept")));
            EXPECT_EQ(errno, EACCES);
            EXPECT_FALSE(FileManager::exists(at("kept"))) << "the second name goes again";
            EXPECT_EQ(names(at("from")), 1);
            faults.refuseUnlinkOf.clear();
        }
        EXPECT_TRUE(FileManager::moveItem(at("from"), at("elsewhere/moved")));
        EXPECT_EQ(FileManager::readFile(at("elsewhere/moved")), "moved");
        EXPECT_EQ(names(at("elsewhere/moved")), 1);
        EXPECT_FALSE(FileManager::exists(at("from")));
        EXPECT_EQ(FileManager::listDirectory(dir), (std::vector<std::string>{"elsewhere", "folder", "free", "taken"}));
    }
}

TEST_F(PersistenceTest, CopyRemoveAndFolderSize) {
    std::string src = Sandbox::documentsPath() + "/src";
    ASSERT_TRUE(FileManager::writeFile(src + "/one", std::string(100, 'x')));
    ASSERT_TRUE(FileManager::writeFile(src + "/sub/two", std::string(23, 'y')));
    EXPECT_EQ(FileManager::folderSize(src), 123u);
    std::string dst = Sandbox::cachesPath() + "/copy";
    EXPECT_TRUE(FileManager::copyItem(src, dst));
    EXPECT_EQ(FileManager::readFile(dst + "/sub/two"), std::string(23, 'y'));
    EXPECT_FALSE(FileManager::copyItem(src, dst));  // the destination exists
    EXPECT_FALSE(FileManager::copyItem(src + "/nothing", dst + "2"));
    EXPECT_EQ(FileManager::folderSize(Sandbox::home()), 246u);
    EXPECT_TRUE(FileManager::removeItem(dst));
    EXPECT_FALSE(FileManager::exists(dst));
    EXPECT_TRUE(FileManager::removeItem(dst));  // nothing there is success
    EXPECT_EQ(FileManager::listDirectory(src), (std::vector<std::string>{"one", "sub"}));
}

TEST_F(PersistenceTest, KeychainSurvivesWipingTheHomeAndKeepsItsFilesPrivate) {
    defaults.setString("token", "abc");
    ASSERT_TRUE(Keychain::setString("account", "13812345678"));
    ASSERT_TRUE(Keychain::setString("account", "13900000000"));  // replaces
    Sandbox::wipeHome();
    EXPECT_TRUE(FileManager::listDirectory(Sandbox::home()).empty());
    EXPECT_EQ(defaults.stringForKey("token"), std::nullopt);  // the store follows the wipe
    relaunch();
    EXPECT_EQ(Keychain::stringForKey("account"), "13900000000");

    struct stat st {};
    ASSERT_EQ(::stat((keychainDir + "/" + Keychain::fileNameForKey("account")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(keychainDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_TRUE(Keychain::removeItemForKey("account"));
    EXPECT_EQ(Keychain::stringForKey("account"), std::nullopt);
}

// Removing an item removes only a file the keychain wrote: a folder at the item's name (holding
// files) is left whole and said, and a keychain folder that is there keeps its mode when an item is
// written.
TEST_F(PersistenceTest, KeychainRemovesOnlyItsOwnItemFiles) {
    const std::string folder = keychainDir + "/" + Keychain::fileNameForKey("CoreLockPWDKey");
    ASSERT_TRUE(FileManager::writeFile(folder + "/kept", "the member's"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Keychain::removeItemForKey("CoreLockPWDKey"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), program_invocation_short_name + std::string(": ") + folder +
                                                          " is a folder, which the program did not write; it is left as it is\n");
    EXPECT_EQ(FileManager::readFile(folder + "/kept"), "the member's");
    ASSERT_EQ(::chmod(keychainDir.c_str(), 0750), 0);
    ASSERT_TRUE(Keychain::setString("account", "13900000000"));
    struct stat st {};
    ASSERT_EQ(::stat(keychainDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u) << "a folder that is there keeps its mode";
}

TEST_F(PersistenceTest, KeychainKeysCannotLeaveTheFolder) {
    Keychain::setDirectory(keychainDir + "/items");
    const char* keys[] = {"../x", "..", ".", "a/b", "/etc/passwd", "%2E%2E", "名字"};
    for (const char* key : keys) {
        ASSERT_TRUE(Keychain::setString(key, std::string("v:") + key)) << key;
        EXPECT_EQ(Keychain::fileNameForKey(key).find('/'), std::string::npos) << key;
    }
    EXPECT_FALSE(Keychain::setString("", "no name"));
    EXPECT_EQ(FileManager::listDirectory(keychainDir), std::vector<std::string>{"items"});
    for (const auto& name : FileManager::listDirectory(keychainDir + "/items")) {
        EXPECT_TRUE(name.ends_with(".item") && name[0] != '.') << name;
    }
    for (const char* key : keys) EXPECT_EQ(Keychain::stringForKey(key), std::string("v:") + key) << key;
    auto all = Keychain::allKeys();
    EXPECT_EQ(all.size(), std::size(keys));
    EXPECT_NE(std::find(all.begin(), all.end(), "../x"), all.end());
    std::string longKey(300, 'k');
    ASSERT_TRUE(Keychain::setString(longKey, "long"));
    EXPECT_EQ(Keychain::stringForKey(longKey), "long");
}

// A pid that no process has: a child that has ended and been reaped.
pid_t endedProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(PersistenceTest, UserDefaultsAreWrittenCompactlyOncePerTurnAndStaleTemporariesGo) {
    // Changes of one turn of the main loop go to the file together, at the end of the turn.
    defaults.setString("a", "1");
    defaults.setObject("member", Value::makeDict({{"id", Value(12)}, {"tags", Value::makeArray({Value("x")})}}));
    defaults.setString("a", "2");
    EXPECT_FALSE(FileManager::exists(defaults.filePath()));
    pf::RunLoop::main().settle();
    EXPECT_EQ(FileManager::readFile(defaults.filePath()), R"({"a":"2","member":{"id":12,"tags":["x"]}})");

    // A value too deep to be read back is not stored; the file stays readable.
    Value deep = Value(1);
    for (size_t i = 0; i + 1 < pf::InputLimits::current().jsonDepth; ++i) deep = Value::makeArray({deep});
    defaults.setObject("deepest", deep);  // the file nests one level more: still within the budget
    defaults.setObject("deeper", Value::makeArray({deep}));
    EXPECT_TRUE(defaults.objectForKey("deeper").isNil());
    EXPECT_TRUE(defaults.synchronize());
    defaults.reload();
    EXPECT_EQ(defaults.objectForKey("deepest"), deep);
    EXPECT_EQ(defaults.stringForKey("a"), "2");

    // A write stopped by the end of its process leaves a temporary file; the next start removes it.
    const std::string folder = Sandbox::preferencesPath();
    const std::string stale = folder + "/defaults.json.tmp-" + std::to_string(endedProcess()) + "-3";
    const std::string live = folder + "/defaults.json.tmp-" + std::to_string(::getpid()) + "-999";
    ASSERT_TRUE(FileManager::writeFile(stale, std::string(100000, ' ')));
    ASSERT_TRUE(FileManager::writeFile(live, "a write under way"));
    relaunch();
    EXPECT_EQ(UserDefaults::standard().stringForKey("a"), "2");
    EXPECT_FALSE(FileManager::exists(stale));
    EXPECT_TRUE(FileManager::exists(live));  // this process is still running

    // Beside the member's note the folder is not the store's alone: nothing goes from it, neither
    // the store's stale temporary nor the member's file named like one.
    const std::string members = folder + "/thesis.tmp-" + std::to_string(endedProcess()) + "-7";
    ASSERT_TRUE(FileManager::writeFile(folder + "/notes.txt", "the member's"));
    ASSERT_TRUE(FileManager::writeFile(members, "the member's"));
    ASSERT_TRUE(FileManager::writeFile(stale, "x"));
    relaunch();
    EXPECT_EQ(UserDefaults::standard().stringForKey("a"), "2");
    EXPECT_EQ(FileManager::readFile(members), "the member's");
    EXPECT_TRUE(FileManager::exists(stale));
}

TEST_F(PersistenceTest, TheHomeAndTheKeychainAreTheMembersAlone) {
    const std::string home = homeDir + "/new/home";
    Sandbox::setHome(home);
    Keychain::setDirectory(keychainDir + "/made/here");
    defaults.setString("token", "abc");
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_TRUE(Archive::write(Sandbox::cachesPath() + "/list.data", "List", 1, Value::makeArray({Value(1)})));
    ASSERT_TRUE(FileManager::writeFile(Sandbox::documentsPath() + "/deep/er/file.txt", "x"));
    ASSERT_TRUE(Keychain::setString("zhifuPwd", "DIGEST"));
    struct stat st {};
    for (const std::string& folder : {home, Sandbox::documentsPath() + "/deep/er", Keychain::directory()}) {
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    for (const std::string& file : {defaults.filePath(), Sandbox::cachesPath() + "/list.data",
                                    Sandbox::documentsPath() + "/deep/er/file.txt",
                                    Keychain::directory() + "/" + Keychain::fileNameForKey("zhifuPwd")}) {
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

TEST_F(PersistenceTest, ArchivesThatCouldNotBeReadBackAreNotWritten) {
    const std::string path = Sandbox::cachesPath() + "/deep.data";
    Value fits = Value(1);
    for (size_t i = 0; i + 1 < pf::InputLimits::current().jsonDepth; ++i) fits = Value::makeArray({fits});
    ASSERT_TRUE(Archive::write(path, "Deep", 1, fits));  // the file holds the root one level down
    EXPECT_EQ(Archive::read(path, "Deep", 1), fits);
    EXPECT_FALSE(Archive::write(path, "Deep", 1, Value::makeArray({fits})));
    EXPECT_EQ(Archive::read(path, "Deep", 1), fits);  // the previous archive stays
}

// The defaults file as a whole has a budget: a value that would take it past is not stored, and
// a file past it (not written by this store) reads as empty.
TEST_F(PersistenceTest, UserDefaultsKeepTheWholeFileWithinItsBudget) {
    pf::InputLimits limits = pf::InputLimits::current();
    limits.defaultsBytes = 200;
    pf::InputLimits::set(limits);
    auto text = [](size_t n) { return std::string(n, 'x'); };
    defaults.setString("a", text(100));
    defaults.setString("b", text(150));
    EXPECT_TRUE(defaults.objectForKey("b").isNil());  // past the budget: not stored
    EXPECT_EQ(defaults.stringForKey("a"), text(100));
    defaults.setString("a", text(200));
    EXPECT_EQ(defaults.stringForKey("a"), text(100));  // the key keeps what it held
    defaults.setString("a", text(50));                 // {"a":"…50…"}: 58 bytes
    defaults.setString("b", text(136));                // {"a":"…","b":"…136…"}: 201 bytes, one past
    EXPECT_TRUE(defaults.objectForKey("b").isNil());
    defaults.setString("b", text(135));                // 200 bytes, the budget
    EXPECT_EQ(defaults.stringForKey("b"), text(135));
    defaults.setString("c", "");                       // one entry more
    EXPECT_TRUE(defaults.objectForKey("c").isNil());
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(FileManager::fileSize(defaults.filePath()), 200u);
    defaults.removeObjectForKey("b");
    defaults.setString("c", "");
    EXPECT_EQ(defaults.stringForKey("c"), "");

    // Read back: a file at the budget reads, one byte past it reads as empty.
    for (size_t size : {size_t(200), size_t(201)}) {
        const std::string file = R"({"a":")" + text(size - 8) + R"("})";
        ASSERT_TRUE(FileManager::writeFile(defaults.filePath(), file));
        relaunch();
        pf::InputLimits::set(limits);
        EXPECT_EQ(defaults.stringForKey("a").has_value(), size == 200) << size;
    }
}

// Files read back from the home have a budget: larger ones read as absent, and an archive that
// could not be read back is not written.
TEST_F(PersistenceTest, FilesReadBackFromTheHomeHaveASizeBudget) {
    const std::string path = Sandbox::cachesPath() + "/file.data";
    ASSERT_TRUE(FileManager::writeFile(path, std::string(100, 'x')));
    for (size_t budget : {size_t(99), size_t(100), size_t(101)}) {
        EXPECT_EQ(FileManager::readFile(path, budget).has_value(), budget >= 100) << budget;
    }
    ASSERT_TRUE(Archive::write(path, "List", 1, Value::makeArray({Value(std::string(100, 'y'))})));
    const uint64_t size = *FileManager::fileSize(path);
    pf::InputLimits limits = pf::InputLimits::current();
    limits.homeFileBytes = size_t(size) - 1;
    pf::InputLimits::set(limits);
    EXPECT_FALSE(Archive::read(path, "List", 1).has_value());
    EXPECT_FALSE(Archive::write(path, "List", 1, Value::makeArray({Value(std::string(100, 'z'))})));
    limits.homeFileBytes = size_t(size);
    pf::InputLimits::set(limits);
    EXPECT_EQ(Archive::read(path, "List", 1), Value::makeArray({Value(std::string(100, 'y'))}));
}

// A write of the user defaults or of a keychain item that fails says so on the standard error once,
// with the system's reason, however often it is tried again: the system refuses the rename, or the
// folder has become a link to nothing. Changes of the defaults stay pending and reach the file with
// the next write that succeeds.
TEST_F(PersistenceTest, AFailedWriteIsSaidOnceWithItsReason) {
    const std::string preferences = homeDir + "/Library/Preferences";
    const struct {
        const char* name;
        std::string folder;  // what becomes a link to nothing, for the second way of failing
        std::function<bool(int n)> write;  // writes n; whether it went to disk
        std::function<std::optional<std::string>()> kept;
        const char* keptAfterFour;  // what kept() reads once 4 is written
        std::string said;           // after the program's name; "*" stands for the system's reason
    } stores[] = {
        {"user defaults", preferences,
         [](int n) {
             UserDefaults::standard().setInteger("n", n);
             return UserDefaults::standard().synchronize();
         },
         [&] { return FileManager::readFile(preferences + "/defaults.json"); }, R"({"n":4})",
         preferences + "/defaults.json cannot be written (*): what the user defaults hold is lost when the program "
                       "ends, unless a later write succeeds\n"},
        {"keychain item", keychainDir, [](int n) { return Keychain::setString("item", std::to_string(n)); },
         [&] { return FileManager::readFile(keychainDir + "/item.item"); }, "4",
         keychainDir + "/item.item cannot be written (*): a keychain item that cannot be written is not kept\n"},
    };
    for (const auto& store : stores) {
        for (const bool linkToNothing : {false, true}) {
            SCOPED_TRACE(std::string(store.name) + (linkToNothing ? ", a link to nothing" : ", the rename refused"));
            relaunch();
            ASSERT_TRUE(store.write(1));
            testing::internal::CaptureStderr();
            {
                harness::FileFaults faults;
                faults.failRename = !linkToNothing;
                if (linkToNothing) {
                    ASSERT_TRUE(FileManager::removeItem(store.folder));
                    ASSERT_EQ(::symlink((homeDir + "/nothing").c_str(), store.folder.c_str()), 0);
                }
                EXPECT_FALSE(store.write(2));
                EXPECT_FALSE(store.write(3));
                if (linkToNothing) {
                    ASSERT_EQ(::unlink(store.folder.c_str()), 0);
                }
            }
            std::string said = "test_platform_foundation: " + store.said;
            said.replace(said.find('*'), 1, linkToNothing ? "No such file or directory" : "Read-only file system");
            EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
            testing::internal::CaptureStderr();
            EXPECT_TRUE(store.write(4));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(store.kept(), store.keptAfterFour);
        }
    }
}

// A removal by name takes, by unlink, only what the program writes: a regular file of this user's
// (a socket too, when asked). Anything else at the name is left whole, and said in one line: a
// folder (an empty one too), a link (and what it leads to), a FIFO, a socket not asked for, another
// user's file. A name that is not one name of the folder removes nothing.
TEST_F(PersistenceTest, ARemovalByNameTakesOnlyAFileOfTheUsers) {
    const std::string dir = Sandbox::documentsPath();
    const auto at = [&](const std::string& name) { return FileManager::join(dir, name); };
    ASSERT_TRUE(FileManager::writeFile(at("written"), "the program's"));
    ASSERT_TRUE(FileManager::writeFile(at("folder/inside"), "a folder's"));
    ASSERT_TRUE(FileManager::createDirectories(at("empty")));
    ASSERT_TRUE(FileManager::writeFile(at("target"), "led to"));
    ASSERT_EQ(::symlink(at("target").c_str(), at("link").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    for (const char* name : {"socket", "its socket"}) {
        const int made = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        at(name).copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(made, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(made);
    }
    const struct {
        std::string name;
        bool socket;
        bool removed;
        int error;         // errno when not removed
        std::string said;  // after the path
    } cases[] = {
        {"written", false, true, 0, ""},
        {"folder", false, false, EEXIST, " is a folder, which the program did not write; it is left as it is\n"},
        {"empty", false, false, EEXIST, " is a folder, which the program did not write; it is left as it is\n"},
        {"link", false, false, EEXIST, " is a link, which the program did not write; it is left as it is\n"},
        {"fifo", true, false, EEXIST, " is a FIFO, which the program did not write; it is left as it is\n"},
        {"socket", false, false, EEXIST, " is a socket, which the program did not write; it is left as it is\n"},
        {"its socket", true, true, 0, ""},
        {"nothing", false, false, ENOENT, ""},
        {"../Documents/target", false, false, EINVAL, ""},
        {"folder/inside", false, false, EINVAL, ""},
        {"..", false, false, EINVAL, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool there = FileManager::exists(at(c.name));
        FileManager::Removal removal;
        removal.from = dir;
        removal.name = c.name;
        removal.socket = c.socket;
        testing::internal::CaptureStderr();
        errno = 0;
        const size_t removed = FileManager::remove(removal);
        const int error = errno;
        EXPECT_EQ(removed, c.removed ? 1u : 0u);
        if (!c.removed) {
            EXPECT_EQ(error, c.error);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, c.said.empty() ? "" : program_invocation_short_name + std::string(": ") + at(c.name) + c.said);
        EXPECT_EQ(FileManager::exists(at(c.name)), there && !c.removed);
    }
    EXPECT_EQ(FileManager::readFile(at("folder/inside")), "a folder's");
    EXPECT_EQ(FileManager::readFile(at("target")), "led to");
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    ASSERT_TRUE(FileManager::writeFile(at("theirs"), "another user's"));
    ASSERT_EQ(::chown(at("theirs").c_str(), 65534, 65534), 0);
    FileManager::Removal theirs;
    theirs.from = dir;
    theirs.name = "theirs";
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::remove(theirs), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), program_invocation_short_name + std::string(": ") + at("theirs") +
                                                          " belongs to another user, which the program did not write; it is left as it is\n");
    EXPECT_EQ(FileManager::readFile(at("theirs")), "another user's");
}

// A removal reaches its folder from where it starts one name at a time and follows no link: a link
// at any folder on the way is not entered, and what it leads to (the member's folder, holding a
// note, a photo, a file named like a stale temporary and one named like the program's) is kept,
// whatever the removal: by name, by pattern, by emptying. Only where the folder itself goes, a link
// at its own name goes as a link. Without a link the same removals take the program's files.
TEST_F(PersistenceTest, NothingIsRemovedThroughALinkOnTheWay) {
    const std::string stale = "thesis.tmp-" + std::to_string(endedProcess()) + "-1";
    // The member's folder is outer/b: a link at "a" leads to outer, a link at "a/b" to outer/b.
    const std::string root = homeDir + "/root", outer = homeDir + "/outer", member = outer + "/b";
    const std::vector<std::string> members = {"notes.txt", "holiday.jpg", stale, "pwd.item"};
    const auto fillMember = [&] {
        for (const auto& name : members) ASSERT_TRUE(FileManager::writeFile(FileManager::join(member, name), name));
    };
    const auto memberKept = [&] {
        for (const auto& name : members) {
            EXPECT_EQ(FileManager::readFile(FileManager::join(member, name)), name) << name;
        }
    };
    enum class How { ByName, ByPattern, Emptying };
    const struct {
        const char* name;
        std::string link;  // under the root: a link there to the member's folder ("" none)
        How how;
        bool folderToo;
        bool linkGoes;     // the link itself is removed (the folder removed is the link)
    } cases[] = {
        {"by name, the folder a link", "a/b", How::ByName, false, false},
        {"by name, a folder above a link", "a", How::ByName, false, false},
        {"by pattern, the folder a link", "a/b", How::ByPattern, false, false},
        {"by pattern, a folder above a link", "a", How::ByPattern, false, false},
        {"emptied, the folder a link", "a/b", How::Emptying, false, false},
        {"emptied and removed, the folder a link", "a/b", How::Emptying, true, true},
        {"emptied and removed, a folder above a link", "a", How::Emptying, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileManager::removeItem(root);
        FileManager::removeItem(outer);
        fillMember();
        const std::string link = root + "/" + c.link;
        ASSERT_TRUE(FileManager::createDirectories(FileManager::deletingLastPathComponent(link)));
        ASSERT_EQ(::symlink((c.link == "a" ? outer : member).c_str(), link.c_str()), 0);
        FileManager::Removal removal;
        removal.from = root;
        removal.below = "a/b";
        removal.keeps = FileManager::anyName;
        removal.folderToo = c.folderToo;
        if (c.how == How::ByName) removal.name = "pwd.item";
        if (c.how == How::ByPattern) removal.picks = FileManager::staleTemporaries;
        errno = 0;
        const size_t removed = FileManager::remove(removal);
        const int error = errno;
        EXPECT_EQ(removed, 0u);
        if (c.how == How::ByName) {
            EXPECT_TRUE(error == ELOOP || error == ENOTDIR) << std::strerror(error);
        }
        memberKept();
        struct stat st {};
        EXPECT_EQ(::lstat(link.c_str(), &st) == 0, !c.linkGoes);
    }
    // What is no folder at the folder's name is not entered either, nor waited on (a FIFO); a link to
    // nothing there goes as a link only where the folder itself goes.
    for (const bool fifo : {true, false}) {
        for (const bool folderToo : {false, true}) {
            SCOPED_TRACE(std::string(fifo ? "a FIFO" : "a link to nothing") + (folderToo ? ", the folder removed" : ""));
            FileManager::removeItem(root);
            ASSERT_TRUE(FileManager::createDirectories(root + "/a"));
            const std::string at = root + "/a/b";
            ASSERT_EQ(fifo ? ::mkfifo(at.c_str(), 0600) : ::symlink((root + "/nowhere").c_str(), at.c_str()), 0);
            FileManager::Removal removal;
            removal.from = root;
            removal.below = "a/b";
            removal.keeps = FileManager::anyName;
            removal.folderToo = folderToo;
            EXPECT_EQ(FileManager::remove(removal), 0u);
            struct stat st {};
            EXPECT_EQ(::lstat(at.c_str(), &st) == 0, fifo || !folderToo);
        }
    }
    // Without a link, the same removals take the program's files.
    FileManager::removeItem(root);
    for (const How how : {How::ByName, How::ByPattern, How::Emptying}) {
        const std::string folder = root + "/a/b";
        for (const auto& name : members) ASSERT_TRUE(FileManager::writeFile(FileManager::join(folder, name), name));
        FileManager::Removal removal;
        removal.from = root;
        removal.below = "a/b";
        removal.keeps = FileManager::anyName;
        removal.folderToo = how == How::Emptying;
        if (how == How::ByName) removal.name = "pwd.item";
        if (how == How::ByPattern) removal.picks = FileManager::staleTemporaries;
        EXPECT_EQ(FileManager::remove(removal), how == How::Emptying ? members.size() : 1u);
        EXPECT_EQ(FileManager::exists(folder + "/pwd.item"), how == How::ByPattern);
        EXPECT_EQ(FileManager::exists(folder + "/" + stale), how == How::ByName);
        EXPECT_EQ(FileManager::exists(folder), how != How::Emptying) << "an emptied folder goes";
    }
}

// By pattern or by emptying, entries go only where the folder holds nothing but what the program
// keeps there (each entry a name it keeps, none another user's): a folder holding the member's note,
// or a name like the program's own beside it, keeps everything. Of the entries, what the removal
// picks goes: the temporary files of writes whose process has ended, not those of running ones. An
// entry picked that is no file (a folder named like a temporary, a folder in a folder emptied) is
// left whole and said, and keeps its folder.
TEST_F(PersistenceTest, ByPatternOnlyWhereTheFolderHoldsNothingButWhatTheProgramKeeps) {
    const std::string ended = std::to_string(endedProcess()), running = std::to_string(::getpid());
    const std::string folder = homeDir + "/swept";
    const auto keepsData = [](std::string_view name) { return FileManager::writtenName(name) == "a.data"; };
    const auto sweep = [&](std::function<bool(std::string_view)> keeps) {
        FileManager::Removal removal;
        removal.from = homeDir;
        removal.below = "swept";
        removal.keeps = std::move(keeps);
        removal.picks = FileManager::staleTemporaries;
        return FileManager::remove(removal);
    };
    const std::string staleTemporary = folder + "/a.data.tmp-" + ended + "-1";
    const std::string runningTemporary = folder + "/a.data.tmp-" + running + "-2";
    for (const auto& file : {folder + "/a.data", staleTemporary, runningTemporary}) ASSERT_TRUE(FileManager::writeFile(file, "x"));
    ASSERT_TRUE(FileManager::writeFile(folder + "/notes.txt", "the member's"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(sweep(keepsData), 0u);
    EXPECT_EQ(sweep(nullptr), 0u) << "a removal that keeps nothing takes nothing";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(FileManager::exists(staleTemporary)) << "a folder holding the member's note";
    ASSERT_EQ(::unlink((folder + "/notes.txt").c_str()), 0);
    EXPECT_EQ(sweep(keepsData), 1u);
    EXPECT_FALSE(FileManager::exists(staleTemporary));
    EXPECT_TRUE(FileManager::exists(runningTemporary)) << "a write under way";
    EXPECT_TRUE(FileManager::exists(folder + "/a.data"));

    // A folder named like a stale temporary is left whole and said.
    const std::string named = folder + "/a.data.tmp-" + ended + "-3";
    ASSERT_TRUE(FileManager::writeFile(named + "/inside", "a folder's"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(sweep(keepsData), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              program_invocation_short_name + std::string(": ") + named + " is a folder, which the program did not write; it is left as it is\n");
    EXPECT_EQ(FileManager::readFile(named + "/inside"), "a folder's");

    // Emptied with the folder itself: a folder inside is left whole, and so the folder stays.
    FileManager::Removal emptied;
    emptied.from = homeDir;
    emptied.below = "swept";
    emptied.keeps = FileManager::anyName;
    emptied.folderToo = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileManager::remove(emptied), 2u);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileManager::listDirectory(folder), (std::vector<std::string>{"a.data.tmp-" + ended + "-3"}));
    EXPECT_EQ(FileManager::readFile(named + "/inside"), "a folder's");
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    ASSERT_TRUE(FileManager::writeFile(staleTemporary, "x"));
    ASSERT_TRUE(FileManager::writeFile(folder + "/a.data", "another user's"));
    ASSERT_EQ(::chown((folder + "/a.data").c_str(), 65534, 65534), 0);
    EXPECT_EQ(sweep(keepsData), 0u) << "a folder holding another user's file";
    EXPECT_TRUE(FileManager::exists(staleTemporary));
}

// A settings file is read only when no other user can write it: one its group or others may write
// is not read, and says so; a link to nothing is unreadable, never absent.
TEST_F(PersistenceTest, AFileOthersCanWriteIsNotReadAsSettings) {
    const std::string file = homeDir + "/settings.json", dangling = homeDir + "/dangling.json";
    ASSERT_TRUE(FileManager::writeFile(file, "{}"));
    ASSERT_EQ(::symlink((homeDir + "/nothing").c_str(), dangling.c_str()), 0);
    const struct {
        unsigned mode;
        FileManager::Found found;
    } cases[] = {{0600, FileManager::Found::Read}, {0644, FileManager::Found::Read}, {0620, FileManager::Found::OpenToOthers},
                 {0602, FileManager::Found::OpenToOthers}, {0666, FileManager::Found::OpenToOthers}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        FileManager::Found found;
        const auto read = FileManager::readOwnRegularFile(file, 1024, found);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(read.has_value(), c.found == FileManager::Found::Read);
        EXPECT_EQ(FileManager::readOwnFile(file), "{}") << "read back as the program's own file whatever its mode";
    }
    FileManager::Found found;
    EXPECT_FALSE(FileManager::readOwnRegularFile(dangling, 1024, found));
    EXPECT_EQ(found, FileManager::Found::NotReadable);
}

}  // namespace
