#include "ChecksFixture.h"
#include "core/QRVEmotion.h"
#include "core/ZQCountTextAttachment.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/Image.h"

namespace {

// A bundle of our own with a face list and the faces' images; the previous bundle comes back after.
class QRVEmotionTest : public ChecksTest {
protected:
    void SetUp() override {
        ChecksTest::SetUp();
        previousBundle_ = pf::Sandbox::bundlePath();
        std::string bundle = pf::FileManager::join(pf::Sandbox::tmpPath(), "bundle");
        ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "expressionImage_custom.json"),
                                               R"({"[微笑]": "face_smile", "[OK]": "face_ok"})"));
        ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                               R"({"face_smile": {"w": 24, "h": 24}, "face_ok": {"w": 24, "h": 24}})"));
        pf::Sandbox::setBundlePath(bundle);
    }
    void TearDown() override {
        pf::Sandbox::setBundlePath(previousBundle_);
        ChecksTest::TearDown();
    }
    std::string previousBundle_;
};

}  // namespace

TEST_F(QRVEmotionTest, KnownFaceNamesBecomeInlinePictures) {
    auto text = QRVEmotion::qrvEmotionString("你好[微笑]啊[ok][未知][OK]!");
    // "[ok]" matches the pattern but is not a face name; "[未知]" is no face.
    EXPECT_EQ(text.string(), std::string("你好") + pf::AttributedString::kAttachmentCharacter + "啊[ok][未知]" +
                                 pf::AttributedString::kAttachmentCharacter + "!");
    auto smile = text.attributesAt(2).attachment;
    ASSERT_TRUE(smile);
    ASSERT_TRUE(smile->image);
    EXPECT_EQ(smile->image->name(), "face_smile");
    EXPECT_EQ(smile->bounds, pf::Rect(0, -5, 19, 19)) << "side: width of one 14-point character plus 5";
    auto ok = text.attributesAt(text.length() - 2).attachment;
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->image->name(), "face_ok");
    for (const auto& run : text.runs()) EXPECT_EQ(run.attributes.font, pf::Font::system(14));
}

TEST_F(QRVEmotionTest, TextWithoutFacesOrFaceListStaysAsItIs) {
    EXPECT_EQ(QRVEmotion::qrvEmotionString("[no face] here").string(), "[no face] here");
    pf::Sandbox::setBundlePath(pf::Sandbox::tmpPath());  // a bundle without a face list
    auto text = QRVEmotion::qrvEmotionString("你好[微笑]");
    EXPECT_EQ(text.string(), "你好[微笑]");
    EXPECT_EQ(text.attributesAt(0).font, pf::Font::system(14));
}
