#pragma once
// RYPhotoModel: one home background picture (built-in, offered by the service, or the member's
// own photo) and its cached files.
//
// Two records are the same photo when their `bigBgUrl` are equal. The pictures themselves are
// not archived: assigning one writes it at once (JPEG, quality 1.0) to Caches/small or
// Caches/big under the record's file name; after an archive is read they are read back from
// there.
//
// File names are derived from a hash of the address or name, never from the text itself, so no
// address can name a path: the upper-case MD5 of the text followed by ".jpg". Every kind of
// address gets a name (http, https, library references with or without "&ext=", plain names,
// camera date-times); only an empty text has none, and then nothing is cached. A camera photo's
// thumbnail text ends in "2", so its two names differ; for other sources the names are equal and
// only the folders differ.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"

namespace pf {
class Image;
}

class RYPhotoModel {
public:
    static constexpr const char* kSmallFolder = "small";
    static constexpr const char* kBigFolder = "big";

    // Source of the picture.
    enum : uint64_t { kBuiltIn = 0, kService = 1, kOwn = 2 };

    std::string smallBgUrl;
    std::string bigBgUrl;
    bool isCurrentBg = false;
    uint64_t type = 0;
    bool isAtLocal = false;

    // The archived form: the five fields under their own names.
    pf::Value encodeWithCoder() const;
    // nullptr when `coded` is not a dictionary.
    static std::shared_ptr<RYPhotoModel> initWithCoder(const pf::Value& coded);

    // Keep the picture and write it to its folder (a second assignment overwrites the file).
    void setSmallBgImage(std::shared_ptr<pf::Image> image);
    void setBigBgImage(std::shared_ptr<pf::Image> image);
    const std::shared_ptr<pf::Image>& smallBgImage() const { return smallBgImage_; }
    const std::shared_ptr<pf::Image>& bigBgImage() const { return bigBgImage_; }

    // The cached pictures; nullptr when the file is missing or there is no file name.
    std::shared_ptr<pf::Image> readSmallImageFromCache() const;
    std::shared_ptr<pf::Image> readBigImageFromCache() const;
    // Puts the cached pictures back in memory (after an archive was read); writes nothing.
    void loadImagesFromCache();
    // Removes both files, each when it exists.
    void deleteBigAndSmallImage() const;

    std::string getsmallImageName() const { return cacheFileName(smallBgUrl); }
    std::string getBigImageName() const { return cacheFileName(bigBgUrl); }
    // The file name rule; "" for an empty text.
    static std::string cacheFileName(const std::string& urlOrName);

    std::string description() const;

private:
    std::shared_ptr<pf::Image> smallBgImage_;
    std::shared_ptr<pf::Image> bigBgImage_;
};
