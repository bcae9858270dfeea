// The home background photo store: cache file names, the archived lists, the picture in use and
// the album folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/BuildPaths.h"
#include "core/ResponseCache.h"
#include "home/AlbumSandBoxTool.h"
#include "home/RYArchive.h"
#include "home/RYPhotoModel.h"
#include "platform/foundation/Archive.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/automation/ScreenDriver.h"
#include "support/ScreenFixture.h"

namespace {

std::shared_ptr<pf::Image> picture(unsigned char shade, int w = 4, int h = 3) {
    std::vector<unsigned char> rgba(size_t(w) * h * 4, shade);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return pf::Image::fromPixels(w, h, std::move(rgba));
}

std::shared_ptr<RYPhotoModel> photo(const std::string& big, const std::string& small, uint64_t type, bool current) {
    auto m = std::make_shared<RYPhotoModel>();
    m->bigBgUrl = big;
    m->smallBgUrl = small;
    m->type = type;
    m->isCurrentBg = current;
    m->isAtLocal = true;
    return m;
}

std::string cached(const char* folder, const std::string& name) {
    return ResponseCache::pathInCacheDirectory(pf::FileManager::join(folder, name));
}

// The photo store in the harness's sandbox, with the bundle's built-in pictures.
class PhotoStoreTest : public harness::ScreenTest {};

}  // namespace

TEST_F(PhotoStoreTest, FileNamesAreHashedAndUsableForEveryKindOfAddress) {
    struct Case {
        const char* address;
    };
    const Case cases[] = {
        {"http://img.example.com/bg/spring.jpg"},
        {"https://img.example.com/bg/spring.jpg"},
        {"assets-library://asset/asset.JPG?id=1E2F-33&ext=JPG"},
        {"assets-library://asset/asset.JPG?id=1E2F-33"},  // no "&ext="
        {"home_background"},
        {"2016:05:01 10:20:30"},   // a camera photo's date-time
        {"../../Documents/QorvaneGlobal"},
        {"/etc/passwd"},
    };
    std::set<std::string> names;
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string name = RYPhotoModel::cacheFileName(c.address);
        EXPECT_EQ(name, pf::md5Hex(c.address) + ".jpg");
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(cases));  // http and https of the same picture differ too
    EXPECT_EQ(RYPhotoModel::cacheFileName(""), "");

    // A camera photo: the thumbnail text ends in "2", so the two files differ.
    auto camera = photo("2016:05:01 10:20:30", "2016:05:01 10:20:302", RYPhotoModel::kOwn, false);
    EXPECT_NE(camera->getBigImageName(), camera->getsmallImageName());
    camera->setBigBgImage(picture(10));
    camera->setSmallBgImage(picture(20));
    EXPECT_TRUE(pf::FileManager::exists(cached("big", camera->getBigImageName())));
    EXPECT_TRUE(pf::FileManager::exists(cached("small", camera->getsmallImageName())));

    // A path-like name never escapes the cache folders.
    auto hostile = photo("../../../escape", "../../../escape", RYPhotoModel::kService, false);
    hostile->setBigBgImage(picture(30));
    EXPECT_FALSE(pf::FileManager::exists(pf::FileManager::join(pf::Sandbox::home(), "../escape")));
    ASSERT_NE(hostile->readBigImageFromCache(), nullptr);

    // No address, no file: the picture stays in memory only.
    auto empty = photo("", "", RYPhotoModel::kOwn, false);
    empty->setBigBgImage(picture(40));
    EXPECT_NE(empty->bigBgImage(), nullptr);
    EXPECT_EQ(empty->readBigImageFromCache(), nullptr);
}

TEST_F(PhotoStoreTest, PicturesAreWrittenOverwrittenReadAndDeleted) {
    auto m = photo("https://img.example.com/a.jpg", "https://img.example.com/a_s.jpg", RYPhotoModel::kService, false);
    EXPECT_EQ(m->readBigImageFromCache(), nullptr);
    m->setBigBgImage(picture(50, 4, 3));
    m->setBigBgImage(picture(60, 6, 5));  // overwrites
    auto read = m->readBigImageFromCache();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pixelWidth(), 6);
    m->setSmallBgImage(picture(70));
    ASSERT_NE(m->readSmallImageFromCache(), nullptr);

    m->deleteBigAndSmallImage();
    EXPECT_EQ(m->readBigImageFromCache(), nullptr);
    EXPECT_EQ(m->readSmallImageFromCache(), nullptr);
    m->deleteBigAndSmallImage();  // missing files: nothing happens
    EXPECT_EQ(m->description(),
              "isAtLocal:1 smallURL:https://img.example.com/a_s.jpg,bigURL:https://img.example.com/a.jpg,type:1----0");
}

