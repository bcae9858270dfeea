#pragma once
// ZCTradeView: the full-screen payment-password keypad. Other features raise it through the
// keypad route (Contracts::kPayPasswordKeypad), whose completion gets the outcome; within the
// account feature a screen may also set a delegate, which hears finish(digits, index):
//   -1 the digits match the payment-password digest (the sheet hides itself),
//   3, 2, 1 a wrong entry with that many tries left (the sheet stays, digits cleared),
//   0 "找回密码" with no digits (the sheet hides itself).
// Cancelling (the "隐藏" key or a tap on the dimmed cover) hides the sheet with no call, and so
// does a wrong entry that locks the keypad (the route's completion hears Closed then). The check
// is local; no request is sent.
//
// The sheet always covers the main screen. Back to front: the cover (black, alpha 0.4), the
// keyboard and the card. The view tree owns them; the sheet keeps weak references.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/ZCTradeInputView.h"
#include "base/Contracts.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}
class ZCTradeKeyboard;

class ZCTradeViewDelegate {
public:
    virtual ~ZCTradeViewDelegate() = default;
    virtual void finish(const std::optional<std::string>& digits, long index) {}
};

class ZCTradeView : public pf::View,
                    public ZCTradeInputViewDelegate {
public:
    static constexpr const char* kDisAppear = ZCTradeInputView::kDisAppear;
    static constexpr double kAnimationDuration = 0.3;
    static constexpr const char* kCoverId = "ZCTradeView.cover";  // the dimmed cover's accessibility id

    // A sheet with the given title type (1: the wallet title).
    static std::shared_ptr<ZCTradeView> tradeViewWithTitleType(unsigned long titleType);
    // A sheet with title type 0 (the points title); the frame is ignored.
    static std::shared_ptr<ZCTradeView> create(const pf::Rect& frame = {});

    // Shows the sheet on the key window.
    void show();
    // Adds the sheet to `view` and raises the keyboard and the card.
    void showInView(const std::shared_ptr<pf::View>& view);
    // Lowers keyboard and card and takes the sheet off its superview.
    void hide();

    void setDelegate(std::weak_ptr<ZCTradeViewDelegate> d) { delegate_ = std::move(d); }
    // The route's completion: each answer as an outcome, and Closed when the sheet hides without
    // an accepted entry or "找回密码".
    void setOutcomeHandler(std::function<void(const Contracts::PayPasswordOutcome&)> handler) {
        outcome_ = std::move(handler);
    }


    // ZCTradeInputViewDelegate: passes the outcome on, then hides on 0 and -1.
    void tradeInputView(const std::optional<std::string>& digits, long index) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "ZCTradeView"; }

    ~ZCTradeView() override;
    explicit ZCTradeView(unsigned long titleType);

private:
    void setUp();
    void raise();
    void coverClick();

    unsigned long titleType_ = 0;
    std::weak_ptr<ZCTradeViewDelegate> delegate_;
    std::function<void(const Contracts::PayPasswordOutcome&)> outcome_;
    bool answered_ = false;
    std::weak_ptr<ZCTradeKeyboard> keyboard_;
    std::weak_ptr<ZCTradeInputView> inputView_;
    std::weak_ptr<pf::Button> cover_;
    bool keyboardShow_ = false;
    bool hiding_ = false;
};
