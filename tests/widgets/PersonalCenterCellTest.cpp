// The member pages' menu row: its count badge and its separator.
#include <gtest/gtest.h>

#include <memory>

#include "KitFixture.h"
#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "widgets/PersonalCenterCell.h"

namespace {

class PersonalCenterCellTest : public KitFixture {};

TEST_F(PersonalCenterCellTest, TheBadgeIsAsWideAsItsTextOrSquare) {
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::screenFontStep());
    const double tall = pf::TextMetrics::current().measure("8", font, 200).height;
    struct Case {
        const char* text;
        bool shown;
        double width;  // 0: the text's height (square)
    };
    const Case cases[] = {{"0", false, 0}, {"5", true, 0}, {"12", true, 0}, {"128", true, -1}, {"99+", true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto cell = std::make_shared<PersonalCenterCell>();
        cell->setFrame({0, 0, 375, 58});
        cell->setNumberLabelTextWithNSString(c.text);
        cell->layoutIfNeeded();
        EXPECT_EQ(!cell->number_label()->hidden, c.shown);
        if (!c.shown) continue;
        const double textWidth = pf::TextMetrics::current().measure(c.text, font, 200).width;
        const double expected = c.width == 0 ? tall : textWidth + 4;
        EXPECT_DOUBLE_EQ(cell->number_label()->frame().width(), expected);
        EXPECT_EQ(c.width == 0, textWidth < tall) << "square exactly when the text is narrower than tall";
    }
}

}  // namespace
