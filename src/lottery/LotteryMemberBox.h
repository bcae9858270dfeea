#pragma once
// LotteryMemberBox: the box under the participation row's bar while a draw is in progress. A
// member holding lucky numbers sees the numbers box: a light grey (243) band with "您参与了:  %lu人次"
// on the left (12 + step from its 9th character, grey 164) and the numbers summary on the right
// (grey 164, 12 + step, 10 from the right edge), the text below it (the disclaimer or the
// time-and-count rules) and a transparent button over the whole box, which opens the member's
// lucky numbers. A member without numbers sees the join prompt: "您还没有参加，赶紧参加吧!" centred
// on the grey band (grey 188, 13 + step) over the text below it. The texts below are grey 188,
// 12 + step.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

namespace pf {
class Label;
class View;
}  // namespace pf

namespace LotteryMemberBox {

inline constexpr const char* kPrompt = "您还没有参加，赶紧参加吧!";
inline constexpr const char* kDisclaimer = "声明:所有商品抽奖活动与苹果公司(Apple Inc)无关";
inline constexpr const char* kNumbersButtonId = "lotteryNumbersButton";

// What lies below the band: its text, the gap above it, its height and whether it is centred (the
// disclaimer) or on as many left-aligned lines as it needs (the rules).
struct Below {
    std::string text;
    double gap = 6;
    double height = 20;
    bool centred = true;
};

std::shared_ptr<pf::View> numbersBox(const pf::Rect& frame, double bandHeight, size_t count,
                                     const std::string& summary, const Below& below, std::function<void()> onTap);
// The join prompt; `belowLabel` receives the label below the band.
std::shared_ptr<pf::View> promptBox(const pf::Rect& frame, double bandHeight, const Below& below,
                                    std::shared_ptr<pf::Label>* belowLabel = nullptr);

}  // namespace LotteryMemberBox
