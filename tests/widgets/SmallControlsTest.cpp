#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/CSOneButton.h"
#include "widgets/ITGCenterLineLabel.h"
#include "widgets/QRVCaptchaView.h"

namespace {

using SmallControlsTest = KitFixture;

// A captcha as it should look: on RGB(238,238,238) with corners of 5, each character centred in
// its equal slot across the width in the system font of 18, in the four colours by turns.
pf::Bitmap captchaPicture(const std::vector<std::string>& characters, pf::Size size) {
    const pf::Color ink[] = {pf::Color::rgb255(253, 55, 96), pf::Color::rgb255(51, 102, 204),
                             pf::Color::rgb255(51, 153, 102), pf::Color::rgb255(204, 102, 0)};
    pf::View box(pf::Rect({0, 0}, size));
    box.backgroundColor = pf::Color::rgb255(238, 238, 238);
    box.layer().cornerRadius = 5;
    box.layer().masksToBounds = true;
    const double slot = size.width / double(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        auto label = std::make_shared<pf::Label>(pf::Rect(slot * double(i), 0, slot, size.height));
        label->setText(characters[i]);
        label->setFont(pf::Font::system(18));
        label->setTextColor(ink[i % 4]);
        label->setTextAlignment(pf::TextAlignment::Center);
        box.addSubview(label);
    }
    return pf::drawView(box, 2);
}

TEST_F(SmallControlsTest, CaptchaCheckFollowsCaseRuleAndRefusesAnEmptyCaptcha) {
    auto captcha = QRVCaptchaView::create(pf::Rect(0, 0, 90, 35));
    struct Case {
        std::string drawn, typed;
        bool caseSensitive, expected;
    };
    const Case cases[] = {
        {"aB3x", "AB3X", false, true},  {"aB3x", "ab3x", false, true}, {"aB3x", "ab3x", true, false},
        {"aB3x", "aB3x", true, true},   {"aB3x", "aB3", false, false}, {"", "", false, false},
        {"", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.drawn << "' vs '" << c.typed << "'");
        captcha->setCaptcha(c.drawn);
        captcha->caseSensitive = c.caseSensitive;
        std::vector<bool> answers;
        captcha->chack(c.typed, [&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
    }
}

TEST_F(SmallControlsTest, CaptchaDrawsEachCharacterInItsSlotAndRedrawsOnlyForNewText) {
    auto captcha = QRVCaptchaView::create(pf::Rect(0, 0, 90, 35));
    captcha->setCaptcha("k7Q");
    int draws = captcha->drawCount();
    EXPECT_EQ(pf::differingShare(pf::drawView(*captcha, 2), captchaPicture({"k", "7", "Q"}, {90, 35})), 0);
    captcha->setCaptcha(std::string("k7") + "Q");  // the same text
    EXPECT_EQ(captcha->drawCount(), draws);
    captcha->setCaptcha("m2");
    EXPECT_EQ(captcha->drawCount(), draws + 1);
    EXPECT_EQ(pf::differingShare(pf::drawView(*captcha, 2), captchaPicture({"m", "2"}, {90, 35})), 0);

    int taps = 0;
    captcha->addAction([&](pf::Control&) { ++taps; }, pf::ControlEvents::TouchUpInside);
    window()->addSubview(captcha);
    ASSERT_TRUE(driver->tapView(captcha));
    EXPECT_EQ(taps, 1);
}

TEST_F(SmallControlsTest, OneButtonPutsItsImageInTheRightFifth) {
    auto button = CSOneButton::create(pf::Rect(0, 0, 100, 40));
    button->setTitle("价格", pf::ControlState::Normal);
    button->setImage(pf::Image::named("updel"), pf::ControlState::Normal);
    button->setImage(pf::Image::named("photo_delete"), pf::ControlState::Selected);
    window()->addSubview(button);
    pump();
    EXPECT_EQ(button->imageView()->frame(), pf::Rect(80, 10, 20, 20));
    EXPECT_EQ(button->titleLabel()->frame(), pf::Rect(0, 0, 80, 40));
    button->setSelected(true);
    pump();
    EXPECT_EQ(button->imageView()->displayText(), "photo_delete");
    EXPECT_EQ(button->imageView()->frame(), pf::Rect(80, 10, 20, 20));
}

TEST_F(SmallControlsTest, CenterLineLabelStrikesItsTextInItsColour) {
    auto label = ITGCenterLineLabel::create(pf::Rect(0, 0, 100, 20));
    label->setTextColor(pf::Color::gray());
    label->setText("¥1280");
    EXPECT_EQ(label->text(), "¥1280");
    auto attrs = label->attributedText().attributesAt(0);
    EXPECT_EQ(attrs.strikethroughStyle, pf::UnderlineStyle::Single);
    EXPECT_EQ(label->attributedText().attributesAt(4).strikethroughStyle, pf::UnderlineStyle::Single);
    EXPECT_EQ(attrs.foregroundColor, pf::Color::gray());
    label->setTextColor(pf::Color::red());
    EXPECT_EQ(label->attributedText().attributesAt(2).strikethroughColor, pf::Color::red());
    EXPECT_EQ(label->attributedText().attributesAt(2).strikethroughStyle, pf::UnderlineStyle::Single);
}

}  // namespace
