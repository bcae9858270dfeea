#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressView.h"

using namespace pf;

namespace {
class ImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        saved = Sandbox::bundlePath();
        bundle = FileManager::join(Sandbox::useTemporaryHome(), "bundle");
        ASSERT_TRUE(FileManager::writeFile(FileManager::join(bundle, "images/catalog.json"),
                                           R"({"eye_selected": {"w": 20, "h": 14},
                                               "jia": {"w": 20, "h": 20, "shows": "+"},
                                               "navBg": {"w": 375, "h": 64, "plain": true},
                                               "ticket": {"w": 355, "h": 117, "plain": true, "tone": "#FFF7F9"},
                                               "stamp": {"w": 60, "h": 60, "shows": "已取消", "tone": "#FFFFFF"},
                                               "trade.bundle/yuan": {"w": 9, "h": 12, "scale": 3},
                                               "broken": 5})"));
        Sandbox::setBundlePath(bundle);
    }
    void TearDown() override {
        Sandbox::setBundlePath(saved);  // the bundle path survives resets
        UiTest::TearDown();
    }
    std::string saved, bundle;
};
}  // namespace

TEST_F(ImageTest, NamedImagesComeFromTheCatalogue) {
    auto eye = Image::named("eye_selected");
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->size(), (Size{20, 14}));
    EXPECT_EQ(eye->name(), "eye_selected");
    EXPECT_EQ(Image::named("eye_selected"), eye);  // one instance per name
    EXPECT_EQ(Image::named("eye_selected@2x.png"), eye);
    EXPECT_EQ(Image::named("trade.bundle/yuan")->scale(), 3);
    EXPECT_EQ(Image::named("eye_unselected"), nullptr);
    EXPECT_EQ(Image::named("broken"), nullptr);
    // What a picture carries: its words or symbol, when the catalogue says.
    EXPECT_EQ(Image::named("jia")->shows(), "+");
    EXPECT_EQ(eye->shows(), "");
    // Or that it carries none: a background, a bubble, a frame.
    EXPECT_TRUE(Image::named("navBg")->plain());
    EXPECT_FALSE(Image::named("jia")->plain());
    EXPECT_FALSE(eye->plain());
    // A plain background a screen writes on may carry its tone; no other picture has one.
    EXPECT_EQ(Image::named("ticket")->tone(), Color::rgb255(255, 247, 249));
    EXPECT_FALSE(Image::named("navBg")->tone());
    EXPECT_FALSE(Image::named("stamp")->tone());
    EXPECT_EQ(Image::named(""), nullptr);

    Sandbox::setBundlePath(FileManager::join(bundle, "elsewhere"));
    EXPECT_EQ(Image::named("eye_selected"), nullptr);  // the catalogue follows the bundle
}

TEST_F(ImageTest, ColourAndStretchableImagesAndImageViews) {
    auto red = Image::withColor(Color::red(), {2, 3});
    EXPECT_TRUE(red->isColor());
    EXPECT_EQ(red->color(), Color::red());
    EXPECT_EQ(red->size(), (Size{2, 3}));
    auto eye = Image::named("eye_selected");
    auto stretch = eye->resizable({1, 2, 3, 4});
    EXPECT_EQ(stretch->capInsets(), (EdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(stretch->name(), "eye_selected");
    EXPECT_EQ(eye->capInsets(), EdgeInsets{});

    auto iv = std::make_shared<ImageView>(eye);
    EXPECT_EQ(iv->frame(), Rect(0, 0, 20, 14));
    EXPECT_EQ(iv->displayText(), "eye_selected");
    iv->setHighlightedImage(red);
    iv->highlighted = true;
    EXPECT_EQ(iv->currentImage(), red);
    iv->startAnimating();
    EXPECT_FALSE(iv->isAnimating());  // nothing to animate
    iv->animationImages = {eye, red};
    iv->startAnimating();
    EXPECT_TRUE(iv->isAnimating());

    ActivityIndicatorView spinner(ActivityIndicatorViewStyle::Gray);
    EXPECT_TRUE(spinner.hidden);
    spinner.startAnimating();
    EXPECT_FALSE(spinner.hidden);
    spinner.setHidesWhenStopped(false);
    spinner.stopAnimating();
    EXPECT_FALSE(spinner.hidden);
    EXPECT_FALSE(spinner.isAnimating());

    ProgressView bar;
    bar.setProgress(1.5);
    EXPECT_EQ(bar.progress(), 1);
}
