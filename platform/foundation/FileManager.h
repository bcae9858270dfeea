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
    // Removes, by unlink, the file at `path` when it is one the program writes: a regular file of
    // this user's (or, with `socket`, a socket of this user's). Anything else at the name (a folder,
    // a link, a FIFO, another user's file) is left whole and said in one line on the standard error
    // ("<program>: <path> is a folder, which the program did not write; it is left as it is").
    // True when the name was removed; false when nothing was there or it was left.
    static bool removeOwnFile(const std::string& path, bool socket = false);
    // Removes each file of `folder` that removeOwnFile takes (anything else in it stays, said), then,
    // with `folderToo`, the folder itself when that left it empty (never as a tree).
    static void removeOwnFiles(const std::string& folder, bool folderToo);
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
    // Removes the temporary files of writeFile in `folder` whose process has ended (it was stopped
    // mid-write), each as removeOwnFile does; those of running processes stay. With `below`, also in
    // every folder under it that lies there as named (a link to a folder is not followed).
    static void removeStaleTemporaries(const std::string& folder, bool below = false);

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
