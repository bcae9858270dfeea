#pragma once
// ZCTradeKeyboard: the number keyboard of the payment keypad, at the bottom of the screen.
// Twelve keys, row by row: "1" "2" "3", "4" "5" "6", "7" "8" "9", "隐藏", "0", "删除" (a digit
// key's tag is its digit). Every key clicks when touched down; its action runs when released
// inside, as a notification with the keyboard as sender:
//   kNumberButtonClick (user info kNumberKey: the digit), kDeleteButtonClick, kOkButtonClick ("隐藏").
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
}

class ZCTradeKeyboard : public pf::View {
public:
    static constexpr const char* kNumberButtonClick = "ZCTradeKeyboardNumberButtonClick";
    static constexpr const char* kDeleteButtonClick = "ZCTradeKeyboardDeleteButtonClick";
    static constexpr const char* kOkButtonClick = "ZCTradeKeyboardOkButtonClick";
    static constexpr const char* kNumberKey = "ZCTradeKeyboardNumberKey";
    static constexpr const char* kHideTitle = "隐藏";
    static constexpr const char* kDeleteTitle = "删除";

    // A keyboard with its keys wired.
    static std::shared_ptr<ZCTradeKeyboard> create();

    const std::vector<std::shared_ptr<pf::Button>>& keys() const { return keys_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZCTradeKeyboard"; }

    ZCTradeKeyboard();

private:
    void setUp();
    void keyTouchedDown();
    void keyReleased(pf::Button& key);

    std::vector<std::shared_ptr<pf::Button>> keys_;
};
