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

    // The whole file; nullopt when it cannot be read or holds more than `maxBytes`.
    static std::optional<std::string> readFile(const std::string& path, size_t maxBytes = SIZE_MAX);
    // Writes through a temporary file in the same folder and a rename, so a reader (or a crash)
    // sees either the old content or the new one, never a part. Missing parents are created.
    // `mode` is the permission of the new file. The temporary file is "<path>.tmp-<pid>-<n>".
    // True once the new content is on disk under its name: the file synced before the rename, its
    // folder after it; false when any step failed (the old content may then still be read, or,
    // when only the folder could not be synced, the new one may not outlive a crash).
    static bool writeFile(const std::string& path, std::string_view data, unsigned mode = 0600);
    // Removes the temporary files of writeFile in `folder` (and, with `below`, in every folder
    // under it) whose process has ended (it was stopped mid-write); those of running processes stay.
    static void removeStaleTemporaries(const std::string& folder, bool below = false);
    // Whether a name is one of writeFile's temporary files.
    static bool isTemporaryName(std::string_view name);
    // Makes `path` a folder of this user's alone: created (0700) when missing, its mode narrowed
    // to 0700 when wider. "" when it is; otherwise why it is not (not a folder, another user's,
    // its mode cannot be changed), and nothing was changed.
    static std::string makePrivateFolder(const std::string& path);

    // Names (not paths) of the entries of a folder, sorted; empty if it is not a folder.
    static std::vector<std::string> listDirectory(const std::string& path);
    // Copies a file or a folder with its content. Fails if `to` exists, as on the phone.
    static bool copyItem(const std::string& from, const std::string& to);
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
