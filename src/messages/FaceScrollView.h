#pragma once
// FaceScrollView: the face board under the chat input bar, the screen's width and 180 points
// high, light grey (0.9765): the FaceView's pages in a paged scroller (0, 0, W, 150) that does not
// clip (the magnifier may stand above the board), a page control (0, 145, W, 30) that follows the
// scroller (offset / W, truncated; dark grey current dot) and takes no taps, and the send button
// "发送" at (W − 50, 145, 30, 30).
#include <functional>
#include <memory>
#include <string>

#include "messages/FaceView.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class PageControl;
}  // namespace pf

class FaceScrollView : public pf::View, public pf::ScrollViewDelegate {
public:
    static constexpr double kHeight = 180;
    static constexpr const char* kSendTitle = "发送";

    // initWithBlock: — the board at (0, 0, W, 180) with the face callback.
    static std::shared_ptr<FaceScrollView> create(FaceView::Block faceBlock);

    void setFaceBlock(FaceView::Block block);
    void setSendBlock(std::function<void()> block) { sendBlock_ = std::move(block); }

    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    std::string typeName() const override { return "FaceScrollView"; }

    FaceScrollView();

private:
    void setUp(FaceView::Block faceBlock);

    std::shared_ptr<FaceView> faceView_;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::PageControl> pageControl_;
    std::shared_ptr<pf::Button> sendButton_;
    std::function<void()> sendBlock_;
};
