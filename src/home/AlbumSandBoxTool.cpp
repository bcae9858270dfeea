#include "home/AlbumSandBoxTool.h"

#include <mutex>

#include "core/LoginStateFlows.h"
#include "core/ResponseCache.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"

namespace {

struct Shared {
    std::mutex mutex;
    std::shared_ptr<AlbumSandBoxTool> instance;
    uint64_t generation = 0;
};

Shared& shared() {
    static Shared s;
    static const bool registered = [] {
        pf::registerReset([] {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.instance.reset();
        });
        return true;
    }();
    (void)registered;
    return s;
}

}  // namespace

std::shared_ptr<AlbumSandBoxTool> AlbumSandBoxTool::shareInstance() {
    auto& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    uint64_t generation = pf::Sandbox::generation();
    if (!s.instance || s.generation != generation) {
        s.instance = std::make_shared<AlbumSandBoxTool>();
        s.generation = generation;
    }
    return s.instance;
}

AlbumSandBoxTool::AlbumSandBoxTool() {
    albumPath_ = pf::FileManager::join(pf::Sandbox::documentsPath(), kAlbumFolder);
    if (createFolder(albumPath_)) ResponseCache::addSkipBackupAttributeToItemAtURL(albumPath_);
}

bool AlbumSandBoxTool::createFolder(const std::string& path) {
    if (pf::FileManager::isDirectory(path)) return true;
    return pf::FileManager::createDirectories(path) && pf::FileManager::isDirectory(path);
}

void AlbumSandBoxTool::deleteBackgroundPhotoToDirectories() {
    // Its pictures, then the folder when that left it empty; a link at its name goes as a link.
    auto album = ResponseCache::removalInCacheDirectory(kCachesAlbumFolder);
    album.keeps = pf::FileManager::anyName;
    album.folderToo = true;
    pf::FileManager::remove(album);
}

void AlbumSandBoxTool::installLogoutHook() {
    LoginStateFlows::setBackgroundPhotoRemover([] { shareInstance()->deleteBackgroundPhotoToDirectories(); });
}
