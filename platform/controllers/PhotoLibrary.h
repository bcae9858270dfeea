#pragma once
// PhotoLibrary: the phone's saved photos and its camera, as the image picker offers them.
//
// A saved photo is a picture with its library reference address
// ("assets-library://asset/asset.JPG?id=…&ext=JPG"). The camera takes the next shot it was
// given (a picture and its metadata, the date-time under "{Exif}"."DateTimeOriginal"), or, when
// none was given, a plain grey picture taken at the clock's time. Tests and the demo set the
// photos, the next shots and whether the device has a camera (it has one by default).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class Image;

struct LibraryPhoto {
    std::shared_ptr<Image> image;
    std::string referenceURL;
};

struct CameraShot {
    std::shared_ptr<Image> image;
    Value metadata;  // {"{Exif}": {"DateTimeOriginal": "yyyy:MM:dd HH:mm:ss"}, …}
};

class PhotoLibrary {
public:
    static PhotoLibrary& shared();

    const std::vector<LibraryPhoto>& savedPhotos() const { return photos_; }
    bool isCameraAvailable() const { return camera_; }
    // Takes a picture: the next shot queued, else a grey picture dated now.
    CameraShot takePicture();

    // --- The device (test controls) ---
    void setSavedPhotos(std::vector<LibraryPhoto> photos) { photos_ = std::move(photos); }
    void setCameraAvailable(bool available) { camera_ = available; }
    void queueCameraShot(CameraShot shot) { shots_.push_back(std::move(shot)); }
    // A picture of one colour, pixels and all (so that it can be encoded and stored).
    static std::shared_ptr<Image> plainPicture(int width, int height, unsigned char r, unsigned char g,
                                               unsigned char b);
    // The metadata of a shot taken at that date-time ("yyyy:MM:dd HH:mm:ss").
    static Value exifMetadata(const std::string& dateTime);

    void reset();

private:
    std::vector<LibraryPhoto> photos_;
    std::deque<CameraShot> shots_;
    bool camera_ = true;
};

}  // namespace pf
