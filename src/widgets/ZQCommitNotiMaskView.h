#pragma once
// ZQCommitNotiMaskView: the submission notice. Over its frame a dimmed background with the
// kPictureWidth × kPictureHeight picture "small_monkey_bg" in the middle, the title text on the
// picture (bold 17, RGB(51,51,51)) and, along the picture's bottom, a 44-point confirm button
// titled with the content text in 0xfd3760. The caller adds it to a view. Only a tap on the
// background (not on the picture) or on the confirm button dismisses it: it fades to
// transparent in 0.25 s, leaves its superview and then runs the block kept by
// didClickedMaskView. It dismisses once, however often it is asked (a tap and a timed dismissal
// may both ask).
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class ZQCommitNotiMaskView : public pf::View {
public:
    static constexpr const char* kPicture = "small_monkey_bg";
    static constexpr double kFadeDuration = 0.25;
    static constexpr double kDimAlpha = 0.5;
    static constexpr double kPictureWidth = 250;
    static constexpr double kPictureHeight = 210;

    // commitNotiMaskViewWithFrame:titleText:contentText:
    static std::shared_ptr<ZQCommitNotiMaskView> commitNotiMaskViewWithFrame(const pf::Rect& frame,
                                                                             const std::string& titleText,
                                                                             const std::string& contentText);

    // The block run once the notice is gone.
    void didClickedMaskView(std::function<void()> block) { dismissed_ = std::move(block); }
    void dismissMaskView();

    std::string typeName() const override { return "ZQCommitNotiMaskView"; }

    ZQCommitNotiMaskView(const pf::Rect& frame, const std::string& titleText, const std::string& contentText);

private:
    void setUp();

    std::shared_ptr<pf::ImageView> picture_;
    std::shared_ptr<pf::Label> title_;
    std::shared_ptr<pf::Button> confirm_;
    std::function<void()> dismissed_;
    bool dismissing_ = false;
};
