// The start's plan for the home, asked directly, without starting the program: one table of what
// stands at each place (a folder, a link, nothing, a file, a FIFO), whose it is, its mode and what it
// holds, and what the start then does there (makes it, uses it, narrows it) or the line that refuses
// it. Judging changes nothing. The table runs as the test's user and, where that is root, once more
// as a user whom no folder's mode lets through (in a process of its own); then as root "another
// user's" is another user's, and as that user it is root's.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/HomePlan.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/FileFaults.h"
#include "support/FolderContents.h"
#include "support/NotMade.h"

namespace {

namespace fs = std::filesystem;
using harness::everythingIn;

// What stands at a row's place.
enum class Kind { Missing, Folder, Link, LinkToNothing, File, Fifo, LinkToFile };

struct Row {
    const char* name;
    std::string place;  // after the home's path: "" the home itself, "/sandbox/tmp" …, "-keychain" beside it
    Kind kind = Kind::Folder;
    unsigned mode = 0700;  // of the folder, or of the folder a link leads to
    // What the folder holds: "name/" a folder, "!name" another user's file, else a file of the user's.
    std::vector<std::string> holds = {};
    // "made", "used", "narrowed", or the line that refuses the start; "@" stands for the home.
    std::string said;
    std::string saidToRoot = "";  // where root, whom no mode keeps out, is told otherwise
    bool theirs = false;          // the folder (or the one a link leads to) is another user's
    std::string keychain = "";    // $QV_KEYCHAIN after the home's path, when set
    std::function<void(const fs::path& home, std::vector<fs::path>& theirs)> more = nullptr;
    std::string asked = "";  // whose decision is said, after the home's path, when not the place's
    std::string homeAt = "home";  // the home, in the row's folder
};

// The folders of a home as a start leaves it, each 0700.
const char* const kStateFolders[] = {"keychain",
                                     "sandbox",
                                     "sandbox/Documents",
                                     "sandbox/Library",
                                     "sandbox/Library/Caches",
                                     "sandbox/Library/Caches/ImageCache",
                                     "sandbox/Library/Preferences",
                                     "sandbox/tmp"};

void fill(const fs::path& folder, const std::vector<std::string>& holds, std::vector<fs::path>& theirs) {
    for (std::string name : holds) {
        const bool others = name.front() == '!';
        if (others) name.erase(0, 1);
        if (name.back() == '/') {
            fs::create_directories(folder / name);
        } else {
            std::ofstream(folder / name) << "{}";
        }
        if (others) theirs.push_back(folder / name);
    }
}

// The row's world in `folder` (which holds it alone); the home's path.
fs::path makeWorld(const Row& row, const fs::path& folder, std::vector<fs::path>& theirs) {
    const fs::path home = folder / row.homeAt;
    // A home as a start leaves it, but where the row is of what stands at the home itself.
    if (!row.place.empty() || (row.kind == Kind::Folder && row.more)) {
        fs::create_directories(home);
        for (const char* inner : kStateFolders) fs::create_directories(home / inner);
        for (const char* inner : kStateFolders) fs::permissions(home / inner, fs::perms::owner_all);
        fs::permissions(home, fs::perms::owner_all);
    }
    const fs::path at = home.string() + row.place;
    if (!row.place.empty() && row.place.front() == '/') fs::remove_all(at);
    fs::path real = at;
    switch (row.kind) {
        case Kind::Missing:
            break;
        case Kind::Link:
            real = folder / "real";
            fs::create_directories(real);
            fs::create_directory_symlink(real, at);
            break;
        case Kind::Folder:
            fs::create_directories(at);
            break;
        case Kind::LinkToNothing:
            fs::create_symlink(folder / "nothing", at);
            break;
        case Kind::File:
            std::ofstream(at) << "x";
            break;
        case Kind::Fifo:
            ::mkfifo(at.c_str(), 0600);
            break;
        case Kind::LinkToFile:
            std::ofstream(folder / "a file") << "x";
            fs::create_symlink(folder / "a file", at);
            break;
    }
    if (row.kind == Kind::Folder || row.kind == Kind::Link) {
        fill(real, row.holds, theirs);
        if (row.theirs) theirs.push_back(real);
    }
    if (row.more) row.more(home, theirs);
    if (row.kind == Kind::Folder || row.kind == Kind::Link) fs::permissions(real, fs::perms(row.mode));
    return home;
}

// What the plan says of the row's home: the decision for the place asked, or the refusal.
std::string outcome(const Row& row, const fs::path& home) {
    HomePlan plan({.home = home.string(), .keychain = row.keychain.empty() ? "" : home.string() + row.keychain});
    if (!plan.hold() || !plan.judge(true)) return plan.refusal();
    const std::string asked = home.string() + (row.asked.empty() ? row.place : row.asked);
    for (const auto& decision : plan.decisions()) {
        if (decision.place != asked) continue;
        return decision.action == HomePlan::Action::Make  ? "made"
               : decision.action == HomePlan::Action::Use ? "used"
                                                          : "narrowed";
    }
    return "not judged: " + asked;
}

void ownAll(const fs::path& folder, uid_t user, gid_t group) {
    ASSERT_EQ(::lchown(folder.c_str(), user, group), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), user, group), 0) << entry.path();
    }
}

