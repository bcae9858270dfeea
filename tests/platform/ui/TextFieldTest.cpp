#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TouchSynth.h"

using namespace pf;

namespace {

// Mobile-number rules: at most `max` UTF-16 units; digits only when `digits`.
struct LimitDelegate : TextFieldDelegate {
    size_t max = 11;
    bool digits = false;
    bool allowReturn = true;
    std::vector<Range> asked;
    std::vector<std::string> log;
    bool shouldChangeCharactersInRange(TextField& f, Range r, const std::string& s) override {
        asked.push_back(r);
        if (utf16Length(f.text()) >= max && !s.empty()) return false;
        if (digits && !s.empty() && (s[0] < '0' || s[0] > '9')) return false;
        return true;
    }
    bool shouldBeginEditing(TextField&) override { return log.push_back("shouldBegin"), true; }
    void didBeginEditing(TextField&) override { log.push_back("didBegin"); }
    bool shouldEndEditing(TextField&) override { return log.push_back("shouldEnd"), true; }
    void didEndEditing(TextField&) override { log.push_back("didEnd"); }
    bool shouldReturn(TextField&) override { return log.push_back("shouldReturn"), allowReturn; }
};

struct Posted {
    std::string name;
    Rect begin, end;
    double duration;
    int64_t curve;
};

class TextFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = add(std::make_shared<TextField>(), Rect(20, 100, 200, 30));
        delegate = std::make_shared<LimitDelegate>();
        field->setDelegate(delegate);
    }
    void watchKeyboard() {
        for (const char* n : {Keyboard::kWillShowNotification, Keyboard::kDidShowNotification,
                              Keyboard::kWillHideNotification, Keyboard::kDidHideNotification,
                              Keyboard::kWillChangeFrameNotification}) {
            NotificationCenter::defaultCenter().addObserver(this, n, [this](const Notification& note) {
                delegate->log.push_back(note.name);
                posted.push_back({note.name, Keyboard::rectFromValue(note.userInfo[Keyboard::kFrameBeginKey]),
                                  Keyboard::rectFromValue(note.userInfo[Keyboard::kFrameEndKey]),
                                  note.userInfo[Keyboard::kAnimationDurationKey].toDouble(),
                                  note.userInfo[Keyboard::kAnimationCurveKey].toInt()});
            });
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& p : posted) out.push_back(p.name);
        return out;
    }

    std::shared_ptr<TextField> field;
    std::shared_ptr<LimitDelegate> delegate;
    std::vector<Posted> posted;
};

}  // namespace

TEST_F(TextFieldTest, DelegateVetoesCharactersAndCapsTheLength) {
    int changed = 0, notified = 0;
    field->addAction([&](Control&) { ++changed; }, ControlEvents::EditingChanged);
    NotificationCenter::defaultCenter().addObserver(
        this, TextField::kTextDidChangeNotification, [&](const Notification&) { ++notified; }, field.get());

    delegate->digits = true;
    EXPECT_EQ(field->typeText("138a0013800012345"), 11u);  // 'a' refused, stops at 11
    EXPECT_EQ(field->text(), "13800138000");
    EXPECT_EQ(changed, 11);
    EXPECT_EQ(notified, 11);
    EXPECT_TRUE(field->isFirstResponder());  // typing into a field starts editing it
    EXPECT_TRUE(field->deleteBackward());     // deleting is still allowed at the cap
    EXPECT_EQ(field->text(), "1380013800");
}

TEST_F(TextFieldTest, RangesAreUtf16ForChineseAndEmoji) {
    delegate->max = 4;
    EXPECT_EQ(field->typeText("你好世界和平"), 4u);
    EXPECT_EQ(field->text(), "你好世界");
    std::vector<Range> expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 0}};
    EXPECT_EQ(delegate->asked, expected);

    delegate->max = 10;
    field->setText("a😀");
    delegate->asked.clear();
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_EQ(delegate->asked, (std::vector<Range>{{1, 2}}));
    EXPECT_EQ(field->text(), "a");
}

TEST_F(TextFieldTest, EditingLifecycleReturnAndClear) {
    int endOnExit = 0;
    ASSERT_TRUE(TouchSynth::tapView(field));
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldBegin", "didBegin"}));

    // Return without an end-on-exit action keeps editing; with one it ends editing.
    EXPECT_TRUE(field->pressReturn());
    EXPECT_TRUE(field->isEditing());
    field->addAction([&](Control&) { ++endOnExit; }, ControlEvents::EditingDidEndOnExit);
    delegate->allowReturn = false;
    EXPECT_FALSE(field->pressReturn());
    EXPECT_EQ(endOnExit, 0);
    delegate->allowReturn = true;
    EXPECT_TRUE(field->pressReturn());
    EXPECT_EQ(endOnExit, 1);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(delegate->log.back(), "didEnd");

    field->setText("abc");
    field->clearButtonMode = TextFieldViewMode::WhileEditing;
    EXPECT_FALSE(field->isClearButtonShown());
    EXPECT_TRUE(field->tapClearButton());  // starts editing, then clears
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->isEditing());

    field->setPlaceholder("请输入密码");
    EXPECT_EQ(field->placeholderText(), "请输入密码");
    field->setEnabled(false);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(field->typeText("x"), 0u);
}

TEST_F(TextFieldTest, SecureEntryToggleKeepsTextAndFocus) {
    field->setSecureTextEntry(true);
    field->typeText("pass你");
    EXPECT_EQ(field->displayText(), std::string("\u2022\u2022\u2022\u2022\u2022"));
    field->setSecureTextEntry(false);
    EXPECT_EQ(field->displayText(), "pass你");
    EXPECT_TRUE(field->isFirstResponder());
    field->setSecureTextEntry(true);
    field->typeText("1");
    EXPECT_EQ(field->text(), "pass你1");
}

