#pragma once
// RYArchive: the archived lists of home background pictures, and the picture in use.
//
// A list is written whole to Caches/<name>.data (a typed archive of RYPhotoModel records); a
// missing, damaged or foreign file reads as no list. Names are plain file names: a name with a
// path separator or "..", or an empty name, is refused (nothing written, nothing read).
//
// The picture in use is the first record marked `isCurrentBg`, searched in the built-in list,
// then the service list, then the member's own list. When none is marked or its large file is
// missing, the home pane shows the resource picture "home_background".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/RYPhotoModel.h"

namespace pf {
class Image;
}

class RYArchive {
public:
    using PhotoList = std::vector<std::shared_ptr<RYPhotoModel>>;

    static constexpr const char* kSystemList = "BgSystemArrayAtLocal";
    static constexpr const char* kNetworkList = "BgNetWorkArrayAtLocal";
    static constexpr const char* kMySelfList = "BgMySelfArrayAtLocal";
    static constexpr const char* kDefaultBackground = "home_background";
    static constexpr const char* kAddTile = "background_addButton";

    // Replaces the archive of that name; false when nothing was written.
    static bool saveAtArchiver(const PhotoList& list, const std::string& fileName);
    // The list with its pictures read back from the cache; nullopt when there is no archive.
    static std::optional<PhotoList> readAtArchiverWithFileName(const std::string& fileName);

    // The record in use (a fresh copy from the archives); nullptr when none is marked.
    static std::shared_ptr<RYPhotoModel> getCurrentModalFromArchive();
    // Its large cached picture; nullptr when none is marked or the file is missing.
    static std::shared_ptr<pf::Image> getCurrentImageFromArchive();

    // Whether the list holds a record with that `bigBgUrl` (an empty address never matches).
    static bool isHaveInArchiverWithModelUrl(const std::string& url, const std::string& fileName);
    // Removes the first record with that `bigBgUrl` and writes the list back; true when one was
    // removed (the list is not rewritten otherwise).
    static bool deleteWithModelUrl(const std::string& url, const std::string& fileName);

    // Caches/<name>.data; "" for a refused name.
    static std::string archivePath(const std::string& fileName);

private:
    static std::optional<PhotoList> readRecords(const std::string& fileName);
    static std::shared_ptr<RYPhotoModel> currentRecord();
};
