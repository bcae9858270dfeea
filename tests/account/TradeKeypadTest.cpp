// The payment keypad: local check, try counter, 600-second lock, cancelling and sheet isolation.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AccountScreenTest.h"
#include "account/AccountRoutes.h"
#include "account/ZCTradeInputView.h"
#include "account/ZCTradeKeyboard.h"
#include "account/ZCTradeView.h"
#include "base/Contracts.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/vendor/SystemSound.h"
#include "support/PayKeypad.h"

namespace {

struct KeypadRecorder : ZCTradeViewDelegate {
    std::vector<std::pair<std::optional<std::string>, long>> calls;
    void finish(const std::optional<std::string>& digits, long index) override { calls.emplace_back(digits, index); }
    std::vector<long> indexes() const {
        std::vector<long> out;
        for (auto& c : calls) out.push_back(c.second);
        return out;
    }
};

class TradeKeypad : public account_test::AccountScreenTest {
protected:
    std::shared_ptr<KeypadRecorder> recorder = std::make_shared<KeypadRecorder>();
    harness::PayKeypad keypad{d};

    void SetUp() override {
        AccountScreenTest::SetUp();
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
    }
    void TearDown() override {
        EXPECT_EQ(service.requestCount(), 0u) << "the keypad never asks the service";
        AccountScreenTest::TearDown();
    }

    static std::string text(const char* key) { return defaults().objectForKey(key).toString(); }

    // The first label of the keypad `sheet` (on screen or not) whose text `match`es.
    static std::shared_ptr<pf::Label> labelOf(const std::shared_ptr<pf::View>& sheet,
                                              const std::function<bool(const std::string&)>& match) {
        return firstIn<pf::Label>(sheet, [&](const pf::Label& label) { return match(label.text()); });
    }
    // The tries text ("您还有N次机会"), "" when none shows.
    static std::string advice(const std::shared_ptr<pf::View>& sheet) {
        auto label = labelOf(sheet, [](const std::string& t) { return pf::contains(t, "次机会"); });
        return label ? label->text() : "";
    }
    // The lock countdown ("mm:ss"), "" when none shows.
    static std::string lockTime(const std::shared_ptr<pf::View>& sheet) {
        auto label = labelOf(sheet, [](const std::string& t) {
            return t.size() == 5 && t[2] == ':' && std::isdigit(static_cast<unsigned char>(t[0])) &&
                   std::isdigit(static_cast<unsigned char>(t[4]));
        });
        return label ? label->text() : "";
    }
    // The dots the keypad `sheet` shows on screen for the digits typed.
    int dots(const std::shared_ptr<pf::View>& sheet) const {
        int shown = 0;
        for (const auto& dot : d.findAll("trade.bundle/yuan")) shown += dot->isDescendantOf(sheet.get()) ? 1 : 0;
        return shown;
    }
    std::shared_ptr<ZCTradeView> open(unsigned long titleType = 0) {
        auto sheet = titleType == 0 ? ZCTradeView::create() : ZCTradeView::tradeViewWithTitleType(titleType);
        sheet->setDelegate(recorder);
        sheet->show();
        d.pump(ZCTradeView::kAnimationDuration);
        return sheet;
    }
    static bool onScreen(const std::shared_ptr<ZCTradeView>& sheet) { return sheet->window() != nullptr; }
};

TEST_F(TradeKeypad, FourWrongEntriesReportThreeTwoOneThenLockForSixHundredSeconds) {
    auto sheet = open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(keypad.type("111111"));
    EXPECT_EQ(recorder->indexes(), (std::vector<long>{3, 2, 1})) << "nothing is reported for the locking entry";
    EXPECT_EQ(recorder->calls[0].first, std::optional<std::string>("111111"));
    EXPECT_TRUE(onScreen(sheet));
    EXPECT_TRUE(d.sees("您还有0次机会"));
    auto adviceLabel = d.findAs<pf::Label>("您还有0次机会");
    ASSERT_TRUE(adviceLabel);
    EXPECT_EQ(adviceLabel->attributedText().attributesAt(3).foregroundColor, pf::Color::red());
    EXPECT_TRUE(d.sees("10:00"));
    EXPECT_TRUE(d.sees(ZCTradeInputView::kFindTitle));
    EXPECT_FALSE(text("countdown").empty());
    EXPECT_EQ(text("time"), "");
    EXPECT_EQ(defaults().integerForKey("frequency"), 0);

    // Locked: digits are ignored, the countdown runs.
    ASSERT_TRUE(keypad.type("123456"));
    EXPECT_EQ(dots(sheet), 0);
    EXPECT_EQ(recorder->calls.size(), 3u);
    d.pump(10);
    EXPECT_EQ(lockTime(sheet), "09:50");

    // A new keypad 100 s into the lock starts locked at the remaining time.
    double lockStart = *pf::DateFormatter::parse(text("countdown"), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
    const std::string leftAt = lockTime(sheet);
    d.pump(lockStart + 100.5 - pf::Clock::now());
    EXPECT_FALSE(onScreen(sheet));
    EXPECT_EQ(lockTime(sheet), leftAt) << "a hidden keypad counts no more";
    auto second = open();
    EXPECT_EQ(lockTime(second), "08:20");
    EXPECT_EQ(advice(second), "您还有0次机会");
    ASSERT_TRUE(keypad.type("123456"));
    EXPECT_EQ(recorder->calls.size(), 3u) << "still locked: the digits are ignored";

    // It counts down to 00:00 and the next tick ends the lock: fresh, four tries again.
    d.pump(lockStart + 601 - pf::Clock::now());
    EXPECT_EQ(lockTime(second), "00:00");
    d.pump(1);
    EXPECT_EQ(lockTime(second), "");
    EXPECT_EQ(advice(second), "");
    EXPECT_EQ(text("countdown"), "");
    ASSERT_TRUE(keypad.type("111111"));
    EXPECT_EQ(recorder->indexes().back(), 3);
}

TEST_F(TradeKeypad, ANewKeypadAfterTheLockHasRunOutIsFresh) {
    auto sheet = open();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(keypad.type("222222"));
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
    d.pump(601);
    auto fresh = open();
    EXPECT_EQ(lockTime(fresh), "");
    EXPECT_EQ(advice(fresh), "");
    EXPECT_FALSE(d.sees(ZCTradeInputView::kFindTitle));
    EXPECT_EQ(text("countdown"), "");
    recorder->calls.clear();
    ASSERT_TRUE(keypad.type("222222"));
    EXPECT_EQ(recorder->indexes(), std::vector<long>{3}) << "three tries left again";
}

TEST_F(TradeKeypad, RememberedTriesLastSixHundredSecondsAfterTheLastWrongEntry) {
    auto sheet = open();
    ASSERT_TRUE(keypad.type("111111"));
    ASSERT_TRUE(keypad.type("111111"));
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
    d.pump(600);
    auto again = open();
    EXPECT_EQ(advice(again), "您还有2次机会");
    ASSERT_TRUE(keypad.type("111111"));
    EXPECT_EQ(recorder->indexes(), (std::vector<long>{3, 2, 1}));

    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
    d.pump(601);
    auto later = open();
    EXPECT_EQ(advice(later), "");
    ASSERT_TRUE(keypad.type("111111"));
    EXPECT_EQ(recorder->indexes().back(), 3);
}

TEST_F(TradeKeypad, TheRightEntryReportsMinusOneClearsTheCountersAndHides) {
    auto sheet = open();
    ASSERT_TRUE(keypad.type("111111"));
    ASSERT_TRUE(keypad.type("123456"));
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1], std::make_pair(std::optional<std::string>("123456"), -1L));
    EXPECT_EQ(text("time"), "");
    EXPECT_EQ(text("countdown"), "");
    EXPECT_EQ(defaults().integerForKey("frequency"), 0);
    d.pump(ZCTradeView::kAnimationDuration);
    EXPECT_FALSE(onScreen(sheet));
    // Every key press clicked.
    const auto& played = pf::SystemSound::shared().played();
    EXPECT_EQ(played.size(), 12u);
    EXPECT_EQ(played.front(), "/System/Library/Audio/UISounds/Tock.caf");
}

