#include "app/SandboxContents.h"

#include <algorithm>
#include <initializer_list>

#include "app/AdvertView.h"
#include "core/HotelModel.h"
#include "core/NotificationDataManager.h"
#include "core/QorvaneDatabase.h"
#include "core/ResponseCache.h"
#include "flight/search/CityListTableViewController.h"
#include "home/AlbumSandBoxTool.h"
#include "home/RYArchive.h"
#include "home/RYPhotoModel.h"
#include "hotel/HotelMainViewController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/vendor/ImageLoader.h"

namespace {

using pf::FileManager;

// Keeps exactly these names.
std::function<bool(std::string_view)> named(std::initializer_list<std::string> names) {
    return [kept = std::vector<std::string>(names)](std::string_view name) {
        return std::find(kept.begin(), kept.end(), name) != kept.end();
    };
}

// Keeps "<32 upper-case hexadecimal digits><suffix>": the MD5 of what a file was written for.
std::function<bool(std::string_view)> digestNamed(std::string suffix) {
    return [suffix](std::string_view name) {
        if (name.size() != 32 + suffix.size() || !name.ends_with(suffix)) return false;
        return name.substr(0, 32).find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
    };
}

std::string caches(const char* folder) { return FileManager::join("Library/Caches", folder); }

}  // namespace

const std::vector<SandboxContents::Folder>& SandboxContents::folders() {
    static const std::vector<Folder> all = [] {
        const std::string copy = QorvaneDatabase::kFileName;
        const std::string list = ".data";
        return std::vector<Folder>{
            {"Documents",
             named({copy, copy + "-journal", copy + "-wal", copy + "-shm", AlbumSandBoxTool::kAlbumFolder,
                    AdvertView::kStartImagesFolder, CityListTableViewController::kAirportArchive,
                    CityListTableViewController::kHotelCityFile, CityListTableViewController::kHotelAllCityFile,
                    CityListTableViewController::kHotelHotCityFile, CityListTableViewController::kHotelHistoryFile,
                    HotelMainViewController::kCityArchive, HotelModel::kHistoryFile, NotificationDataManager::kArrayFile})},
            {"Library", named({"Caches", "Preferences", ResponseCache::kExclusionListFile})},
            {"Library/Caches",
             named({pf::ImageLoader::kCacheFolderName, ResponseCache::kReplyFolder, RYPhotoModel::kSmallFolder,
                    RYPhotoModel::kBigFolder, AlbumSandBoxTool::kCachesAlbumFolder, RYArchive::kSystemList + list,
                    RYArchive::kNetworkList + list, RYArchive::kMySelfList + list})},
            {caches(pf::ImageLoader::kCacheFolderName), pf::ImageLoader::isCacheName},
            {caches(ResponseCache::kReplyFolder), digestNamed(".txt")},
            {caches(RYPhotoModel::kSmallFolder), digestNamed(".jpg")},
            {caches(RYPhotoModel::kBigFolder), digestNamed(".jpg")},
            {"Library/Preferences", pf::UserDefaults::isOwnName, false},
        };
    }();
    return all;
}

bool SandboxContents::keeps(std::string_view path, std::string_view name) {
    for (const Folder& folder : folders()) {
        if (folder.path == path) return folder.keeps(FileManager::writtenName(name));
    }
    return false;
}

std::vector<FileManager::Removal> SandboxContents::staleTemporaries() {
    std::vector<FileManager::Removal> removals;
    for (const Folder& folder : folders()) {
        if (!folder.sweptAtLaunch) continue;
        FileManager::Removal stale = pf::Sandbox::removalIn(folder.path);
        stale.keeps = [&folder](std::string_view name) { return folder.keeps(FileManager::writtenName(name)); };
        stale.picks = FileManager::staleTemporaries;
        removals.push_back(std::move(stale));
    }
    return removals;
}
