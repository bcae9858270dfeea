#include "home/RYPhotoModel.h"

#include "core/ResponseCache.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/ui/Image.h"

namespace {

std::shared_ptr<pf::Image> readCached(const std::string& name, const char* folder) {
    if (name.empty()) return nullptr;
    auto data = ResponseCache::loadImageDataWithName(name, folder);
    if (!data) return nullptr;
    return pf::Image::fromData(*data);
}

void writeCached(const std::shared_ptr<pf::Image>& image, const std::string& name, const char* folder) {
    // Failed writes are not reported: the record keeps its picture in memory.
    if (!image || name.empty()) return;
    ResponseCache::saveImage(image, name, folder);
}

void removeCached(const std::string& name, const char* folder) {
    if (name.empty()) return;
    auto cached = ResponseCache::removalInCacheDirectory(folder);
    cached.name = name;
    pf::FileManager::remove(cached);
}

}  // namespace

std::string RYPhotoModel::cacheFileName(const std::string& urlOrName) {
    if (urlOrName.empty()) return {};
    return pf::md5Hex(urlOrName) + ".jpg";
}

pf::Value RYPhotoModel::encodeWithCoder() const {
    pf::Value v = pf::Value::makeDict();
    v.set("smallBgUrl", smallBgUrl);
    v.set("bigBgUrl", bigBgUrl);
    v.set("isCurrentBg", isCurrentBg);
    v.set("type", static_cast<long long>(type));
    v.set("isAtLocal", isAtLocal);
    return v;
}

std::shared_ptr<RYPhotoModel> RYPhotoModel::initWithCoder(const pf::Value& coded) {
    if (!coded.isDict()) return nullptr;
    auto model = std::make_shared<RYPhotoModel>();
    model->smallBgUrl = coded["smallBgUrl"].toString();
    model->bigBgUrl = coded["bigBgUrl"].toString();
    model->isCurrentBg = coded["isCurrentBg"].toBool();
    int64_t t = coded["type"].toInt();
    model->type = t < 0 ? 0 : uint64_t(t);
    model->isAtLocal = coded["isAtLocal"].toBool();
    return model;
}

void RYPhotoModel::setSmallBgImage(std::shared_ptr<pf::Image> image) {
    smallBgImage_ = std::move(image);
    writeCached(smallBgImage_, getsmallImageName(), kSmallFolder);
}

void RYPhotoModel::setBigBgImage(std::shared_ptr<pf::Image> image) {
    bigBgImage_ = std::move(image);
    writeCached(bigBgImage_, getBigImageName(), kBigFolder);
}

std::shared_ptr<pf::Image> RYPhotoModel::readSmallImageFromCache() const {
    return readCached(getsmallImageName(), kSmallFolder);
}

std::shared_ptr<pf::Image> RYPhotoModel::readBigImageFromCache() const {
    return readCached(getBigImageName(), kBigFolder);
}

void RYPhotoModel::loadImagesFromCache() {
    smallBgImage_ = readSmallImageFromCache();
    bigBgImage_ = readBigImageFromCache();
}

void RYPhotoModel::deleteBigAndSmallImage() const {
    removeCached(getBigImageName(), kBigFolder);
    removeCached(getsmallImageName(), kSmallFolder);
}

std::string RYPhotoModel::description() const {
    return std::string("isAtLocal:") + (isAtLocal ? "1" : "0") + " smallURL:" + smallBgUrl + ",bigURL:" + bigBgUrl +
           ",type:" + std::to_string(type) + "----" + (isCurrentBg ? "1" : "0");
}
