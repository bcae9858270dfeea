#pragma once
// FileManager: the file operations the application needs, as plain calls that report failure
// by their result (never by an exception). Paths are UTF-8. What it creates is the member's
// alone: folders with mode 0700, files with mode 0600 (unless a mode is given).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

class FileManager {
public:
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // A regular file itself (not a folder, not a link to a file).
    static bool isFile(const std::string& path);
    // Creates the folder and every missing parent (mode 0700); true if it exists afterwards.
    static bool createDirectories(const std::string& path);
    // Removes a file or a whole folder; true if nothing is left at `path` afterwards. For the
    // temporary folders tests make and remove (Sandbox::useTemporaryHome,
    // Keychain::useTemporaryDirectory): the program itself removes only through remove().
    static bool removeItem(const std::string& path);

    // The whole regular file `path` leads to (a link followed); nullopt when it cannot be read, is
    // anything else (a FIFO is neither waited on nor read) or holds more than `maxBytes`. Its kind
    // is judged through the descriptor it is read from.
    static std::optional<std::string> readFile(const std::string& path, size_t maxBytes = SIZE_MAX);
    // A file the program keeps in its folders, read back (user defaults, keychain items, archives,
    // cached pictures, the demo state): readFile, and nullopt when the file read (what a link at
    // `path` leads to) belongs to another user. Nobody but this user writes in its folders, so another
    // user's file there was put by someone else, and reads as absent.
    static std::optional<std::string> readOwnFile(const std::string& path, size_t maxBytes = SIZE_MAX);
    // What readOwnRegularFile found at a name.
    enum class Found {
        Read,          // a regular file of this user's, read whole
        Absent,        // nothing at the name that can be seen (not even a link)
        AnotherUsers,  // the file the name leads to belongs to another user; nothing of it is read
        OpenToOthers,  // a regular file of this user's that other users can write (its group or
                       // others have the write bit): not read
        NotReadable,   // anything else: not a regular file, a link to nothing, unreadable, too long
    };
    // readOwnFile, saying what it found, for a file the program reads its settings from: the file
    // whose kind, owner and mode are looked at is the file read, and one that other users can write
    // is not read. nullopt unless `found` is Read.
    static std::optional<std::string> readOwnRegularFile(const std::string& path, size_t maxBytes, Found& found);
    // What an atomic write came to; errno says why when it is not Synced.
    enum class Written {
        Not,        // nothing changed under the name (the old content, if any, is still there)
        Synced,     // the new content is under its name, the file synced before the rename and its
                    // folder after it
        NotSynced,  // the new content is under its name, but its folder could not be synced: the
                    // rename is done and cannot be taken back, yet a crash of the machine may still
                    // bring the old content back
    };
    // Writes through a temporary file in the same folder and a rename, so a reader (or a crash)
    // sees either the old content or the new one, never a part. Missing parents are created.
    // `mode` is the permission of the new file. The temporary file is "<path>.tmp-<pid>-<n>".
    // The rename is the point of no return: once it is done the name holds the new content,
    // whatever the folder's sync then says.
    static Written write(const std::string& path, std::string_view data, unsigned mode = 0600);
    // write(), true only when Synced: false when the old content is still under the name, and
    // also when only the folder could not be synced (the new content is then in place: a caller
    // that must know which asks write()).
    static bool writeFile(const std::string& path, std::string_view data, unsigned mode = 0600);
    // The mark of writeFile's temporary files: "<path><kTemporaryMark><pid>-<n>".
    static constexpr const char* kTemporaryMark = ".tmp-";
    // Whether a name is one of writeFile's temporary files.
    static bool isTemporaryName(std::string_view name);
    // The name a temporary file of writeFile stands for ("defaults.json" for
    // "defaults.json.tmp-12-0"); the name itself when it is no temporary file's.
    static std::string_view writtenName(std::string_view name);
    // ---- Removing
    // Every removal the program makes goes through remove(). It reaches the folder from `from` one
    // name at a time and follows no link: `from` is a folder the start judged whole where it truly
    // lies (the home, the keychain, the folder that truly holds the database copy) and is opened
    // as it is named; each name of `below` is opened without following a link at it, so a link on
    // the way is not entered and what it leads to is kept. In that folder it unlinks entries
    // relative to the folder itself, each only when it is a regular file of this user's (or, where
    // asked, a socket of this user's). Anything else at such a name (a folder, a link, a FIFO,
    // another user's file) is left whole and said in one line on the standard error ("<program>:
    // <path> is a folder, which the program did not write; it is left as it is").
    //
    // By exact name (`name`), the entry goes wherever the folder is reached, whatever else it
    // holds. By pattern or by emptying (no `name`), entries go only where the folder holds nothing
    // but what the program keeps there: every entry is one `keeps` takes and none is another
    // user's; else nothing there is removed. Of those entries, `picks` chooses which go (every
    // one, without it).
    struct Entry {
        std::string name;
        bool file = false;   // a regular file of this user's
        uint64_t bytes = 0;  // of a file
        double modified = 0;  // of a file, seconds since 1970
    };
    struct Removal {
        std::string from;   // opened as named; "" the current folder
        std::string below;  // "sandbox/Library/Preferences"; "" the folder `from` itself
        std::string name;   // by exact name: this entry of the folder
        bool socket = false;  // a socket of this user's goes too
        std::function<bool(std::string_view name)> keeps;  // by pattern: what the folder may hold (none: nothing)
        std::function<std::vector<std::string>(const std::vector<Entry>& entries)> picks;
        // By pattern, the folder itself last, when that left it empty; a link standing at its name
        // (its last name of `below`) is removed as a link, and what it leads to is kept.
        bool folderToo = false;

