#pragma once
// PCMRegisterView: the registration-success card shown once after a member's first login:
// "注册成功" and "您是第 N 位注册用户" over the picture "形状-47" on a dimmed screen, with a
// countdown "5s" … "1s" in its corner. It removes itself 5 seconds after it was built; it has no
// close button.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Label;
class ScrollView;
class Timer;
}  // namespace pf

class PCMRegisterView : public pf::View {
public:
    static constexpr int kSeconds = 5;

    // initWithNSString: builds the card for the registration number and starts its countdown.
    static std::shared_ptr<PCMRegisterView> initWithNSString(const std::string& registrationNumber);
    explicit PCMRegisterView(const std::string& registrationNumber);
    ~PCMRegisterView() override;

    // Adds the card over the view of the application window's root view controller.
    void showInView();
    void closeView();


    std::string typeName() const override { return "PCMRegisterView"; }

private:
    void start();
    void tick(pf::Timer& timer);

    double screenwidth_ = 0;
    double screenHight_ = 0;
    double rulerWidth_ = 1;
    double rulerHeight_ = 1;
    int remaining_ = kSeconds;
    std::shared_ptr<pf::ScrollView> mainView_;
    std::shared_ptr<pf::Label> countdown_;
    std::shared_ptr<pf::Label> number_;
    std::shared_ptr<pf::Timer> timer_;
};
