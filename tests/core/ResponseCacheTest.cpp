#include "ChecksFixture.h"
#include "core/ResponseCache.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/Image.h"

namespace {

class ResponseCacheTest : public ChecksTest {};

// A small opaque picture with real pixels.
std::shared_ptr<pf::Image> picture(int w, int h) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<unsigned char>(i * 7);
        rgba[i + 1] = static_cast<unsigned char>(i * 3);
        rgba[i + 2] = 200;
        rgba[i + 3] = 255;
    }
    return pf::Image::fromPixels(w, h, std::move(rgba));
}

}  // namespace

TEST_F(ResponseCacheTest, RepliesRoundTripUnderTheMd5OfTheirName) {
    auto reply = pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}})},
                                      {"data", pf::Value::makeArray({1, "two", nullptr})}});
    ASSERT_TRUE(ResponseCache::saveResponseData(reply, "DisCoverDefaultAdvertPath"));
    // Caches/ResponseCache/<upper-case MD5 of the name>.txt
    EXPECT_TRUE(pf::FileManager::exists(
        ResponseCache::pathInCacheDirectory("ResponseCache/B5DFD3EF9E904DE2DB698F7D0A9D9BC7.txt")));
    EXPECT_EQ(ResponseCache::loadResponseWithPath("DisCoverDefaultAdvertPath"), reply);
    EXPECT_TRUE(ResponseCache::loadResponseWithPath("DisCoverDefaultRecommendPath").isNil());

    ASSERT_TRUE(ResponseCache::saveResponseData(pf::Value("newer"), "DisCoverDefaultAdvertPath"));
    EXPECT_EQ(ResponseCache::loadResponseWithPath("DisCoverDefaultAdvertPath"), pf::Value("newer"));

    EXPECT_FALSE(ResponseCache::saveResponseData(pf::Value(), "nothing"));
    EXPECT_TRUE(ResponseCache::loadResponseWithPath("nothing").isNil());
}

TEST_F(ResponseCacheTest, ADamagedCacheFileReadsAsAbsent) {
    ASSERT_TRUE(ResponseCache::saveResponseData(pf::Value::makeDict({{"k", "v"}}), "page"));
    auto files = pf::FileManager::listDirectory(ResponseCache::pathInCacheDirectory("ResponseCache"));
    ASSERT_EQ(files.size(), 1u);
    std::string path = ResponseCache::pathInCacheDirectory("ResponseCache/" + files[0]);
    ASSERT_TRUE(pf::FileManager::writeFile(path, "{\"trunc"));
    EXPECT_TRUE(ResponseCache::loadResponseWithPath("page").isNil());
}

TEST_F(ResponseCacheTest, PicturesAreStoredAsJpegInTheirFolder) {
    auto image = picture(8, 6);
    ASSERT_TRUE(ResponseCache::saveImage(image, "bg1.jpg"));
    ASSERT_TRUE(ResponseCache::saveImage(image, "bg2.jpg", "Album"));
    EXPECT_TRUE(pf::FileManager::exists(ResponseCache::pathInCacheDirectory("ImageCache/bg1.jpg")));
    EXPECT_TRUE(pf::FileManager::exists(ResponseCache::pathInCacheDirectory("Album/bg2.jpg")));

    auto data = ResponseCache::loadImageDataWithName("bg2.jpg", "Album");
    ASSERT_TRUE(data.has_value());
    ASSERT_GE(data->size(), 3u);
    EXPECT_EQ((*data)[0], 0xFF);  // a JPEG stream
    EXPECT_EQ((*data)[1], 0xD8);
    auto decoded = pf::Image::fromData(*data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 8);

    EXPECT_FALSE(ResponseCache::loadImageDataWithName("bg2.jpg").has_value()) << "other folder";
    EXPECT_FALSE(ResponseCache::loadImageDataWithName("missing.jpg", "Album").has_value());
    EXPECT_FALSE(ResponseCache::saveImage(nullptr, "none.jpg"));
    EXPECT_FALSE(ResponseCache::saveImage(image, "../../Documents/x.jpg")) << "stays inside Caches";
    EXPECT_FALSE(ResponseCache::saveImage(image, "x.jpg", "/tmp"));
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(pf::Sandbox::libraryPath(), "secret.txt"), "s"));
    EXPECT_FALSE(ResponseCache::loadImageDataWithName("../../secret.txt", "Album").has_value());
    EXPECT_FALSE(ResponseCache::saveImage(pf::Image::withColor(pf::Color::red()), "colour.jpg")) << "no pixels";
}

TEST_F(ResponseCacheTest, BackupExclusionMarksOnlyExistingItems) {
    std::string folder = ResponseCache::pathInCacheDirectory("Album");
    std::string file = pf::FileManager::join(folder, "a.jpg");
    ASSERT_TRUE(pf::FileManager::writeFile(file, "x"));
    std::string other = pf::FileManager::join(folder, "b.jpg");
    ASSERT_TRUE(pf::FileManager::writeFile(other, "y"));

    EXPECT_FALSE(ResponseCache::addSkipBackupAttributeToItemAtURL(pf::FileManager::join(folder, "missing.jpg")));
    EXPECT_TRUE(ResponseCache::addSkipBackupAttributeToItemAtURL(file));
    EXPECT_TRUE(ResponseCache::addSkipBackupAttributeToItemAtURL(folder + "/"));
    EXPECT_TRUE(ResponseCache::isExcludedFromBackup(file));
    EXPECT_TRUE(ResponseCache::isExcludedFromBackup(folder));
    EXPECT_FALSE(ResponseCache::isExcludedFromBackup(other));
    // The marking adds nothing the folder's readers would see.
    EXPECT_EQ(pf::FileManager::listDirectory(folder), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}
