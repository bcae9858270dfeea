#pragma once
// Image: a picture by name from the resources catalogue, a plain colour, or decoded data.
// No pixels are drawn headlessly; an image carries its size, scale and origin so that
// layout and tests can read them, and the encoded bytes when it came from data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace pf {

class Image {
public:
    // By catalogue name ("trade.bundle/yuan", "home_bg"); nullptr when the catalogue has no
    // such image. The catalogue lives in resources/images/catalog.json (name → size in points
    // "w", "h", optional "scale", and how the picture is drawn: "shows", the words or symbol it
    // carries, or "plain": true for a background, a bubble, a frame, a photo placeholder or a divider,
    // with an optional "tone" "#RRGGBB" for a background a screen writes its texts on).
    static std::shared_ptr<Image> named(const std::string& name);
    // A 1×1-point image of one colour (used for bar backgrounds).
    static std::shared_ptr<Image> withColor(const Color& color, Size size = {1, 1});
    // From PNG or JPEG bytes; nullptr when the bytes are not an image.
    static std::shared_ptr<Image> fromData(std::vector<unsigned char> data, double scale = 1);
    // From a file the program keeps on disk (PNG or JPEG): FileManager::readOwnFile, so nullptr when
    // it is not a regular file of this user's.
    static std::shared_ptr<Image> fromFile(const std::string& path);

    Image(std::string name, Size size, double scale = 1) : name_(std::move(name)), size_(size), scale_(scale) {}

    const std::string& name() const { return name_; }   // catalogue name, "" otherwise
    // The words or symbol the catalogue says the picture carries ("预订", "‹", "✓"), else "".
    const std::string& shows() const { return shows_; }
    // Whether the catalogue says the picture carries no words or symbol (a background, a bubble,
    // a frame, a photo placeholder, a divider): drawn as its shape and tone alone.
    bool plain() const { return plain_; }
    // The colour the catalogue gives a plain picture that a screen writes its texts on (a ticket, a
    // card, a button's background), drawn in that colour; none for any other.
    const std::optional<Color>& tone() const { return tone_; }
    Size size() const { return size_; }                  // in points
    double scale() const { return scale_; }
    Color color() const { return color_; }               // for colour images
    bool isColor() const { return isColor_; }
    // Encoded bytes (PNG or JPEG) when the image came from data; empty otherwise.
    const std::vector<unsigned char>& data() const;
    // The same bytes, shared (nullptr when there are none): a holder keeps them, and only them,
    // after the image and its pixels are gone.
    const std::shared_ptr<const std::vector<unsigned char>>& sharedData() const { return data_; }
    // Decoded RGBA pixels, when available (images from data); row-major, 4 bytes a pixel.
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // A stretchable copy with the given cap insets.
    std::shared_ptr<Image> resizable(const EdgeInsets& caps) const;
    const EdgeInsets& capInsets() const { return caps_; }

    // Encoders (for uploads): JPEG at quality 0...1, PNG. Empty when there are no pixels.
    std::vector<unsigned char> jpegData(double quality) const;
    std::vector<unsigned char> pngData() const;

    // Builds an image from RGBA pixels.
    static std::shared_ptr<Image> fromPixels(int width, int height, std::vector<unsigned char> rgba, double scale = 1);

private:
    friend struct ImageAccess;
    std::string name_;
    std::string shows_;
    bool plain_ = false;
    std::optional<Color> tone_;
    Size size_;
    double scale_ = 1;
    Color color_;
    bool isColor_ = false;
    std::shared_ptr<const std::vector<unsigned char>> data_;
    std::vector<unsigned char> pixels_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    EdgeInsets caps_;
};

}  // namespace pf
