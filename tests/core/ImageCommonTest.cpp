#include <random>

#include "ChecksFixture.h"
#include "core/ImageCommon.h"
#include "platform/controllers/Device.h"
#include "platform/ui/Image.h"

namespace {

class ImageCommonTest : public ChecksTest {};

// Left half red, right half blue; `noise` adds random grain so JPEG cannot squeeze it much.
std::shared_ptr<pf::Image> halves(int w, int h, bool noise = false) {
    std::mt19937 rng(7);
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            bool left = x < w / 2;
            p[0] = left ? 255 : 0;
            p[1] = noise ? static_cast<unsigned char>(rng()) : 0;
            p[2] = left ? 0 : 255;
            p[3] = 255;
            if (noise) p[0] = static_cast<unsigned char>(p[0] ^ (rng() & 0x3F));
        }
    }
    return pf::Image::fromPixels(w, h, std::move(rgba));
}

const unsigned char* pixel(const pf::Image& image, int x, int y) {
    return &image.pixels()[(size_t(y) * size_t(image.pixelWidth()) + size_t(x)) * 4];
}

}  // namespace

TEST_F(ImageCommonTest, ColourImageIsOnePoint) {
    auto image = ImageCommon::imageWithColor(pf::Color::rgb255(240, 60, 70));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isColor());
    EXPECT_EQ(image->size(), (pf::Size{1, 1}));
    EXPECT_EQ(image->color(), pf::Color::rgb255(240, 60, 70));
}

TEST_F(ImageCommonTest, ThumbnailFillsCropsAndCentres) {
    pf::Device::use(pf::DeviceProfile::Screen375x667);  // scale 2
    // A 40 × 10 picture into a 10 × 10-point square: the centre 10 × 10 pixels, scaled to 20 × 20.
    auto thumb = ImageCommon::thumbnailImage({10, 10}, halves(40, 10));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->pixelWidth(), 20);
    EXPECT_EQ(thumb->pixelHeight(), 20);
    EXPECT_DOUBLE_EQ(thumb->scale(), 2);
    EXPECT_EQ(thumb->size(), (pf::Size{10, 10}));
    // The centre column of the source is the red/blue border: red on the left, blue on the right.
    EXPECT_EQ(pixel(*thumb, 1, 10)[0], 255);
    EXPECT_EQ(pixel(*thumb, 18, 10)[2], 255);

    // Same proportions: a plain resize keeps the whole picture.
    auto resized = ImageCommon::thumbnailImage({20, 5}, halves(40, 10));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->pixelWidth(), 40);
    EXPECT_EQ(pixel(*resized, 0, 0)[0], 255);
    EXPECT_EQ(pixel(*resized, 39, 9)[2], 255);

    EXPECT_FALSE(ImageCommon::thumbnailImage({10, 10}, nullptr));
    EXPECT_FALSE(ImageCommon::thumbnailImage({0, 10}, halves(4, 4)));
    auto colour = ImageCommon::thumbnailImage({30, 20}, pf::Image::withColor(pf::Color::red()));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->size(), (pf::Size{30, 20}));
    EXPECT_TRUE(colour->isColor());
}

TEST_F(ImageCommonTest, CompressionStopsAtTheFirstQualityUnderTheTarget) {
    auto image = halves(200, 200, true);
    auto best = image->jpegData(1.0);
    ASSERT_FALSE(best.empty());
    double megabytes = double(best.size()) / (1024 * 1024);

    // Already under the target: quality 1.0 as it is.
    EXPECT_EQ(ImageCommon::compressImageToTargrtSize(megabytes * 2, image), best);

    // A target between two qualities: the first quality that fits.
    auto q8 = image->jpegData(0.8), q7 = image->jpegData(0.7);
    ASSERT_GT(q8.size(), q7.size());
    double between = (double(q8.size()) + double(q7.size())) / 2 / (1024 * 1024);
    EXPECT_EQ(ImageCommon::compressImageToTargrtSize(between, image), q7);

    // Out of reach: the smallest tried (0.1), never an empty result.
    EXPECT_EQ(ImageCommon::compressImageToTargrtSize(1e-9, image), image->jpegData(0.1));
    EXPECT_TRUE(ImageCommon::compressImageToTargrtSize(1, nullptr).empty());
}
