#pragma once
// The phone's photo pickers as the member uses them, once a screen has put one up: the system
// image picker (the saved photos album or the camera) and the picker of several photos at once.
//
//   harness::fillAlbum(3);                           // three saved photos, "photo1" … "photo3"
//   ASSERT_TRUE(d.tap("从相册里选择照片")); d.pump(1);   // the screen puts the multi-photo picker up
//   ASSERT_TRUE(harness::pickPhotos(d, {"photo1", "photo3"}));   // marked in this order, "完成"
//   ...
//   ASSERT_TRUE(harness::pickSavedPhoto(d, "photo2"));  // the system picker on the album
//   ASSERT_TRUE(harness::takePicture(d));               // the system picker on the camera
//   harness::setCamera(false);                          // a device without a camera
//
// Each returns once the picker has gone (0.5 s pumped) and the screen has what was picked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Image.h"

namespace harness {

// The library's saved photos: `count` plain pictures of distinct greys, 300 × 200, their library
// addresses "asset1" … (the album shows them as "photo1" …).
inline void fillAlbum(int count) {
    std::vector<pf::LibraryPhoto> photos;
    for (int i = 0; i < count; ++i) {
        const auto grey = static_cast<unsigned char>(40 + (i * 23) % 200);
        photos.push_back({pf::PhotoLibrary::plainPicture(300, 200, grey, grey, grey), "asset" + std::to_string(i + 1)});
    }
    pf::PhotoLibrary::shared().setSavedPhotos(std::move(photos));
}

// Whether the device has a camera (it has one unless a test says not).
inline void setCamera(bool available) { pf::PhotoLibrary::shared().setCameraAvailable(available); }

namespace photopickers {

inline ::testing::AssertionResult tapThenWait(pf::ScreenDriver& d, const std::string& control) {
    if (!d.tap(control)) return ::testing::AssertionFailure() << control << ": " << d.lastError() << "\n" << d.describe();
    d.pump(0.1);
    return ::testing::AssertionSuccess();
}

}  // namespace photopickers

// The multi-photo picker that is up: marks the tiles in this order, then "完成".
inline ::testing::AssertionResult pickPhotos(pf::ScreenDriver& d, const std::vector<std::string>& tiles) {
    for (const auto& tile : tiles) {
        if (auto tapped = photopickers::tapThenWait(d, tile); !tapped) return tapped;
    }
    auto done = photopickers::tapThenWait(d, "完成");
    d.pump(0.5);
    return done;
}

// The system picker that is up on the saved photos: picks one tile.
inline ::testing::AssertionResult pickSavedPhoto(pf::ScreenDriver& d, const std::string& tile) {
    auto picked = photopickers::tapThenWait(d, tile);
    d.pump(0.5);
    return picked;
}

// The system picker that is up on the camera: takes the picture.
inline ::testing::AssertionResult takePicture(pf::ScreenDriver& d) {
    auto taken = photopickers::tapThenWait(d, "拍照");
    d.pump(0.5);
    return taken;
}

}  // namespace harness
