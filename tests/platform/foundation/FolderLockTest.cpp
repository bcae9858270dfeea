// A folder held by one holder at a time: another holder, in this process or another, by the same
// path or another, is refused at once; the lock goes when its holder lets it go or dies, also by
// SIGKILL, and nothing is left behind in the folder. Where the folder cannot be locked, a lock file
// in it holds it alike; where nothing can be locked, the folder is left as it was.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "FoundationFixture.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/FolderLock.h"
#include "support/FileFaults.h"

using pf::FileManager;
using pf::FolderLock;

namespace {


class FolderLockTest : public FoundationTest {
protected:
    std::string folder;
    void SetUp() override {
        FoundationTest::SetUp();
        folder = FileManager::join(pf::Sandbox::home(), "held");
        ASSERT_TRUE(FileManager::createDirectories(folder));
    }
};

TEST_F(FolderLockTest, OneHolderAtATimeAndNothingWrittenForIt) {
    const std::string other = FileManager::join(pf::Sandbox::home(), "another-name");
    ASSERT_EQ(::symlink(folder.c_str(), other.c_str()), 0);
    {
        FolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.problem();
        EXPECT_EQ(first.problem(), "");
        for (const std::string& path : {folder, other, folder + "/"}) {
            SCOPED_TRACE(path);
            FolderLock second(path);
            EXPECT_EQ(second.outcome(), FolderLock::Outcome::HeldElsewhere);
            EXPECT_EQ(second.problem(), path + " is held by another program");
        }
        FolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_FALSE(first.held());
        EXPECT_EQ(FolderLock(folder).outcome(), FolderLock::Outcome::HeldElsewhere) << "a move keeps it held";
    }
    FolderLock again(folder);
    EXPECT_TRUE(again.held()) << "let go with its holder";
    EXPECT_EQ(FileManager::listDirectory(folder), std::vector<std::string>{});

    for (const std::string& path : {FileManager::join(folder, "missing"), std::string()}) {
        FolderLock none(path);
        EXPECT_EQ(none.outcome(), FolderLock::Outcome::Failed);
        EXPECT_FALSE(none.problem().empty());
    }
    ASSERT_TRUE(FileManager::writeFile(FileManager::join(folder, "a-file"), "x"));
    EXPECT_EQ(FolderLock(FileManager::join(folder, "a-file")).outcome(), FolderLock::Outcome::Failed);
}

// Another process holds the folder: refused here. Killed with SIGKILL, it runs no code of its own,
// and the system lets the lock go: the folder is free at once.
TEST_F(FolderLockTest, AHolderKilledLeavesNothingStale) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock(folder);
        const char said = lock.held() ? 'y' : 'n';
        if (::write(ready[1], &said, 1) != 1) std::_Exit(2);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, 'y');
    EXPECT_EQ(FolderLock(folder).outcome(), FolderLock::Outcome::HeldElsewhere);

    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    FolderLock after(folder);
    EXPECT_TRUE(after.held()) << after.problem();
    EXPECT_EQ(FileManager::listDirectory(folder), std::vector<std::string>{});
}

// A file system that refuses to lock a folder: the folder is held through the file ".lock" in it
// (made 0600 and left there), which refuses a second holder, by any path, as the folder's own lock
// does, and is let go with its holder. Where the file cannot be opened or locked either, the
// attempt is refused with both of the system's reasons, the folder's own first, and leaves the
// folder as it found it: a lock file it made goes again, one there before stays.
TEST_F(FolderLockTest, WhereAFolderCannotBeLockedAFileInItHoldsIt) {
    const std::string other = FileManager::join(pf::Sandbox::home(), "another-name");
    ASSERT_EQ(::symlink(folder.c_str(), other.c_str()), 0);
    const std::string lockFile = folder + "/.lock";
    harness::FileFaults faults;
    faults.folderLockError = EOPNOTSUPP;
    {
        FolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.problem();
        EXPECT_EQ(FileManager::listDirectory(folder), std::vector<std::string>{".lock"});
        struct stat st {};
        ASSERT_EQ(::lstat(lockFile.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        for (const std::string& path : {folder, other}) {
            SCOPED_TRACE(path);
            FolderLock second(path);
            EXPECT_EQ(second.outcome(), FolderLock::Outcome::HeldElsewhere);
            EXPECT_EQ(second.problem(), path + " is held by another program");
        }
    }
    {
        FolderLock again(folder);
        EXPECT_TRUE(again.held()) << "let go with its holder: " << again.problem();
    }
    EXPECT_EQ(FileManager::listDirectory(folder), std::vector<std::string>{".lock"});

    faults.fileLockError = ENOLCK;
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "a lock file there before" : "none there");
        if (!there) {
            ASSERT_EQ(::unlink(lockFile.c_str()), 0);
        }
        FolderLock none(folder);
        EXPECT_EQ(none.outcome(), FolderLock::Outcome::Failed);
        EXPECT_EQ(none.problem(), folder + " cannot be locked (Operation not supported), nor can " + lockFile +
                                      " be locked (No locks available)");
        EXPECT_EQ(FileManager::listDirectory(folder), there ? std::vector<std::string>{".lock"} : std::vector<std::string>{});
    }

    // A link at the lock file's name is never followed.
    ASSERT_EQ(::symlink("elsewhere", lockFile.c_str()), 0);
    FolderLock none(folder);
    EXPECT_EQ(none.outcome(), FolderLock::Outcome::Failed);
    EXPECT_EQ(none.problem(), folder + " cannot be locked (Operation not supported), nor can " + lockFile +
                                  " be opened (Too many levels of symbolic links)");
    EXPECT_EQ(FileManager::listDirectory(folder), std::vector<std::string>{".lock"});
    EXPECT_FALSE(FileManager::exists(FileManager::join(folder, "elsewhere")));
}

}  // namespace