const std::string kElsewhere = "start the program with --home naming a folder of your own";
const std::string kKeychainElsewhere = "start the program with QV_KEYCHAIN naming a folder of your own";
const std::string kTail = "; the program keeps its state only in folders of its user that no other user can write: chmod ";
std::string othersWrite(const std::string& at, const char* mode) {
    return at + " is a folder other users can write in (mode " + mode + ")" + kTail + "go-w " + at;
}
std::string userLacks(const std::string& at, const char* mode) {
    return at + " is a folder its user cannot read, write and enter (mode " + mode + ")" + kTail + "u+rwx " + at;
}
std::string bothWrong(const std::string& at, const char* mode) {
    return at + " is a folder its user cannot read, write and enter, and other users can write in (mode " + mode + ")" +
           kTail + "u+rwx,go-w " + at;
}
const std::string kKeychainOutside =
    "; the keychain outlives a wipe of the sandbox, so the program keeps it only outside the sandbox";
const std::string kApart = "; each folder of the sandbox is emptied or trimmed on its own, so the program keeps them apart";
const std::string kNotStarted = "; move it away or remove it, the program does not start while it is there";
const char* const kPicture = "0123456789ABCDEF0123456789ABCDEF";

std::vector<Row> table() {
    const std::string copy = "@/sandbox/Documents/QorvaneGlobal.db";
    // The database copy a link to one in the folder "@-copy" beside the home.
    const auto copyElsewhere = [](std::vector<std::string> holds) {
        return [holds](const fs::path& home, std::vector<fs::path>& theirs) {
            const fs::path folder = home.string() + "-copy";
            fs::create_directories(folder);
            fill(folder, holds, theirs);
            std::ofstream(folder / "QorvaneGlobal.db") << "x";
            fs::create_symlink(folder / "QorvaneGlobal.db", home / "sandbox/Documents/QorvaneGlobal.db");
        };
    };
    const auto modeOf = [](const char* at, unsigned mode) {
        return [at, mode](const fs::path& home, std::vector<fs::path>&) { fs::permissions(home.string() + at, fs::perms(mode)); };
    };
    return {
        // The home.
        {"the home missing", "", Kind::Missing, 0, {}, "made"},
        {"the home empty", "", Kind::Folder, 0700, {}, "used"},
        {"the home empty, open to all", "", Kind::Folder, 0777, {}, "narrowed"},
        {"the home empty, open to all and sticky", "", Kind::Folder, 01777, {}, "narrowed"},
        {"the home empty, its user kept out", "", Kind::Folder, 0077, {}, bothWrong("@", "0077"), "narrowed"},
        {"the home empty, its user kept from entering", "", Kind::Folder, 0677, {}, "narrowed"},
        {"the home others read, holding the member's things", "", Kind::Folder, 0755, {"notes.txt", "public_html/"}, "used"},
        {"the home its group reads, holding a note", "", Kind::Folder, 0750, {"notes.txt"}, "used"},
        {"the home its group writes in", "", Kind::Folder, 0775, {"public_html/"}, othersWrite("@", "0775")},
        {"the home others write in", "", Kind::Folder, 0703, {"notes.txt"}, othersWrite("@", "0703")},
        {"the home open to all and sticky, holding a note", "", Kind::Folder, 01777, {"notes.txt"}, othersWrite("@", "1777")},
        {"the home open to all, holding another user's lock", "", Kind::Folder, 01777, {"!.lock"},
         "@/.lock belongs to another user, in a folder the program keeps its state in; " + kElsewhere},
        {"the home holding another user's demo state", "", Kind::Folder, 0700, {"!demo-service.json"},
         "@/demo-service.json belongs to another user, in a folder the program keeps its state in; " + kElsewhere},
        {"the home holding only the program's own state", "", Kind::Folder, 0755,
         {"sandbox/", "keychain/", "settings.json", "demo-service.json", "demo-service.json.rejected-1", "demo-service.sock",
          "demo-service.json.tmp-999999-1"},
         "used"},
        {"the home holding the member's things, one named as a temporary file", "", Kind::Folder, 0700,
         {"notes.txt", "thesis.tmp-999999-1"}, "used"},
        {"the home its user cannot write in", "", Kind::Folder, 0500, {"notes.txt"}, userLacks("@", "0500"), "used"},
        {"the home its user cannot enter, open to others", "", Kind::Folder, 0677, {"notes.txt"}, bothWrong("@", "0677"),
         othersWrite("@", "0677")},
        {"the home its user cannot read, open to others", "", Kind::Folder, 0377, {"notes.txt"}, bothWrong("@", "0377"),
         othersWrite("@", "0377")},
        {"the home closed to all", "", Kind::Folder, 0000, {"notes.txt"}, userLacks("@", "0000"), "used"},
        {"the home another user's", "", Kind::Folder, 0755, {}, "@ belongs to another user; " + kElsewhere, "", true},
        {"the home a link to a folder of the user's", "", Kind::Link, 0700, {"notes.txt"}, "used"},
        {"the home a link to a folder open to all, holding a note", "", Kind::Link, 0777, {"notes.txt"},
         othersWrite("@", "0777")},
        {"the home a link to nothing", "", Kind::LinkToNothing, 0, {},
         "@ is a link to nothing; remove the link (rm @) and the program makes the folder"},
        {"the home a file", "", Kind::File, 0, {}, "@ is not a folder; move it away, or " + kElsewhere},
        {"the home a FIFO", "", Kind::Fifo, 0, {}, "@ is not a folder; move it away, or " + kElsewhere},
        {"the home a link to a file", "", Kind::LinkToFile, 0, {}, "@ is not a folder; move it away, or " + kElsewhere},
        {"the home under a file", "", Kind::Missing, 0, {}, "@ cannot be made (Not a directory); " + kElsewhere, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) { std::ofstream(home.parent_path()) << "x"; }, "", "file/home"},
        {"the home missing in a folder its user cannot write in", "", Kind::Missing, 0, {},
         "@ cannot be made (Permission denied); " + kElsewhere, "made", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directories(home.parent_path());
             fs::permissions(home.parent_path(), fs::perms(0555));
         },
         "", "locked/home"},
        {"the home missing under a link to nothing", "", Kind::Missing, 0, {},
         "@ cannot be made (No such file or directory); " + kElsewhere, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_symlink(home.parent_path().parent_path() / "nowhere", home.parent_path());
         },
         "", "gone/home"},
        // The keychain $QV_KEYCHAIN names.
        {"the QV_KEYCHAIN folder missing", "-keychain", Kind::Missing, 0, {}, "made", "", false, "-keychain"},
        {"the QV_KEYCHAIN folder empty, open to all", "-keychain", Kind::Folder, 0777, {}, "narrowed", "", false, "-keychain"},
        {"the QV_KEYCHAIN folder others read, holding an item", "-keychain", Kind::Folder, 0755, {"pwd.item"}, "used", "",
         false, "-keychain"},
        {"the QV_KEYCHAIN folder of items and a note", "-keychain", Kind::Folder, 0700,
         {"pwd.item", "notes.txt", "uuid.item.tmp-999999-1"}, "used", "", false, "-keychain"},
        {"the QV_KEYCHAIN folder its group writes in", "-keychain", Kind::Folder, 0775, {"pwd.item"},
         othersWrite("@-keychain", "0775"), "", false, "-keychain"},
        {"the QV_KEYCHAIN folder a link to nothing", "-keychain", Kind::LinkToNothing, 0, {},
         "@-keychain is a link to nothing; remove the link (rm @-keychain) and the program makes the folder", "", false,
         "-keychain"},
        {"the QV_KEYCHAIN folder a file", "-keychain", Kind::File, 0, {},
         "@-keychain is not a folder; move it away, or " + kKeychainElsewhere, "", false, "-keychain"},
        {"the QV_KEYCHAIN folder another user's", "-keychain", Kind::Folder, 0700, {},
         "@-keychain belongs to another user; " + kKeychainElsewhere, "", true, "-keychain"},
        {"the QV_KEYCHAIN folder missing in a folder its user cannot write in", "-above/keychain", Kind::Missing, 0, {},
         "@-above/keychain cannot be made (Permission denied); " + kKeychainElsewhere, "made", false, "-above/keychain",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directories(home.string() + "-above");
             fs::permissions(home.string() + "-above", fs::perms(0500));
         }},
        // The keychain in the home, the sandbox and its folders.
        {"the keychain missing", "/keychain", Kind::Missing, 0, {}, "made"},
        {"the keychain empty, open to all", "/keychain", Kind::Folder, 0777, {}, othersWrite("@/keychain", "0777")},
        {"the keychain a link to a folder of the user's", "/keychain", Kind::Link, 0700, {"pwd.item"}, "used"},
        {"the keychain a FIFO", "/keychain", Kind::Fifo, 0, {}, "@/keychain is not a folder; move it away, or " + kElsewhere},
        {"the sandbox missing", "/sandbox", Kind::Missing, 0, {}, "made"},
        {"the sandbox others read", "/sandbox", Kind::Folder, 0755, {"Documents/"}, "used"},
        {"the sandbox its group writes in", "/sandbox", Kind::Folder, 0770, {}, othersWrite("@/sandbox", "0770")},
        {"the sandbox a link to nothing", "/sandbox", Kind::LinkToNothing, 0, {},
         "@/sandbox is a link to nothing; remove the link (rm @/sandbox) and the program makes the folder"},
        {"the sandbox a file", "/sandbox", Kind::File, 0, {}, "@/sandbox is not a folder; move it away, or " + kElsewhere},
        {"the sandbox another user's", "/sandbox", Kind::Folder, 0700, {},
         "@/sandbox belongs to another user, in a folder the program keeps its state in; " + kElsewhere, "", true},
        {"the sandbox holding another user's folder", "/sandbox", Kind::Folder, 0700, {"!Documents/"},
         "@/sandbox/Documents belongs to another user, in a folder the program keeps its state in; " + kElsewhere},
        {"the documents a link to the member's folder others read", "/sandbox/Documents", Kind::Link, 0755,
         {"notes.txt", "thesis.tmp-999999-1"}, "used"},
        {"the documents a link to a folder open to all", "/sandbox/Documents", Kind::Link, 0777, {},
         othersWrite("@/sandbox/Documents", "0777")},
        {"the library a FIFO", "/sandbox/Library", Kind::Fifo, 0, {},
         "@/sandbox/Library is not a folder; move it away, or " + kElsewhere},
        {"the caches missing", "/sandbox/Library/Caches", Kind::Missing, 0, {}, "made"},
        {"the preferences its user cannot write in", "/sandbox/Library/Preferences", Kind::Folder, 0500, {},
         userLacks("@/sandbox/Library/Preferences", "0500"), "used"},
        {"the preferences a link to a file", "/sandbox/Library/Preferences", Kind::LinkToFile, 0, {},
         "@/sandbox/Library/Preferences is not a folder; move it away, or " + kElsewhere},
        // The temporary folder is a folder of the sandbox like the others; the picture cache, which
        // the program trims, holds nothing but what it keeps there.
        {"the temporary folder holding a note", "/sandbox/tmp", Kind::Folder, 0700, {"notes.txt"}, "used"},
        {"the temporary folder a link to the member's folder", "/sandbox/tmp", Kind::Link, 0755, {"notes.txt"}, "used"},
        {"the temporary folder a link to another user's folder open to all", "/sandbox/tmp", Kind::Link, 01777, {},
         "@/sandbox/tmp belongs to another user; " + kElsewhere, "", true},
        {"the picture cache missing", "/sandbox/Library/Caches/ImageCache", Kind::Missing, 0, {}, "made"},
        {"the picture cache holding a picture", "/sandbox/Library/Caches/ImageCache", Kind::Folder, 0700, {kPicture}, "used"},
        {"the picture cache holding the temporary file of a picture's write", "/sandbox/Library/Caches/ImageCache",
         Kind::Folder, 0700, {std::string(kPicture) + ".tmp-999999-1"}, "used"},
        {"the picture cache a link to the member's pictures", "/sandbox/Library/Caches/ImageCache", Kind::Link, 0755,
         {"holiday.jpg", kPicture},
         "@/sandbox/Library/Caches/ImageCache holds holiday.jpg, which the program does not keep there; it trims that folder, so "
         "move holiday.jpg out of it"},
        // The folder that truly holds the database copy.
        {"the copy in the member's folder others read", "", Kind::Folder, 0700, {}, "used", "", false, "",
         copyElsewhere({"notes.txt", "public_html/"}), "-copy"},
        {"the copy in the member's folder its group writes in", "", Kind::Folder, 0700, {}, othersWrite("@-copy", "0775"), "",
         false, "",
         [&](const fs::path& home, std::vector<fs::path>& theirs) {
             copyElsewhere({"notes.txt"})(home, theirs);
             fs::permissions(home.string() + "-copy", fs::perms(0775));
         }},
        {"the copy in another user's folder open to all", "", Kind::Folder, 0700, {},
         "@-copy belongs to another user; " + kElsewhere, "", false, "",
         [&](const fs::path& home, std::vector<fs::path>& theirs) {
             copyElsewhere({})(home, theirs);
             fs::permissions(home.string() + "-copy", fs::perms::all);
             theirs.push_back(home.string() + "-copy");
         }},
        // Where each lies, after every link.
        {"the QV_KEYCHAIN folder the picture cache", "", Kind::Folder, 0700, {},
         "@/sandbox/Library/Caches/ImageCache is inside the sandbox @/sandbox" + kKeychainOutside, "", false,
         "/sandbox/Library/Caches/ImageCache"},
        {"the QV_KEYCHAIN folder in the sandbox through a link", "", Kind::Folder, 0700, {},
         "@-library/Caches/keychain is inside the sandbox @/sandbox" + kKeychainOutside, "", false, "-library/Caches/keychain",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home / "sandbox/Library", home.string() + "-library");
         }},
        {"the QV_KEYCHAIN folder beside the sandbox, its name starting as the sandbox's", "/sandbox-keychain", Kind::Missing, 0,
         {}, "made", "", false, "/sandbox-keychain"},
        {"the QV_KEYCHAIN folder in the sandbox of a home not there", "", Kind::Missing, 0, {},
         "@/sandbox/keychain is inside the sandbox @/sandbox" + kKeychainOutside, "", false, "/sandbox/keychain"},
        {"the caches a link to the home, which holds the keychain", "/sandbox/Library/Caches", Kind::Missing, 0, {},
         "@/keychain is inside @/sandbox/Library/Caches" + kKeychainOutside, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home, home / "sandbox/Library/Caches");
         }},
        {"the picture cache a link to the keychain", "/sandbox/Library/Caches/ImageCache", Kind::Missing, 0, {},
         "@/keychain is inside @/sandbox/Library/Caches/ImageCache" + kKeychainOutside, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home / "keychain", home / "sandbox/Library/Caches/ImageCache");
         }},
        {"the picture cache a link to the QV_KEYCHAIN folder not made yet", "/sandbox/Library/Caches/ImageCache", Kind::Missing,
         0, {}, "@/sandbox/Library/Caches/ImageCache is a link to nothing; remove the link (rm @/sandbox/Library/Caches/ImageCache) "
                "and the program makes the folder",
         "", false, "-keychain",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home.string() + "-keychain", home / "sandbox/Library/Caches/ImageCache");
         }},
        {"the QV_KEYCHAIN folder not made yet, in the picture cache through a link", "", Kind::Folder, 0700, {},
         "@-pictures/keychain is inside the sandbox @/sandbox" + kKeychainOutside, "", false,
         "-pictures/keychain",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home / "sandbox/Library/Caches/ImageCache", home.string() + "-pictures");
         }},
        {"the documents a link into the keychain", "/sandbox/Documents", Kind::Missing, 0, {},
         "@/sandbox/Documents is inside the keychain @/keychain" + kKeychainOutside, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directories(home / "keychain/documents");
             fs::create_directory_symlink(home / "keychain/documents", home / "sandbox/Documents");
         }},
        {"the documents a link to the temporary folder", "/sandbox/Documents", Kind::Missing, 0, {},
         "@/sandbox/Documents is inside @/sandbox/tmp" + kApart, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home / "sandbox/tmp", home / "sandbox/Documents");
         }},
        {"the preferences a link into the picture cache", "/sandbox/Library/Preferences", Kind::Missing, 0, {},
         "@/sandbox/Library/Caches/ImageCache holds preferences, which the program does not keep there; it trims that folder, "
         "so move preferences out of it",
         "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directories(home / "sandbox/Library/Caches/ImageCache/preferences");
             fs::create_directory_symlink(home / "sandbox/Library/Caches/ImageCache/preferences",
                                          home / "sandbox/Library/Preferences");
         }},
        {"the temporary folder a link to the caches", "/sandbox/tmp", Kind::Missing, 0, {},
         "@/sandbox/Library/Caches is inside @/sandbox/tmp" + kApart,
         "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             fs::create_directory_symlink(home / "sandbox/Library/Caches", home / "sandbox/tmp");
         }},
        {"the copy a link into the picture cache", "", Kind::Folder, 0700, {},
         copy + " is inside @/sandbox/Library" + kApart, "", false, "",
         [](const fs::path& home, std::vector<fs::path>&) {
             const fs::path inside = home / "sandbox/Library/Caches/ImageCache" / kPicture;
             std::ofstream(inside) << "x";
             fs::create_symlink(inside, home / "sandbox/Documents/QorvaneGlobal.db");
         }},
        // The files the program reads its state from.
        {"the demo state a folder", "/demo-service.json", Kind::Folder, 0700, {"kept"},
         "@/demo-service.json is a folder, not the demo service's state" + kNotStarted},
        {"the demo state a FIFO", "/demo-service.json", Kind::Fifo, 0, {},
         "@/demo-service.json is a FIFO, not the demo service's state" + kNotStarted},
        {"the demo state a link to nothing", "/demo-service.json", Kind::LinkToNothing, 0, {},
         "@/demo-service.json is a link to nothing, not the demo service's state" + kNotStarted},
        {"the demo state others can write", "/demo-service.json", Kind::File, 0, {},
         "@/demo-service.json can be written by other users (mode 0666); the program keeps its state only in files no other "
         "user can write: chmod go-w @/demo-service.json",
         "", false, "", modeOf("/demo-service.json", 0666)},
        {"the demo state its group can write", "/demo-service.json", Kind::File, 0, {},
         "@/demo-service.json can be written by other users (mode 0620); the program keeps its state only in files no other "
         "user can write: chmod go-w @/demo-service.json",
         "", false, "", modeOf("/demo-service.json", 0620)},
        {"the demo state its group and others can write", "/demo-service.json", Kind::File, 0, {},
         "@/demo-service.json can be written by other users (mode 0662); the program keeps its state only in files no other "
         "user can write: chmod go-w @/demo-service.json",
         "", false, "", modeOf("/demo-service.json", 0662)},
        {"the demo state others may only read", "/demo-service.json", Kind::File, 0, {}, "used", "", false, "",
         modeOf("/demo-service.json", 0644), "/sandbox"},
        {"the demo state another user's, through a link", "", Kind::Folder, 0700, {},
         "@/demo-service.json belongs to another user" + kNotStarted, "", false, "",
         [](const fs::path& home, std::vector<fs::path>& theirs) {
             std::ofstream(home.string() + "-theirs.json") << "{}";
             fs::create_symlink(home.string() + "-theirs.json", home / "demo-service.json");
             theirs.push_back(home.string() + "-theirs.json");
         }},
        {"a folder at the database copy's name", "/sandbox/Documents/QorvaneGlobal.db", Kind::Folder, 0700, {"kept"},
         copy + " is a folder, not the database's file" + kNotStarted},
        {"a FIFO at the database log", "/sandbox/Documents/QorvaneGlobal.db-wal", Kind::Fifo, 0, {},
         copy + "-wal is a FIFO, not the database's file" + kNotStarted},
        {"the database journal a link to a file", "/sandbox/Documents/QorvaneGlobal.db-journal", Kind::LinkToFile, 0, {},
         copy + "-journal is a link, not the database's file" + kNotStarted},
        {"the database copy others can write", "/sandbox/Documents/QorvaneGlobal.db", Kind::File, 0, {},
         copy + " can be written by other users (mode 0646); the program keeps its state only in files no other user can "
                "write: chmod go-w " + copy,
         "", false, "", modeOf("/sandbox/Documents/QorvaneGlobal.db", 0646)},
        {"the database copy its group can write", "/sandbox/Documents/QorvaneGlobal.db", Kind::File, 0, {},
         copy + " can be written by other users (mode 0660); the program keeps its state only in files no other user can "
                "write: chmod go-w " + copy,
         "", false, "", modeOf("/sandbox/Documents/QorvaneGlobal.db", 0660)},
        {"a folder at the journal beside the file a link at the copy leads to", "", Kind::Folder, 0700, {},
         "@-copy/QorvaneGlobal.db-journal is a folder, not the database's file" + kNotStarted, "", false, "",
         [&](const fs::path& home, std::vector<fs::path>& theirs) {
             copyElsewhere({"QorvaneGlobal.db-journal/"})(home, theirs);
         }},
    };
}

