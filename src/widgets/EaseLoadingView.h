#pragma once
// EaseLoadingView: the full-size white "loading" cover a view shows while its first data is on
// the way: the mascot picture inside a kRingSide ring (2 points, RGB(240,60,70)) that turns
// once a second while loading, and the text "努力加载中..." below it in system 14,
// RGB(153,153,153). Views get one through ViewLoading::beginLoading.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class EaseLoadingView : public pf::View {
public:
    static constexpr const char* kText = "努力加载中...";
    static constexpr const char* kPictureName = "loading_centerMonkey";
    static constexpr double kRingSide = 60;
    static constexpr double kRingTurn = 1.0;  // seconds a turn of the ring takes

    explicit EaseLoadingView(const pf::Rect& frame);

    // Starts and stops the ring's turning; isLoading() is true in between.
    void startAnimating();
    void stopAnimating();
    bool isLoading() const;

    // Fades to transparent in `duration` seconds, then leaves its superview. A later
    // startAnimating() (a new beginLoading) cancels a fade that has not finished.
    void fadeOutAndRemove(double duration);

    void setFrame(const pf::Rect& frame) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "EaseLoadingView"; }

private:
    std::shared_ptr<pf::View> ring_;
    std::shared_ptr<pf::ImageView> picture_;
    std::shared_ptr<pf::Label> label_;
    bool fading_ = false;
    unsigned fadeGeneration_ = 0;
};
