#include <algorithm>

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/ui/Label.h"
#include "widgets/DKTextField.h"
#include "widgets/PlaceholderTextView.h"

namespace {

using TextInputsTest = KitFixture;

TEST_F(TextInputsTest, PlaceholderFollowsTheTextHoweverItChanges) {
    auto view = PlaceholderTextView::create(pf::Rect(10, 100, 300, 120));
    view->setPlaceholder("请输入您的意见");
    window()->addSubview(view);
    pump();
    const auto label = driver->findAs<pf::Label>("请输入您的意见");
    ASSERT_TRUE(label) << driver->describe();
    const auto shown = [&] {
        const auto visible = driver->visibleViews();
        return std::find(visible.begin(), visible.end(), label) != visible.end();
    };
    EXPECT_TRUE(shown());
    EXPECT_EQ(label->convertRectTo(label->bounds(), view.get()).x(), 5);
    EXPECT_EQ(label->frame().width(), 290);

    // Typing (the text-change notification).
    ASSERT_TRUE(driver->typeInto("请输入您的意见", "好"));
    EXPECT_FALSE(shown());
    ASSERT_TRUE(driver->deleteBackward());
    EXPECT_TRUE(shown());

    // Setting the text in code, on the widget and through its base class.
    view->setText("已填写");
    EXPECT_FALSE(shown());
    view->setText("");
    EXPECT_TRUE(shown());
    static_cast<pf::TextView&>(*view).setText("经基类设置");
    pump();  // the layout pass re-checks
    EXPECT_FALSE(shown());
}

TEST_F(TextInputsTest, PlaceholderTakesTheFontAndColourAndFitsItsText) {
    auto view = PlaceholderTextView::create(pf::Rect(0, 0, 110, 120));
    view->setFont(pf::Font::system(15));
    view->setPlaceholderColor(pf::Color::rgb255(153, 153, 153));
    view->setPlaceholder("一二三四五六七八九十");  // 150 points of text in a 100-point label
    window()->addSubview(view);
    pump();
    EXPECT_EQ(view->font(), pf::Font::system(15));
    const auto label = driver->findAs<pf::Label>("一二三四五六七八九十");
    ASSERT_TRUE(label) << driver->describe();
    EXPECT_EQ(label->font(), pf::Font::system(15));
    EXPECT_EQ(label->textColor(), pf::Color::rgb255(153, 153, 153));
    EXPECT_EQ(label->frame().height(), 36);  // two lines of 18
}

TEST_F(TextInputsTest, PasswordFieldKeepsTextAndFocusWhenSwitchingSecureEntry) {
    auto field = DKTextField::create(pf::Rect(20, 100, 300, 40));
    field->setPlaceholder("请输入密码");
    field->setSecureTextEntry(true);
    window()->addSubview(field);
    pump();
    ASSERT_TRUE(driver->typeInto("请输入密码", "abc"));
    EXPECT_EQ(field->displayText(), "•••");
    field->setSecureTextEntry(false);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->displayText(), "abc");
    EXPECT_TRUE(field->isEditing());
    ASSERT_TRUE(driver->type("1"));
    field->setSecureTextEntry(true);
    EXPECT_TRUE(field->isFirstResponder());
    ASSERT_TRUE(driver->type("2"));
    EXPECT_EQ(field->text(), "abc12");
}

}  // namespace
