#pragma once
// ResponseCache: the Caches-directory storage of the application: cached replies (shown at
// once on the next start while fresh ones load), cached pictures, and the backup marking of
// files.
//
// A cached reply lives in Caches/ResponseCache/<KEY>.txt, KEY being the upper-case MD5 of the
// name the caller gives; the file is a typed archive (pf::Archive) holding the value under
// KEY, so a damaged or foreign file reads as absent.
//
// Excluded from backup: the item gets the extended attribute "user.qorvane.exclude-from-backup"
// ("1"). On a file system without user attributes the path is recorded instead in the typed
// archive Library/BackupExclusions.json. isExcludedFromBackup() reads either; nothing is
// added to the item's folder.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Value.h"

namespace pf {
class Image;
}

namespace ResponseCache {

// The folder of cached replies in the Caches directory (each "<MD5 of its name>.txt"), and the list
// of what is excluded from backup in Library.
inline constexpr const char* kReplyFolder = "ResponseCache";
inline constexpr const char* kExclusionListFile = "BackupExclusions.json";

// Caches a reply value under a name; false when nothing was written (a nil value included).
bool saveResponseData(const pf::Value& value, const std::string& name);
// The value cached under the name; nil when there is none.
pf::Value loadResponseWithPath(const std::string& name);

// Path of a component inside the Caches directory.
std::string pathInCacheDirectory(const std::string& component);
// A removal in a folder of the Caches directory ("" the directory itself), reached from the home
// without following a link (pf::Sandbox::removalIn).
pf::FileManager::Removal removalInCacheDirectory(const std::string& folder);

// Writes the picture as JPEG (quality 1.0) to Caches/<folder>/<imageName> (folder "ImageCache"
// when empty), atomically; false for no picture, a picture without pixels, or a name or
// folder that would lead out of the Caches directory (absolute, or with a ".." component).
bool saveImage(const std::shared_ptr<pf::Image>& image, const std::string& imageName,
               const std::string& folder = std::string());
// The bytes of Caches/<folder>/<imageName> (folder "ImageCache" when empty); nullopt when missing.
std::optional<std::vector<unsigned char>> loadImageDataWithName(const std::string& imageName,
                                                                const std::string& folder = std::string());

// Marks an existing file or folder as excluded from backup; false when it does not exist or
// the mark could not be made.
bool addSkipBackupAttributeToItemAtURL(const std::string& path);
bool isExcludedFromBackup(const std::string& path);

}  // namespace ResponseCache