// The table's outcomes as `user` (the test's own user, or another it becomes in a process of its
// own), each row in a folder of its own under `base`: by row name, the outcome, or "" when the row
// cannot be made (another user's files, and the test is not root).
std::map<std::string, std::string> runTable(const std::vector<Row>& rows, const fs::path& base, uid_t user, gid_t group,
                                            uid_t other, std::vector<std::vector<std::string>>& before) {
    const bool root = ::geteuid() == 0;
    std::vector<fs::path> homes;
    for (size_t i = 0; i < rows.size(); ++i) {
        const fs::path folder = base / std::to_string(i);
        fs::create_directories(folder);
        std::vector<fs::path> theirs;
        homes.push_back(makeWorld(rows[i], folder, theirs));
        if (root) ownAll(folder, user, group);
        bool made = true;
        for (const auto& path : theirs) made = made && root && ::lchown(path.c_str(), other, other) == 0;
        if (!made) homes.back().clear();
        before.push_back(everythingIn(folder));
    }
    std::map<std::string, std::string> out;
    const auto runAll = [&](const std::function<void(size_t, const std::string&)>& said) {
        for (size_t i = 0; i < rows.size(); ++i) said(i, homes[i].empty() ? "" : outcome(rows[i], homes[i]));
    };
    if (user == ::geteuid()) {
        runAll([&](size_t i, const std::string& text) { out[rows[i].name] = text; });
        return out;
    }
    int pipe[2];
    if (::pipe(pipe) != 0) return out;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 || ::setresuid(user, user, user) != 0) {
            ::_exit(2);
        }
        runAll([&](size_t, const std::string& text) {
            const std::string line = text + "\n";
            [[maybe_unused]] auto n = ::write(pipe[1], line.data(), line.size());
        });
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the user's process";
    size_t at = 0;
    for (const Row& row : rows) {
        const size_t end = all.find('\n', at);
        if (end == std::string::npos) break;
        out[row.name] = all.substr(at, end - at);
        at = end + 1;
    }
    return out;
}

