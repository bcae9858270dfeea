#include "core/ResponseCache.h"

#include <sys/xattr.h>

#include <cerrno>

#include "platform/foundation/Archive.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"

namespace ResponseCache {
namespace {

constexpr const char* kReplyArchiveType = "ResponseCache";
constexpr int kReplyArchiveVersion = 1;
constexpr const char* kImageFolder = "ImageCache";
constexpr const char* kBackupAttribute = "user.qorvane.exclude-from-backup";

std::string replyPath(const std::string& key) {
    return pf::FileManager::join(pathInCacheDirectory(kReplyFolder), key + ".txt");
}

// A name or folder given by a caller stays inside the Caches directory: no absolute path and
// no ".." component.
bool staysInside(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    for (const auto& part : pf::components(relative, "/")) {
        if (part == "..") return false;
    }
    return true;
}

std::string imagePath(const std::string& imageName, const std::string& folder) {
    return pf::FileManager::join(pathInCacheDirectory(folder.empty() ? kImageFolder : folder), imageName);
}

// Items marked where the file system keeps no user attributes: a typed archive in Library
// holding the marked paths.
std::string exclusionListPath() { return pf::FileManager::join(pf::Sandbox::libraryPath(), kExclusionListFile); }
constexpr const char* kExclusionListType = "BackupExclusions";

std::string normalised(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

pf::Value exclusionList() {
    auto list = pf::Archive::read(exclusionListPath(), kExclusionListType, 1);
    return list && list->isArray() ? *list : pf::Value::makeArray();
}

}  // namespace

bool saveResponseData(const pf::Value& value, const std::string& name) {
    if (value.isNil()) return false;
    if (!pf::FileManager::createDirectories(pathInCacheDirectory(kReplyFolder))) return false;
    std::string key = pf::md5Hex(name);
    return pf::Archive::write(replyPath(key), kReplyArchiveType, kReplyArchiveVersion,
                              pf::Value::makeDict({{key, value}}));
}

pf::Value loadResponseWithPath(const std::string& name) {
    std::string key = pf::md5Hex(name);
    auto root = pf::Archive::read(replyPath(key), kReplyArchiveType, kReplyArchiveVersion);
    if (!root) return pf::Value();
    return (*root)[key];
}

std::string pathInCacheDirectory(const std::string& component) {
    return pf::FileManager::join(pf::Sandbox::cachesPath(), component);
}

pf::FileManager::Removal removalInCacheDirectory(const std::string& folder) {
    return pf::Sandbox::removalIn(pf::FileManager::join("Library/Caches", folder));
}

bool saveImage(const std::shared_ptr<pf::Image>& image, const std::string& imageName, const std::string& folder) {
    if (!image || !staysInside(imageName) || !(folder.empty() || staysInside(folder))) return false;
    std::vector<unsigned char> jpeg = image->jpegData(1.0);
    if (jpeg.empty()) return false;
    std::string path = imagePath(imageName, folder);
    if (!pf::FileManager::createDirectories(pf::FileManager::deletingLastPathComponent(path))) return false;
    return pf::FileManager::writeFile(path, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

std::optional<std::vector<unsigned char>> loadImageDataWithName(const std::string& imageName,
                                                                const std::string& folder) {
    if (!staysInside(imageName) || !(folder.empty() || staysInside(folder))) return std::nullopt;
    std::string path = imagePath(imageName, folder);
    if (pf::FileManager::isDirectory(path)) return std::nullopt;
    auto data = pf::FileManager::readOwnFile(path, pf::InputLimits::current().homeFileBytes);
    if (!data) return std::nullopt;
    return std::vector<unsigned char>(data->begin(), data->end());
}

bool addSkipBackupAttributeToItemAtURL(const std::string& path) {
    if (path.empty() || !pf::FileManager::exists(path)) return false;
    std::string item = normalised(path);
    if (::setxattr(item.c_str(), kBackupAttribute, "1", 1, 0) == 0) return true;
    if (errno != ENOTSUP && errno != EOPNOTSUPP) return false;
    pf::Value list = exclusionList();
    for (const auto& entry : list.arr()) {
        if (entry.asString() == item) return true;
    }
    list.push(item);
    return pf::Archive::write(exclusionListPath(), kExclusionListType, 1, list);
}

bool isExcludedFromBackup(const std::string& path) {
    if (path.empty() || !pf::FileManager::exists(path)) return false;
    std::string item = normalised(path);
    char value[8] = {};
    if (::getxattr(item.c_str(), kBackupAttribute, value, sizeof(value)) == 1 && value[0] == '1') return true;
    pf::Value list = exclusionList();
    for (const auto& entry : list.arr()) {
        if (entry.asString() == item) return true;
    }
    return false;
}

}  // namespace ResponseCache
