#pragma once
// PhotoLibrary: the device's photo album (the camera roll) as the image pickers offer it, oldest
// first, and the camera's pictures. The album starts with a few pictures of its own making (solid
// tones, 320 × 240 pixels), so a person can pick photos in the program; tests put their own in.
// A reset returns to those pictures.
#include <memory>
#include <string>
#include <vector>

namespace pf {

class Image;

struct PhotoAsset {
    std::string identifier;
    std::shared_ptr<Image> image;  // the full-resolution picture
};

class PhotoLibrary {
public:
    static PhotoLibrary& shared();

    const std::vector<PhotoAsset>& assets();
    void setAssets(std::vector<PhotoAsset> assets);
    // A picture as the camera takes it now (each one new).
    std::shared_ptr<Image> takePicture();

    void reset();

private:
    std::vector<PhotoAsset> assets_;
    bool made_ = false;
    long taken_ = 0;
};

}  // namespace pf