TEST(HomePlan, EachPlaceIsMadeUsedOrRefusedByWhatStandsThereAndChangesNothingWhenJudged) {
    pf::ScreenDriver driver;  // a fresh temporary folder of the test's own
    const fs::path base = fs::canonical(pf::Sandbox::home());
    fs::permissions(base, fs::perms(0755));  // the other user reaches its rows
    const std::vector<Row> rows = table();
    const bool root = ::geteuid() == 0;
    struct Runner {
        const char* who;
        uid_t user;
        gid_t group;
        uid_t other;
        bool isRoot;
    };
    std::vector<Runner> runners = {{"the test's user", ::geteuid(), ::getegid(), root ? 65534u : 0u, root}};
    if (root) runners.push_back({"a user other than root", 65534, 65534, 0, false});
    std::vector<std::string> notMade;
    size_t ran = 0;
    for (const Runner& runner : runners) {
        SCOPED_TRACE(runner.who);
        const fs::path folder = base / (runner.isRoot ? "root" : "user");
        std::vector<std::vector<std::string>> before;
        const auto outcomes = runTable(rows, folder, runner.user, runner.group, runner.other, before);
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(row.name);
            const auto found = outcomes.find(row.name);
            ASSERT_NE(found, outcomes.end());
            if (found->second.empty()) {
                notMade.push_back(std::string(row.name) + " (as " + runner.who + ")");
                continue;
            }
            ++ran;
            const fs::path home = folder / std::to_string(i) / row.homeAt;
            std::string said = runner.isRoot && !row.saidToRoot.empty() ? row.saidToRoot : row.said;
            for (size_t at; (at = said.find('@')) != std::string::npos;) said.replace(at, 1, home.string());
            EXPECT_EQ(found->second, said);
            EXPECT_EQ(everythingIn(folder / std::to_string(i)), before[i]) << "judging changed something";
        }
    }
    harness::sayNotMade(notMade, ran, "only root gives a file away");
}

}  // namespace