TEST_F(TradeKeypad, WithoutAStoredDigestEveryEntryIsWrong) {
    GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    open();
    ASSERT_TRUE(keypad.type("123456"));
    EXPECT_EQ(recorder->indexes(), std::vector<long>{3});
}

TEST_F(TradeKeypad, FindPasswordReportsZeroWithNoDigitsAndHidesAlsoWhileLocked) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "after one wrong entry");
        recorder->calls.clear();
        auto sheet = open();
        for (int i = 0; i < (locked ? 4 : 1); ++i) ASSERT_TRUE(keypad.type("999999"));
        size_t before = recorder->calls.size();
        ASSERT_TRUE(d.tap(ZCTradeInputView::kFindTitle)) << d.describe();
        ASSERT_EQ(recorder->calls.size(), before + 1);
        EXPECT_EQ(recorder->calls.back(), std::make_pair(std::optional<std::string>(), 0L));
        d.pump(ZCTradeView::kAnimationDuration);
        EXPECT_FALSE(onScreen(sheet));
        const std::string leftAt = lockTime(sheet);
        d.pump(5);
        EXPECT_EQ(lockTime(sheet), leftAt) << "a hidden keypad counts no more";
    }
}

TEST_F(TradeKeypad, CancellingGivesNoCallbackAndLosesTheDigits) {
    struct Case {
        const char* name;
        bool useCover;
    };
    for (const Case& c : {Case{"cover", true}, Case{"hide key", false}}) {
        SCOPED_TRACE(c.name);
        auto sheet = open();
        ASSERT_TRUE(d.tap("1"));
        ASSERT_TRUE(d.tap("2"));
        if (c.useCover) {
            ASSERT_TRUE(d.tapAt({10, 10}));  // above the card: the dimmed cover
        } else {
            ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
        }
        d.pump(ZCTradeView::kAnimationDuration);
        EXPECT_FALSE(onScreen(sheet));
        EXPECT_EQ(dots(sheet), 0);
        EXPECT_TRUE(recorder->calls.empty());
    }
}