TEST_F(PhotoStoreTest, ListsSurviveARelaunchWithTheirPictures) {
    auto add = photo(RYArchive::kAddTile, RYArchive::kAddTile, RYPhotoModel::kBuiltIn, false);
    auto start = photo("startup_pic", "startup_pic", RYPhotoModel::kBuiltIn, false);
    start->setBigBgImage(picture(80, 8, 6));
    auto def = photo(RYArchive::kDefaultBackground, RYArchive::kDefaultBackground, RYPhotoModel::kBuiltIn, true);
    ASSERT_TRUE(RYArchive::saveAtArchiver({add, start, def}, RYArchive::kSystemList));
    EXPECT_TRUE(pf::FileManager::exists(ResponseCache::pathInCacheDirectory("BgSystemArrayAtLocal.data")));

    pf::UserDefaults::standard().reload();  // a relaunch: nothing but the files is kept
    auto list = RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->bigBgUrl, "background_addButton");
    EXPECT_TRUE((*list)[0]->isAtLocal);
    EXPECT_EQ((*list)[1]->smallBgUrl, "startup_pic");
    ASSERT_NE((*list)[1]->bigBgImage(), nullptr);
    EXPECT_EQ((*list)[1]->bigBgImage()->pixelWidth(), 8);
    EXPECT_TRUE((*list)[2]->isCurrentBg);
    EXPECT_EQ((*list)[2]->type, 0u);

    // Missing, damaged or refused archives read as no list.
    EXPECT_FALSE(RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList).has_value());
    pf::FileManager::writeFile(ResponseCache::pathInCacheDirectory("BgMySelfArrayAtLocal.data"), "{broken");
    EXPECT_FALSE(RYArchive::readAtArchiverWithFileName(RYArchive::kMySelfList).has_value());
    EXPECT_FALSE(RYArchive::saveAtArchiver({add}, "../outside"));
    EXPECT_FALSE(RYArchive::readAtArchiverWithFileName("../outside").has_value());
}

TEST_F(PhotoStoreTest, SearchAndDeleteCompareTheLargePictureAddress) {
    auto a = photo("https://x/1.jpg", "s1", RYPhotoModel::kService, false);
    auto b = photo("https://x/2.jpg", "s2", RYPhotoModel::kService, false);
    auto c = photo("https://x/1.jpg", "s3", RYPhotoModel::kService, false);  // same photo as a
    ASSERT_TRUE(RYArchive::saveAtArchiver({a, b, c}, RYArchive::kNetworkList));

    EXPECT_TRUE(RYArchive::isHaveInArchiverWithModelUrl("https://x/2.jpg", RYArchive::kNetworkList));
    EXPECT_FALSE(RYArchive::isHaveInArchiverWithModelUrl("s2", RYArchive::kNetworkList));
    EXPECT_FALSE(RYArchive::isHaveInArchiverWithModelUrl("", RYArchive::kNetworkList));
    EXPECT_FALSE(RYArchive::isHaveInArchiverWithModelUrl("https://x/2.jpg", RYArchive::kMySelfList));

    EXPECT_TRUE(RYArchive::deleteWithModelUrl("https://x/1.jpg", RYArchive::kNetworkList));  // the first only
    auto list = RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->smallBgUrl, "s2");
    EXPECT_EQ((*list)[1]->smallBgUrl, "s3");

    auto path = RYArchive::archivePath(RYArchive::kNetworkList);
    auto before = pf::FileManager::readFile(path);
    EXPECT_FALSE(RYArchive::deleteWithModelUrl("https://x/none.jpg", RYArchive::kNetworkList));
    EXPECT_EQ(pf::FileManager::readFile(path), before);
}

