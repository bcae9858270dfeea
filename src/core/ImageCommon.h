#pragma once
// Picture helpers: plain-colour images, thumbnails and JPEG compression for uploads.
#include <memory>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace pf {
class Image;
}

namespace ImageCommon {

// A 1 × 1-point image of one colour (button and placeholder backgrounds).
std::shared_ptr<pf::Image> imageWithColor(const pf::Color& color);

// The image drawn into `size` points at the screen's scale, scaled to fill and centred, the
// excess cropped (with the image's own proportions: a plain resize). nullptr for no image or
// an empty size. An image without pixels (a catalogue or colour image) gives the same kind of
// image at the new size.
std::shared_ptr<pf::Image> thumbnailImage(pf::Size size, const std::shared_ptr<pf::Image>& image);

// JPEG bytes of the image no larger than `targetMegabytes` (× 1024 × 1024 bytes) if it can be
// done: quality 1.0 when that is already smaller; otherwise qualities 1.0, 0.9 … 0.1, stopping
// at the first that is not larger than the target (the smallest tried when none is). Runs on
// the calling thread. Empty for no image or an image without pixels.
std::vector<unsigned char> compressImageToTargrtSize(double targetMegabytes, const std::shared_ptr<pf::Image>& image);

}  // namespace ImageCommon
