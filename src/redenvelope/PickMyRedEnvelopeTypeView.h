#pragma once
// PickMyRedEnvelopeTypeView: the bottom sheet of the red-envelope home that chooses between the
// envelopes sent and received. Over a backdrop dimmed to black at 0.5, three full-width buttons
// 50 points high slide up in a 156.5-point container: "我发出的红包" (2), "我收到的红包" (1) and,
// after a 6-point gap, "取消" (0). A list choice hides the sheet, then reports its index; "取消"
// reports 0, then hides; a tap anywhere else (the backdrop, the gaps) only hides.
#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class Button;
}

class PickMyRedEnvelopeTypeView : public pf::View {
public:
    static constexpr double kBottomHeight = 156.5;

    static std::shared_ptr<PickMyRedEnvelopeTypeView> create();

    void setDidTapButtonAtIndex(std::function<void(unsigned long)> callback) { didTapButtonAtIndex_ = std::move(callback); }
    // Covers the view and slides the buttons in (0.25 s when animated).
    void showOnView(const std::shared_ptr<pf::View>& view, bool animated);
    // Slides the buttons out and removes the sheet.
    void hideWithAnimation(bool animated);

    std::string typeName() const override { return "PickMyRedEnvelopeTypeView"; }

    PickMyRedEnvelopeTypeView();

private:
    void setupSubviews();
    void didTapButtonAtIndex(unsigned long index);

    std::shared_ptr<pf::View> bottomView_;
    std::shared_ptr<pf::Button> sendedRedEnvelopeButton_;
    std::shared_ptr<pf::Button> receivedRedEnvelopeButton_;
    std::shared_ptr<pf::Button> cancelButton_;
    std::function<void(unsigned long)> didTapButtonAtIndex_;
};
