#pragma once
// ZCTradeInputView: the card of the payment keypad: title, six boxes, the tries text, the lock
// countdown and "找回密码". It holds the digits typed on its own sheet's keyboard and checks
// them on the device against the payment-password digest; the service is never asked.
//
// Try counter and lock (user defaults, per device, kept across logouts):
//   "time"      "yyyy-MM-dd HH:mm:ss" of the last wrong entry before the lock, or ""
//   "frequency" the tries left shown at that entry (3, 2, 1), 0 when none is remembered
//   "countdown" start of the current 600-second lock, or ""
// A fresh card allows three reported wrong entries (3, 2, 1); the fourth locks it for 600 s.
//
// The check runs 0.25 s after the sixth digit. A delete in that time, or the sheet hiding,
// cancels it; only six digits are ever checked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
class Timer;
struct Notification;
}  // namespace pf

class ZCTradeInputView;

class ZCTradeInputViewDelegate {
public:
    virtual ~ZCTradeInputViewDelegate() = default;
    // `digits` is the six typed digits, or nullopt for "找回密码" (index 0); index -1 is a match,
    // 3, 2, 1 the tries left after a wrong entry.
    virtual void tradeInputView(const std::optional<std::string>& digits, long index) {}
};

class ZCTradeInputView : public pf::View {
public:
    static constexpr const char* kOkButtonClick = "ZCTradeInputViewOkButtonClick";
    // Posted by the sheet holding the card (ZCTradeView) as it hides, with the sheet as sender: the
    // card of that sheet stops its pending check.
    static constexpr const char* kDisAppear = "disAppear";
    static constexpr const char* kPwdKey = "ZCTradeInputViewPwdKey";
    static constexpr const char* kTimeKey = "time";
    static constexpr const char* kFrequencyKey = "frequency";
    static constexpr const char* kCountdownKey = "countdown";
    static constexpr const char* kFindTitle = "找回密码";
    static constexpr const char* kWalletTitle = "请输入钱包交易密码";
    static constexpr const char* kPointsTitle = "请输入积分支付密码";
    static constexpr int kLockSeconds = 600;
    static constexpr double kCheckDelay = 0.25;
    static constexpr long kFindButtonTag = 30000;

    // A card reading the stored try state; `titleType` 1 is the wallet title.
    static std::shared_ptr<ZCTradeInputView> create(unsigned long titleType = 0);

    // Listens to the keys of `keyboard` and to the hiding of `sheet` (posts of other senders are
    // ignored, so a sheet still held after it hid never reacts to a newer sheet's keys).
    void listenTo(const std::shared_ptr<pf::View>& keyboard, const std::shared_ptr<pf::View>& sheet);

    std::weak_ptr<ZCTradeInputViewDelegate> delegate;

    // State, for the sheet and tests.
    void clearNums();

    // Key actions (the keyboard's notifications call these).
    void addDigit(int digit);
    void deleteDigit();
    // Stops the countdown timer and cancels a pending check.
    void stop();
    // Redraws the dots.
    void setNeedsDisplay() override;
    void layoutSubviews() override;

    std::string typeName() const override { return "ZCTradeInputView"; }

    ~ZCTradeInputView() override;
    explicit ZCTradeInputView(unsigned long titleType);

private:
    void setUp();
    void readStoredState();
    void check();
    void countdownStep();
    void countdownTick(pf::Timer& timer);
    void startCountdown();
    void lockEnd();
    void showTries(long tries);
    void findAction();

    unsigned long titleType_ = 0;
    std::vector<int> nums_;
    bool isGoAhead_ = false;
    long timeIndex_ = 0;
    long index_ = 3;
    uint64_t checkGeneration_ = 0;
    std::shared_ptr<pf::Timer> timer_;
    std::shared_ptr<pf::ImageView> background_;
    std::shared_ptr<pf::ImageView> boxes_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::vector<std::shared_ptr<pf::ImageView>> dots_;
    std::shared_ptr<pf::Button> findBtn_;
    std::shared_ptr<pf::Label> adviceLabel_;
    std::shared_ptr<pf::Label> timeLabel_;
};
