#pragma once
// ProgressView: a bar showing progress from 0 to 1.
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace pf {

enum class ProgressViewStyle { Default, Bar };

class ProgressView : public View {
public:
    explicit ProgressView(ProgressViewStyle style = ProgressViewStyle::Default);
    explicit ProgressView(const Rect& frame) : ProgressView() { setFrame(Rect(frame.origin, {frame.width(), 2})); }

    double progress() const { return progress_; }
    // Clamped to 0...1.
    void setProgress(double p, bool animated = false);
    ProgressViewStyle progressViewStyle = ProgressViewStyle::Default;
    Color progressTintColor = Color::systemBlue();
    Color trackTintColor = Color::rgb255(182, 182, 182);
    std::shared_ptr<Image> progressImage;
    std::shared_ptr<Image> trackImage;

    Size sizeThatFits(Size size) const override { return {size.width, 2}; }
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "ProgressView"; }

private:
    double progress_ = 0;
};

}  // namespace pf
