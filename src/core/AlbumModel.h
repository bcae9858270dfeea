#pragma once
// AlbumModel: one stored home-background picture, a row of the album table of the local
// database (QorvaneDatabase: `pic_name`, `choosed`). Both fields are text.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"

class AlbumModel : public ZqvBaseModel {
    QV_FIELDS(AlbumModel,
              // The picture's name: a downloaded picture's file name without extension, or the
              // name of an image of the application's resources ("home_background").
              (Text, picName),
              // "1" for the picture in use as the home background, "0" for every other.
              (Text, choosed))
public:
    static std::shared_ptr<AlbumModel> make(std::string picName, std::string choosed) {
        auto album = std::make_shared<AlbumModel>();
        album->picName = std::move(picName);
        album->choosed = std::move(choosed);
        return album;
    }
    // Equal when both fields are.
    bool operator==(const AlbumModel& other) const { return picName == other.picName && choosed == other.choosed; }
};
