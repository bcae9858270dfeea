#pragma once
// LotteryProgressBar: the progress bar of a draw's participation row: a light grey track
// (243, 243, 243) with rounded ends of radius 2.5 and, from its left end, a red fill (240, 60, 70)
// as long as the fraction set, ending in a round cap. The fraction is kept between 0 and 1 (a
// value that is no number counts as 0) and the bar jumps to it without animating. A new bar shows
// the whole track and no fill.
#include "platform/ui/View.h"

class LotteryProgressBar : public pf::View {
public:
    static constexpr double kHeight = 6;

    explicit LotteryProgressBar(const pf::Rect& frame);

    // setProcess:
    void setProcess(double fraction);

    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "LotteryProgressBar"; }

private:
    double fraction_ = 0;
};