TEST_F(TradeKeypad, OnlySixDigitsAreEverCheckedAndADeleteCancelsThePendingCheck) {
    auto sheet = open();
    // A seventh digit within the 0.25 s is ignored.
    ASSERT_TRUE(keypad.type("1234567", 0));
    EXPECT_EQ(dots(sheet), 6);
    d.pump(0.3);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].second, -1);

    // A delete within the 0.25 s cancels the check; nothing is counted.
    recorder->calls.clear();
    auto next = open();
    ASSERT_TRUE(keypad.type("111111", 0.1));
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kDeleteTitle));
    d.pump(1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(dots(next), 5);
    EXPECT_EQ(defaults().integerForKey("frequency"), 0);
    // Completing the six digits again checks them, 0.25 s after the new sixth digit only.
    ASSERT_TRUE(keypad.type("6"));
    EXPECT_EQ(recorder->indexes(), std::vector<long>{3});

    ASSERT_TRUE(keypad.type("222222", 0));
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kDeleteTitle));
    ASSERT_TRUE(d.tap("3"));
    d.pump(0.2);  // past the first sixth digit's check time
    EXPECT_EQ(recorder->calls.size(), 1u) << "the cancelled check stays cancelled";
    d.pump(0.1);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1].first, std::optional<std::string>("222223"));
}

TEST_F(TradeKeypad, ASheetCancelledDuringThePendingCheckOrStillHeldStaysSilent) {
    auto held = open();
    ASSERT_TRUE(keypad.type("123456", 0));
    ASSERT_TRUE(d.tapAt({10, 10}));  // cancelled before the check runs
    d.pump(1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_FALSE(onScreen(held));

    // The held sheet does not react to the keys of a newer one.
    auto newer = open();
    ASSERT_TRUE(keypad.type("111111"));
    EXPECT_EQ(recorder->indexes(), std::vector<long>{3});
    EXPECT_EQ(dots(held), 0);
}

TEST_F(TradeKeypad, TitleTypeChoosesTheTitle) {
    auto wallet = open(1);
    EXPECT_TRUE(d.sees(ZCTradeInputView::kWalletTitle));
    ASSERT_TRUE(d.tap(ZCTradeKeyboard::kHideTitle));
    d.pump(1);
    auto points = open(0);
    EXPECT_TRUE(d.sees(ZCTradeInputView::kPointsTitle));
    EXPECT_EQ(points->frame(), pf::Window::keyWindow()->bounds());
}

}  // namespace

// The keypad as other features raise it: by its route, each answer reaching the completion as an
// outcome, the digits typed one by one.
TEST_F(TradeKeypad, TheRouteHandsEachAnswerToItsCompletionAndClosingOnce) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    AccountRoutes::registerRoutes();
    std::vector<Contracts::PayPasswordOutcome> heard;
    auto raise = [&](unsigned long titleType) {
        ASSERT_TRUE(Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{titleType}, nullptr,
                                    [&heard](const Contracts::PayPasswordOutcome& o) { heard.push_back(o); }));
        d.pump(ZCTradeView::kAnimationDuration);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        Kind kind;
        std::string digits;
        long triesLeft;
        bool stays;  // the keypad is still up after it
    };
    raise(1);
    EXPECT_TRUE(d.sees(ZCTradeInputView::kWalletTitle));
    const std::vector<Step> steps = {
        {"a wrong entry", [&] { ASSERT_TRUE(keypad.type("111111")); }, Kind::Wrong, "111111", 3, true},
        {"the right digits", [&] { ASSERT_TRUE(keypad.type("123456")); }, Kind::Accepted, "123456", 0, false},
        {"raised again, a wrong entry", [&] { raise(0); ASSERT_TRUE(keypad.type("222222")); }, Kind::Wrong, "222222", 3, true},
        {"find password", [&] { ASSERT_TRUE(keypad.forgot(0)); }, Kind::Forgotten, "", 0, false},
        {"raised again and cancelled", [&] { raise(0); ASSERT_TRUE(d.tapAt({10, 10})); }, Kind::Closed, "", 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const size_t before = heard.size();
        step.act();
        d.pump(ZCTradeView::kAnimationDuration);
        ASSERT_EQ(heard.size(), before + 1) << "one answer a step";
        EXPECT_EQ(heard.back().kind, step.kind);
        EXPECT_EQ(heard.back().digits, step.digits);
        EXPECT_EQ(heard.back().triesLeft, step.triesLeft);
        EXPECT_EQ(keypad.up(), step.stays);
    }
}
