#pragma once
// AlbumModel: one stored home-background picture, a row of the album table of the local
// database (QorvaneDatabase).
#include <string>

struct AlbumModel {
    // The picture's name: a downloaded picture's file name without extension, or the name
    // of an image of the application's resources.
    std::string picName;
    // "1" for the picture in use as the home background, "0" for every other.
    std::string choosed;
};
