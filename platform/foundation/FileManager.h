#pragma once
// FileManager: the file operations the application needs, as plain calls that report failure
// by their result (never by an exception). Paths are UTF-8. What it creates is the member's
// alone: folders with mode 0700, files with mode 0600 (unless a mode is given).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    // Removes a file or a whole folder; true if nothing is left at `path` afterwards.
    static bool removeItem(const std::string& path);
    // Removes the name `path` when it is not a folder (a file, or a link and not what it leads
    // to); a folder stays whole. True when the name was removed.
    static bool removeFile(const std::string& path);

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
        NotReadable,   // anything else: not a regular file, a link to nothing, unreadable, too long
    };
    // readOwnFile, saying what it found: the file whose kind and owner are looked at is the file
    // read. nullopt unless `found` is Read.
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
    // Removes the temporary files of writeFile in `folder` (and, with `below`, in every folder
    // under it) whose process has ended (it was stopped mid-write); those of running processes stay.
    static void removeStaleTemporaries(const std::string& folder, bool below = false);
    // Whether a name is one of writeFile's temporary files.
    static bool isTemporaryName(std::string_view name);
    // Makes `path` a folder of this user's alone: created (0700) when missing, its mode narrowed
    // to 0700 when wider. "" when it is; otherwise why it is not (with the system's reason, e.g.
    // "Permission denied", "Read-only file system"), and nothing was changed: privateFolderRefusal
    // refuses it, or it cannot be made (a folder it made on the way is removed again), or its mode
    // cannot be changed. PrivateFolders does the same and keeps what it changed.
    static std::string makePrivateFolder(const std::string& path);
    // Why `path` cannot be a folder this user keeps files in, told without changing anything ("" when
    // it can be), with the system's reason. It can be a folder of this user's (reached through a
    // link where there is one) that the user can read, write and enter, or nothing at all (no name,
    // not even a link) where the nearest folder above lets the user make it. Refused: a link to
    // nothing, not a folder (a file, a link to one, under a file), another user's, a folder the
    // user cannot read, write and enter, nothing where it cannot be made. A folder of this user's
    // open to others that is one of `narrowed` (given to makePrivateFolder once every check has
    // passed, which makes it 0700) is not refused for its mode, nor is making a folder in it.
    static std::string privateFolderRefusal(const std::string& path, const std::vector<std::string>& narrowed = {});

    // Says on the standard error that a write failed, as "<program>: <path> cannot be written
    // (<the system's reason for `error`>): <what follows>", the program named as it was started. A
    // store says its first failed write so, not each attempt: no loss is silent.
    static void sayNotWritten(const std::string& path, int error, std::string_view whatFollows);

    // Names (not paths) of the entries of a folder, sorted; empty if it is not a folder.
    static std::vector<std::string> listDirectory(const std::string& path);
    // Copies a file or a folder with its content. Fails if `to` exists, as on the phone.
    static bool copyItem(const std::string& from, const std::string& to);
    // Moves a file or a folder to `to`, never over anything there: when `to` is taken (also by a
    // name that appeared a moment before) nothing moves and errno is EEXIST. Across file systems a
    // copy is made (never over a name) and the original removed.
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