TEST_F(PhotoStoreTest, PictureInUseIsSearchedBuiltInThenServiceThenOwn) {
    // Nothing stored: nothing in use.
    EXPECT_EQ(RYArchive::getCurrentModalFromArchive(), nullptr);
    EXPECT_EQ(RYArchive::getCurrentImageFromArchive(), nullptr);

    auto own = photo("own", "own2", RYPhotoModel::kOwn, true);
    own->setBigBgImage(picture(1, 3, 3));
    RYArchive::saveAtArchiver({own}, RYArchive::kMySelfList);
    EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, "own");

    auto net = photo("https://x/n.jpg", "https://x/n_s.jpg", RYPhotoModel::kService, true);
    net->setBigBgImage(picture(2, 5, 5));
    RYArchive::saveAtArchiver({photo("https://x/m.jpg", "m", 1, false), net}, RYArchive::kNetworkList);
    EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, "https://x/n.jpg");
    EXPECT_EQ(RYArchive::getCurrentImageFromArchive()->pixelWidth(), 5);

    // A marked built-in record wins; its large file is missing.
    RYArchive::saveAtArchiver({photo("startup", "startup", 0, true)}, RYArchive::kSystemList);
    EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, "startup");
    EXPECT_EQ(RYArchive::getCurrentImageFromArchive(), nullptr);
}

TEST_F(PhotoStoreTest, AlbumFoldersAreMadeMarkedAndEmptied) {
    auto albumPath = pf::FileManager::join(pf::Sandbox::documentsPath(), "Zqv_AlbumBg");
    auto tool = AlbumSandBoxTool::shareInstance();
    EXPECT_EQ(tool, AlbumSandBoxTool::shareInstance());
    EXPECT_EQ(tool->pathOfAlbum(), albumPath);
    EXPECT_TRUE(pf::FileManager::isDirectory(albumPath));
    EXPECT_TRUE(ResponseCache::isExcludedFromBackup(albumPath));

    // Already there (made by someone else): still marked.
    pf::Sandbox::useTemporaryHome();
    auto again = pf::FileManager::join(pf::Sandbox::documentsPath(), "Zqv_AlbumBg");
    ASSERT_TRUE(pf::FileManager::createDirectories(again));
    EXPECT_FALSE(ResponseCache::isExcludedFromBackup(again));
    EXPECT_EQ(AlbumSandBoxTool::shareInstance()->pathOfAlbum(), again);
    EXPECT_TRUE(ResponseCache::isExcludedFromBackup(again));

    // Logout empties Caches/Album and leaves the background lists and pictures alone.
    auto kept = photo("https://x/k.jpg", "https://x/k_s.jpg", 1, true);
    kept->setBigBgImage(picture(9));
    RYArchive::saveAtArchiver({kept}, RYArchive::kNetworkList);
    auto album = ResponseCache::pathInCacheDirectory("Album");
    pf::FileManager::writeFile(pf::FileManager::join(album, "a.jpg"), "x");
    AlbumSandBoxTool::shareInstance()->deleteBackgroundPhotoToDirectories();
    EXPECT_FALSE(pf::FileManager::exists(album));
    AlbumSandBoxTool::shareInstance()->deleteBackgroundPhotoToDirectories();  // missing: nothing
    ASSERT_NE(RYArchive::getCurrentImageFromArchive(), nullptr);
}

// A background picture goes by its name from Caches/small or Caches/big reached from the home
// without a link: where "big" is a link to a folder of the member's, the file of the picture's name
// there stays; the small picture in its own folder goes.
TEST_F(PhotoStoreTest, APictureGoesOnlyFromItsOwnFolderNeverThroughALink) {
    auto m = photo("https://img.example.com/b.jpg", "https://img.example.com/b_s.jpg", RYPhotoModel::kService, false);
    m->setSmallBgImage(picture(70));
    const std::string member = pf::FileManager::join(pf::Sandbox::documentsPath(), "the member's");
    const std::string name = RYPhotoModel::cacheFileName(m->bigBgUrl);
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(member, name), "the member's"));
    ASSERT_EQ(::symlink(member.c_str(), ResponseCache::pathInCacheDirectory(RYPhotoModel::kBigFolder).c_str()), 0);
    m->deleteBigAndSmallImage();
    EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(member, name)), "the member's");
    EXPECT_EQ(m->readSmallImageFromCache(), nullptr);
}
