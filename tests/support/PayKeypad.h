#pragma once
// The payment-password keypad (account's ZCTradeView) as the member uses it: whichever screen
// raised it (by the keypad route), the digit keys are tapped through the driver and the real
// keypad checks them and answers its caller.
//
//   harness::PayKeypad keypad(d);
//   ASSERT_TRUE(keypad.up());
//   ASSERT_TRUE(keypad.type("123456"));   // accepted, or a wrong entry with tries left
//   ASSERT_TRUE(keypad.forgot());         // "找回密码"
//   ASSERT_TRUE(keypad.hide());           // "隐藏": closed without an answer
#include <gtest/gtest.h>

#include <string>

#include "account/ZCTradeInputView.h"
#include "account/ZCTradeKeyboard.h"
#include "account/ZCTradeView.h"
#include "platform/automation/ScreenDriver.h"

namespace harness {

class PayKeypad {
public:
    // Time given after the last digit by default: the keypad checks six digits 0.25 s after the
    // sixth.
    static constexpr double kAfterDigits = 0.3;

    explicit PayKeypad(pf::ScreenDriver& driver) : d_(driver) {}

    // The keypad is on screen (its dimmed cover is).
    bool up() const { return d_.find(ZCTradeView::kCoverId) != nullptr; }

    // Taps each digit key in turn, then lets `then` seconds pass.
    ::testing::AssertionResult type(const std::string& digits, double then = kAfterDigits) {
        for (char c : digits) {
            if (!d_.tap(std::string(1, c))) {
                return ::testing::AssertionFailure() << "the keypad's key " << c << ": " << d_.lastError() << "\n"
                                                     << d_.describe();
            }
        }
        d_.pump(then);
        return ::testing::AssertionSuccess();
    }
    // "找回密码" on the card.
    ::testing::AssertionResult forgot(double then = kAfterDigits) { return tapAndWait(ZCTradeInputView::kFindTitle, then); }
    // "隐藏" on the keyboard: the keypad closes without an answer.
    ::testing::AssertionResult hide(double then = kAfterDigits) { return tapAndWait(ZCTradeKeyboard::kHideTitle, then); }

private:
    ::testing::AssertionResult tapAndWait(const std::string& text, double then) {
        if (!d_.tap(text)) return ::testing::AssertionFailure() << text << ": " << d_.lastError() << "\n" << d_.describe();
        d_.pump(then);
        return ::testing::AssertionSuccess();
    }

    pf::ScreenDriver& d_;
};

}  // namespace harness
