#include "home/RYArchive.h"

#include "core/ResponseCache.h"
#include "platform/foundation/Archive.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* kArchiveType = "RYPhotoModelList";
constexpr int kArchiveVersion = 1;

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::string RYArchive::archivePath(const std::string& fileName) {
    if (!isPlainName(fileName)) return {};
    return ResponseCache::pathInCacheDirectory(fileName + ".data");
}

bool RYArchive::saveAtArchiver(const PhotoList& list, const std::string& fileName) {
    auto path = archivePath(fileName);
    if (path.empty()) return false;
    pf::Value items = pf::Value::makeArray();
    for (auto& model : list) {
        if (model) items.push(model->encodeWithCoder());
    }
    return pf::Archive::write(path, kArchiveType, kArchiveVersion, items);
}

// The records alone: searches, duplicate tests and removals never need the pictures.
std::optional<RYArchive::PhotoList> RYArchive::readRecords(const std::string& fileName) {
    auto path = archivePath(fileName);
    if (path.empty()) return std::nullopt;
    auto root = pf::Archive::read(path, kArchiveType, kArchiveVersion);
    if (!root || !root->isArray()) return std::nullopt;
    PhotoList list;
    for (auto& item : root->arr()) {
        if (auto model = RYPhotoModel::initWithCoder(item)) list.push_back(std::move(model));
    }
    return list;
}

std::optional<RYArchive::PhotoList> RYArchive::readAtArchiverWithFileName(const std::string& fileName) {
    auto list = readRecords(fileName);
    if (list) {
        for (auto& model : *list) model->loadImagesFromCache();
    }
    return list;
}

std::shared_ptr<RYPhotoModel> RYArchive::currentRecord() {
    for (const char* name : {kSystemList, kNetworkList, kMySelfList}) {
        auto list = readRecords(name);
        if (!list) continue;
        for (auto& model : *list) {
            if (model->isCurrentBg) return model;
        }
    }
    return nullptr;
}

std::shared_ptr<RYPhotoModel> RYArchive::getCurrentModalFromArchive() {
    auto model = currentRecord();
    if (model) model->loadImagesFromCache();
    return model;
}

std::shared_ptr<pf::Image> RYArchive::getCurrentImageFromArchive() {
    auto model = currentRecord();
    return model ? model->readBigImageFromCache() : nullptr;
}

bool RYArchive::isHaveInArchiverWithModelUrl(const std::string& url, const std::string& fileName) {
    if (url.empty()) return false;
    auto list = readRecords(fileName);
    if (!list) return false;
    for (auto& model : *list) {
        if (model->bigBgUrl == url) return true;
    }
    return false;
}

bool RYArchive::deleteWithModelUrl(const std::string& url, const std::string& fileName) {
    if (url.empty()) return false;
    auto list = readRecords(fileName);
    if (!list) return false;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if ((*it)->bigBgUrl == url) {
            list->erase(it);
            saveAtArchiver(*list, fileName);
            return true;
        }
    }
    return false;
}