namespace {

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The times of a folder, to the nanosecond.
std::string timesOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

pid_t endedProcess() {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    return ended;
}

// Carried out, the plan makes each missing folder (and those above it) 0700 whatever the umask,
// holds a home it made, and makes an empty folder it is given 0700; a folder holding what is not the
// program's keeps its mode. The stale temporary files of the program's writes go from the home and
// the keychain only where each holds nothing but what the program keeps there.
TEST(HomePlan, CarriedOutItMakesWhatIsMissingAndNarrowsOnlyAnEmptyFolderItIsGiven) {
    pf::ScreenDriver driver;
    const fs::path base = fs::canonical(pf::Sandbox::home());
    const mode_t umask = ::umask(0);
    {
        const fs::path home = base / "a/b/home", keychain = base / "k/keychain";
        HomePlan plan({.home = home.string(), .keychain = keychain.string()});
        ASSERT_TRUE(plan.hold() && plan.judge(true)) << plan.refusal();
        ASSERT_TRUE(plan.carryOut()) << plan.refusal();
        for (const fs::path& made : {base / "a", base / "a/b", home, home / "sandbox/Library/Caches/ImageCache",
                                     home / "sandbox/tmp", home / "sandbox/Library/Preferences", base / "k", keychain}) {
            EXPECT_EQ(modeOf(made), 0700u) << made;
        }
        EXPECT_EQ(pf::FolderLock(home.string()).outcome(), pf::FolderLock::Outcome::HeldElsewhere) << "a home made is held";
    }
    ::umask(umask);
    const struct {
        const char* name;
        unsigned mode;
        std::vector<std::string> holds;
        unsigned after;
    } homes[] = {
        {"empty, open to all", 0777, {}, 0700},
        {"empty, open to all and sticky", 01777, {}, 0700},
        {"holding the member's notes, others read", 0755, {"notes.txt"}, 0755},
        {"holding the member's notes, its group reads", 0750, {"notes.txt"}, 0750},
    };
    for (const auto& h : homes) {
        SCOPED_TRACE(h.name);
        const fs::path home = base / h.name;
        fs::create_directories(home);
        for (const auto& name : h.holds) std::ofstream(home / name) << "x";
        fs::permissions(home, fs::perms(h.mode));
        HomePlan plan({.home = home.string(), .keychain = ""});
        ASSERT_TRUE(plan.hold() && plan.judge(true)) << plan.refusal();
        ASSERT_TRUE(plan.carryOut()) << plan.refusal();
        EXPECT_EQ(modeOf(home), h.after);
        EXPECT_EQ(modeOf(home / "sandbox"), 0700u);
        EXPECT_EQ(modeOf(home / "keychain"), 0700u);
    }

    // Where the home cannot be locked as a folder, the lock file that stands for it is made as the
    // plan is carried out, not before; an empty home open to all is made 0700 all the same.
    {
        const fs::path home = base / "unlockable";
        fs::create_directories(home);
        fs::permissions(home, fs::perms::all);
        harness::FileFaults faults;
        faults.folderLockError = ENOLCK;
        HomePlan plan({.home = home.string(), .keychain = ""});
        ASSERT_TRUE(plan.hold() && plan.judge(true)) << plan.refusal();
        EXPECT_FALSE(fs::exists(home / ".lock")) << "nothing made before the plan is carried out";
        ASSERT_TRUE(plan.carryOut()) << plan.refusal();
        EXPECT_EQ(modeOf(home), 0700u);
        EXPECT_TRUE(fs::is_regular_file(home / ".lock"));
        EXPECT_EQ(pf::FolderLock(home.string()).outcome(), pf::FolderLock::Outcome::HeldElsewhere);
    }

    // The sweep: the home and the keychain each holding only the program's own names (judged
    // exactly), and each holding something else beside a stale temporary file.
    const std::string stale = ".tmp-" + std::to_string(endedProcess()) + "-1";
    const std::string running = ".tmp-" + std::to_string(::getpid()) + "-1";
    const struct {
        const char* name;
        std::vector<std::string> home, keychain;  // what each holds beside a stale temporary file of the program's
        bool homeSwept, keychainSwept;
    } homesSwept[] = {
        {"only the program's own",
         {"sandbox/", "settings.json", "demo-service.json", "demo-service.json.rejected-3", "demo-service.sock", ".lock",
          "demo-service.json" + running},
         {"pwd.item"},
         true,
         true},
        {"the member's note and a file named as a temporary", {"notes.txt", "thesis" + stale}, {"notes.txt"}, false, false},
        {"a folder named as the sandbox's copy", {"sandbox-old/"}, {"pwd.item"}, false, true},
        {"a temporary of a file named as the settings' copy", {"settings.json.orig" + stale}, {"pwd.item"}, false, true},
        {"a copy of the demo state the program did not set aside", {"demo-service.json.rejected-01"}, {}, false, true},
        {"a keychain holding a temporary of a file it does not keep", {}, {"pwd.item", "notes.txt" + stale}, true, false},
    };
    for (const auto& h : homesSwept) {
        SCOPED_TRACE(h.name);
        const fs::path home = base / "swept" / h.name;
        std::vector<fs::path> theirs;
        fs::create_directories(home / "keychain");
        fill(home, h.home, theirs);
        fill(home / "keychain", h.keychain, theirs);
        for (const fs::path& file : {home / ("demo-service.json" + stale), home / "keychain" / ("pwd.item" + stale)}) {
            std::ofstream(file) << "x";
        }
        HomePlan plan({.home = home.string(), .keychain = ""});
        ASSERT_TRUE(plan.hold() && plan.judge(true) && plan.carryOut()) << plan.refusal();
        plan.sweep();
        EXPECT_EQ(fs::exists(home / ("demo-service.json" + stale)), !h.homeSwept);
        EXPECT_EQ(fs::exists(home / "keychain" / ("pwd.item" + stale)), !h.keychainSwept);
        for (const auto& name : h.home) EXPECT_TRUE(fs::exists(home / name)) << name;
        for (const auto& name : h.keychain) EXPECT_TRUE(fs::exists(home / "keychain" / name)) << name;
    }
    // A keychain that is a link (to a folder of the member's holding only the program's items) is
    // used, and not swept: the sweep reaches it from the home without following a link.
    const fs::path home = base / "swept/a keychain linked", linked = base / "swept/the member's keychain";
    fs::create_directories(home);
    fs::create_directories(linked);
    std::ofstream(linked / "pwd.item") << "x";
    std::ofstream(linked / ("pwd.item" + stale)) << "x";
    fs::create_directory_symlink(linked, home / "keychain");
    HomePlan plan({.home = home.string(), .keychain = ""});
    ASSERT_TRUE(plan.hold() && plan.judge(true) && plan.carryOut()) << plan.refusal();
    plan.sweep();
    EXPECT_TRUE(fs::exists(linked / ("pwd.item" + stale)));
}

// Where the system refuses a step of the plan (a folder it will not make, a mode it will not give),
// the start is refused with the system's reason, and what the plan made goes again (the folders that
// held them get their times back) and what it narrowed gets its mode back.
TEST(HomePlan, ARefusalWhileItIsCarriedOutPutsBackWhatItChanged) {
    pf::ScreenDriver driver;
    const fs::path base = fs::canonical(pf::Sandbox::home());
    const struct {
        const char* name;
        std::string home;       // in the case's folder
        unsigned emptyHome;     // the home there, empty, with this mode (0: not there)
        int mkdirsBefore;       // mkdir fails after so many (-1: never)
        int chmodError;
        int folderLockError;    // the home cannot be locked as a folder (its lock file stands for it)
        std::string said;       // "@" the case's folder
        bool given = false;     // the home is given something between judging and carrying out
        int fileLockError = 0;  // its lock file cannot be locked either
    } cases[] = {
        {"the home's folder made, the home not", "x/y/home", 0, 2, 0, 0, "@/x/y/home cannot be made (No space left on device)"},
        {"the home made, the keychain not", "home", 0, 1, 0, 0, "@/home/keychain cannot be made (No space left on device)"},
        {"the home narrowed, the sandbox not made", "home", 0777, 1, 0, 0,
         "@/home/sandbox cannot be made (No space left on device)"},
        {"the sticky home narrowed, the sandbox not made", "home", 01777, 1, 0, 0,
         "@/home/sandbox cannot be made (No space left on device)"},
        {"the home not narrowed", "home", 0777, -1, EPERM, 0, "@/home cannot be made private (Operation not permitted)"},
        {"the home given something before it is narrowed", "home", 01777, -1, 0, 0,
         "@/home was given something while the program made it private; start the program again", true},
        {"the home held by its lock file, the sandbox not made", "home", 0777, 1, 0, ENOLCK,
         "@/home/sandbox cannot be made (No space left on device)"},
        {"the home's lock file made, and it cannot be locked either", "home", 0700, -1, 0, ENOLCK,
         "@/home cannot be locked (No locks available), nor can @/home/.lock be locked (No locks available)", false,
         ENOLCK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = base / std::to_string(&c - cases);
        fs::create_directories(folder);
        if (c.emptyHome) {
            fs::create_directories(folder / c.home);
            fs::permissions(folder / c.home, fs::perms(c.emptyHome));
        }
        auto before = everythingIn(folder);
        const std::string folderTimes = timesOf(folder);
        HomePlan plan({.home = (folder / c.home).string(), .keychain = ""});
        {
            harness::FileFaults faults;
            faults.folderLockError = c.folderLockError;
            faults.fileLockError = c.fileLockError;
            ASSERT_TRUE(plan.hold() && plan.judge(true)) << plan.refusal();
            EXPECT_EQ(everythingIn(folder), before) << "held and judged, nothing is changed";
            if (c.given) {
                std::ofstream(folder / c.home / "theirs") << "x";
                before = everythingIn(folder);
            }
            if (c.mkdirsBefore >= 0) {
                faults.mkdirError = ENOSPC;
                faults.mkdirsBeforeError = c.mkdirsBefore;
            }
            faults.chmodError = c.chmodError;
            EXPECT_FALSE(plan.carryOut());
        }
        std::string said = c.said;
        for (size_t at; (at = said.find('@')) != std::string::npos;) said.replace(at, 1, folder.string());
        EXPECT_EQ(plan.refusal(), said);
        EXPECT_EQ(everythingIn(folder), before);
        EXPECT_EQ(timesOf(folder), folderTimes);
    }
}

}  // namespace
