#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/foundation/InputLimits.h"
#include "platform/ui/Image.h"
#include "support/HostileInput.h"

using pf::Image;

namespace {

// A photo-like picture: smooth gradients with a little deterministic grain.
std::vector<unsigned char> photo(int w, int h) {
    std::vector<unsigned char> px(size_t(w) * h * 4);
    unsigned seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245 + 12345;
            int grain = int((seed >> 16) % 24) - 12;
            unsigned char* p = &px[(size_t(y) * w + x) * 4];
            p[0] = static_cast<unsigned char>(std::clamp(x * 255 / w + grain, 0, 255));
            p[1] = static_cast<unsigned char>(std::clamp(y * 255 / h + grain, 0, 255));
            p[2] = static_cast<unsigned char>(std::clamp((x + y) * 127 / (w + h) + 64 + grain, 0, 255));
            p[3] = 255;
        }
    }
    return px;
}

TEST(ImageCodec, PngRoundTripKeepsPixelsAndScaleGivesPoints) {
    auto px = photo(30, 20);
    px[3] = 0;  // alpha survives PNG
    auto image = Image::fromPixels(30, 20, px, 2);
    ASSERT_TRUE(image);
    auto png = image->pngData();
    ASSERT_FALSE(png.empty());

    auto back = Image::fromData(png, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), px);
    EXPECT_EQ(back->pixelWidth(), 30);
    EXPECT_EQ(back->pixelHeight(), 20);
    EXPECT_EQ(back->size(), (pf::Size{15, 10}));
    EXPECT_EQ(back->data(), png);
}

TEST(ImageCodec, JpegQualityStepsMakeSmallerData) {
    auto image = Image::fromPixels(200, 150, photo(200, 150));
    ASSERT_TRUE(image);
    size_t previous = SIZE_MAX;
    for (int step = 10; step >= 1; --step) {
        auto jpeg = image->jpegData(step / 10.0);
        ASSERT_FALSE(jpeg.empty());
        EXPECT_LT(jpeg.size(), previous) << "quality " << step / 10.0;
        previous = jpeg.size();
    }
    // Decodes back to the same picture, closely at the top quality.
    auto back = Image::fromData(image->jpegData(1.0));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->pixels().size(), image->pixels().size());
    long error = 0;
    for (size_t i = 0; i < back->pixels().size(); ++i) error += std::abs(back->pixels()[i] - image->pixels()[i]);
    EXPECT_LT(double(error) / double(back->pixels().size()), 4.0);
}

TEST(ImageCodec, WhatIsNotAnImageGivesNothing) {
    auto png = Image::fromPixels(4, 4, photo(4, 4))->pngData();
    std::vector<unsigned char> truncated(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<unsigned char> html = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(Image::fromData(truncated));
    EXPECT_FALSE(Image::fromData(html));
    EXPECT_FALSE(Image::fromData({}));
    EXPECT_FALSE(Image::fromPixels(4, 4, std::vector<unsigned char>(10)));
    Image named("home_bg", {320, 480});
    EXPECT_TRUE(named.jpegData(0.5).empty());
    EXPECT_TRUE(named.pngData().empty());
}

TEST(ImageCodec, FileNamedForTwoTimesScreensHasScaleTwo) {
    auto dir = std::filesystem::temp_directory_path() / ("pf-codec-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto bytes = Image::fromPixels(8, 6, photo(8, 6))->jpegData(0.8);
    for (const char* name : {"avatar@2x.jpg", "avatar.jpg"}) std::ofstream(dir / name, std::ios::binary).write(
        reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    auto doubled = Image::fromFile((dir / "avatar@2x.jpg").string());
    auto plain = Image::fromFile((dir / "avatar.jpg").string());
    ASSERT_TRUE(doubled);
    ASSERT_TRUE(plain);
    EXPECT_EQ(doubled->size(), (pf::Size{4, 3}));
    EXPECT_EQ(plain->size(), (pf::Size{8, 6}));
    EXPECT_FALSE(Image::fromFile((dir / "missing.png").string()));
    std::filesystem::remove_all(dir);
}

TEST(ImageCodec, PicturesPastThePixelBudgetAreRefusedBeforeDecoding) {
    const uint64_t budget = pf::InputLimits::current().imagePixels;
    ASSERT_EQ(budget, uint64_t(16) << 20);
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        bool decodes;
    } cases[] = {
        {"png 16384 x 16384 (1 GB as RGBA)", harness::pngBomb(16384, 16384), false},
        {"png 4097 x 4096", harness::pngBomb(4097, 4096), false},
        {"png 4096 x 4096", harness::pngBomb(4096, 4096), true},
        {"png 16384 x 1", harness::pngBomb(16384, 1), true},
        {"jpeg 16384 x 16384", harness::jpegBomb(16384, 16384), false},
        {"jpeg 8192 x 4096", harness::jpegBomb(8192, 4096), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.data.size(), 80u * 1024);  // small on the wire
        auto image = Image::fromData(c.data);
        EXPECT_EQ(image != nullptr, c.decodes);
        if (image) {
            EXPECT_LE(uint64_t(image->pixelWidth()) * uint64_t(image->pixelHeight()), budget);
        }
    }
}

}  // namespace