        // The entry `name` of the folder `from` itself, by its exact name.
        static Removal named(std::string from, std::string name, bool socket = false) {
            Removal removal;
            removal.from = std::move(from);
            removal.name = std::move(name);
            removal.socket = socket;
            return removal;
        }
    };
    // The number of entries removed (the folder itself not counted). By exact name: 1, or 0 with
    // errno ENOENT when nothing was there, ELOOP when a link on the way was not entered, EEXIST
    // when what stands there was left (and said).
    static size_t remove(const Removal& removal);
    // The temporary files of writeFile among `entries` whose process has ended (it was stopped
    // mid-write); those of running processes are not picked.
    static std::vector<std::string> staleTemporaries(const std::vector<Entry>& entries);
    // For a folder whose files the program names after what it is given (a picture's address):
    // whatever it holds is what the program keeps there.
    static bool anyName(std::string_view) { return true; }
    // What keeps the name `path` from being a file the program keeps its state in, as a line says it:
    // "" when nothing stands there, or a regular file of this user's that no other user can write
    // (a link at the name followed when `followLink`); else "is a folder", "is a FIFO", "is a
    // socket", "is a device", "is a link" (not followed), "is a link to nothing", "belongs to another
    // user" or "can be written by other users (mode 0666)". Told without opening anything.
    static std::string stateFileProblem(const std::string& path, bool followLink);
    // The line that refuses a start on what stateFileProblem finds at `path` ("" when nothing is
    // wrong): "<path> is a FIFO, not <what>; move it away or remove it, the program does not start
    // while it is there", or, for a file others can write, the command that puts it right.
    static std::string stateFileRefusal(const std::string& path, bool followLink, const std::string& what);
    // A file's permission bits as they are written in a command: "0755", "1777".
    static std::string modeText(unsigned mode);
    // Says on the standard error that a write failed, as "<program>: <path> cannot be written
    // (<the system's reason for `error`>): <what follows>", the program named as it was started. A
    // store says its first failed write so, not each attempt: no loss is silent.
    static void sayNotWritten(const std::string& path, int error, std::string_view whatFollows);

    // Names (not paths) of the entries of a folder, sorted; empty if it is not a folder.
    static std::vector<std::string> listDirectory(const std::string& path);
    // Copies a file or a folder with its content. Fails if `to` exists, as on the phone.
    static bool copyItem(const std::string& from, const std::string& to);
    // Moves a file or a folder to `to`, never over anything there: when `to` is taken (also by a
    // name that appeared a moment before) nothing moves and errno is EEXIST. Within one file system
    // only (errno EXDEV): nothing is copied and then removed.
    static bool moveItem(const std::string& from, const std::string& to);

    // Bytes of a file, or of every file below a folder.
    static uint64_t folderSize(const std::string& path);
    static std::optional<uint64_t> fileSize(const std::string& path);
    // Last modification, seconds since 1970 (file-system time, not Clock::now()).
    static std::optional<double> modificationDate(const std::string& path);

    static std::string join(std::string_view folder, std::string_view name);
    static std::string lastPathComponent(std::string_view path);
    static std::string deletingLastPathComponent(std::string_view path);
    static std::string pathExtension(std::string_view path);
};

}  // namespace pf
