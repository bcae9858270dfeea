#pragma once
// ActivityIndicatorView: the spinning wheel. Only its animating state is kept; with
// hidesWhenStopped (the default) it is hidden while stopped.
#include "platform/ui/View.h"

namespace pf {

enum class ActivityIndicatorViewStyle { WhiteLarge, White, Gray };

class ActivityIndicatorView : public View {
public:
    explicit ActivityIndicatorView(ActivityIndicatorViewStyle style = ActivityIndicatorViewStyle::White);

    ActivityIndicatorViewStyle style() const { return style_; }
    void setStyle(ActivityIndicatorViewStyle s);
    Color color = Color::white();

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool h);

    Size sizeThatFits(Size) const override;
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "ActivityIndicatorView"; }

private:
    ActivityIndicatorViewStyle style_;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

}  // namespace pf