TEST_F(TextFieldTest, KeyboardNotificationsCarryFramesInOrder) {
    watchKeyboard();
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(names(), (std::vector<std::string>{Keyboard::kWillChangeFrameNotification,
                                                 Keyboard::kWillShowNotification}));
    // The field begins editing before the keyboard comes.
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldBegin", "didBegin",
                                                       Keyboard::kWillChangeFrameNotification,
                                                       Keyboard::kWillShowNotification}));
    EXPECT_EQ(posted[1].begin, Rect(0, 667, 375, 216));
    EXPECT_EQ(posted[1].end, Rect(0, 451, 375, 216));
    EXPECT_EQ(posted[1].duration, 0.25);
    EXPECT_EQ(posted[1].curve, 7);
    EXPECT_TRUE(Keyboard::shared().isVisible());
    pump(0.24);
    EXPECT_EQ(posted.size(), 2u);
    pump(0.01);
    EXPECT_EQ(names().back(), Keyboard::kDidShowNotification);

    // Focus moving to another field keeps the keyboard up.
    auto other = add(std::make_shared<TextField>(), Rect(20, 200, 200, 30));
    posted.clear();
    ASSERT_TRUE(other->becomeFirstResponder());
    EXPECT_EQ(names(), (std::vector<std::string>{Keyboard::kWillChangeFrameNotification,
                                                 Keyboard::kWillShowNotification}));
    EXPECT_EQ(delegate->log[delegate->log.size() - 3], "didEnd");

    pump(0.1);  // hidden before the new field's show finished: its "did" notifications are dropped
    posted.clear();
    window->endEditing(true);
    pump(0.25);
    EXPECT_EQ(names(), (std::vector<std::string>{Keyboard::kWillChangeFrameNotification,
                                                 Keyboard::kWillHideNotification,
                                                 Keyboard::kDidHideNotification}));
    EXPECT_EQ(posted[1].end, Rect(0, 667, 375, 216));
    EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(TextFieldTest, KeyboardIsTallerOnWideScreensAndLeavesWithItsField) {
    auto wide = std::make_shared<Window>(Rect(0, 0, 414, 736));
    wide->makeKeyAndVisible();
    auto f = std::make_shared<TextField>(Rect(0, 0, 100, 30));
    wide->addSubview(f);
    ASSERT_TRUE(f->becomeFirstResponder());
    EXPECT_EQ(Keyboard::shared().frame(), Rect(0, 483, 414, 253));
    f->removeFromSuperview();
    EXPECT_FALSE(Keyboard::shared().isVisible());
    EXPECT_EQ(Responder::currentFirstResponder(), nullptr);

    // A field outside any window cannot edit.
    EXPECT_FALSE(f->becomeFirstResponder());
}

TEST_F(TextFieldTest, TextViewTypesThroughItsDelegate) {
    struct NoNewline : TextViewDelegate {
        int changes = 0;
        bool shouldChangeTextInRange(TextView&, Range, const std::string& s) override { return s != "\n"; }
        void didChange(TextView&) override { ++changes; }
    };
    auto tv = add(std::make_shared<TextView>(), Rect(0, 300, 200, 100));
    auto d = std::make_shared<NoNewline>();
    tv->setDelegate(d);
    EXPECT_EQ(tv->typeText("好的\nok"), 4u);
    EXPECT_FALSE(tv->pressReturn());
    EXPECT_EQ(tv->text(), "好的ok");
    EXPECT_EQ(d->changes, 4);
    EXPECT_TRUE(Keyboard::shared().isVisible());
    tv->editable = false;
    tv->resignFirstResponder();
    EXPECT_EQ(tv->typeText("x"), 0u);
}

// The text view keeps a selection: typing replaces it, the delete key takes it or the character
// before the caret (a surrogate pair whole), and setting the text puts the caret at the end.
TEST_F(TextFieldTest, TextViewTypesAndDeletesAtItsSelection) {
    auto tv = add(std::make_shared<TextView>(), Rect(0, 300, 200, 40));
    tv->setText("ab😀cd");
    EXPECT_EQ(tv->selectedRange(), (Range{6, 0}));
    struct Case {
        Range selection;
        const char* typed;  // nullptr: the delete key
        const char* result;
    } cases[] = {
        {{1, 1}, "X", "aX😀cd"},  // typing over a selection
        {{4, 0}, nullptr, "abcd"},  // the pair before the caret goes whole
        {{5, 1}, nullptr, "ab😀c"},  // a selection goes
        {{0, 0}, nullptr, "ab😀cd"},  // nothing before the caret: refused
        {{99, 5}, "!", "ab😀cd!"},  // kept within the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        tv->setText("ab😀cd");
        tv->setSelectedRange(c.selection);
        if (c.typed) {
            tv->typeText(c.typed);
        } else {
            tv->deleteBackward();
        }
        EXPECT_EQ(tv->text(), c.result);
    }
    // Text taller than the view scrolls, within its content.
    tv->setText("1\n2\n3\n4\n5\n6");
    const double most = tv->contentSize().height - 40;
    ASSERT_GT(most, 0);
    tv->scrollRectToVisible({0, tv->contentSize().height - 1, 1, 1}, false);
    EXPECT_DOUBLE_EQ(tv->contentOffsetY(), most);
    tv->setContentOffsetY(-10);
    EXPECT_DOUBLE_EQ(tv->contentOffsetY(), 0);
}
