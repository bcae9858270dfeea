#pragma once
// BaseDoubleSlider: a slider with two handles over a list of stops (the handle centres' x
// positions, `pointArray`). The values run from minValue to maxValue over the travel of a
// handle centre (sliderBarWidth = control width − handle width). A handle follows the finger
// while it stays more than one stop gap (a fifth of the travel) away from the other handle and
// on the track; when the finger lifts every handle rests on a stop, the two at least one stop
// apart. The track (`sliderBarHeight` thick, its top edge at the vertical middle) is grey
// (170,170,170) outside the chosen range and bgColor (57,179,229) inside it (draw()).
// Value changes are sent as ValueChanged.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace pf {
class ImageView;
}

class BaseDoubleSlider : public pf::Control {
public:
    static constexpr const char* kHandleImage = "handle";
    static constexpr const char* kLowHandleId = "sliderLowHandle";
    static constexpr const char* kHighHandleId = "sliderHighHandle";

    BaseDoubleSlider(const pf::Rect& frame, double minValue, double maxValue, double barHeight);
    // (0, 0, 300, 40), values 0 to 100, track 1 point.
    static std::shared_ptr<BaseDoubleSlider> doubleSlider();

    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    double valueSpan() const { return maxValue_ - minValue_; }
    double sliderBarHeight() const { return sliderBarHeight_; }
    double sliderBarWidth() const;
    pf::Color bgColor = pf::Color::rgb255(57, 179, 229);
    double minSelectedValue() const { return minSelectedValue_; }
    double maxSelectedValue() const { return maxSelectedValue_; }
    bool latchMin() const { return latchMin_; }
    bool latchMax() const { return latchMax_; }
    // The stops: x of a handle centre in the control's coordinates, as decimal text.
    std::vector<std::string> pointArray;

    // Moves the handles to the stops nearest p and q per cent of the travel (0.3 s when animated).
    void moveSlidersToPosition(double p, double q, bool animated);
    // The stop nearest in x to `point` (the earlier on a tie), with the point's y; x 0 without stops.
    pf::Point selectMindistanceWithPoint(pf::Point point) const;

    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "BaseDoubleSlider"; }

protected:
    bool beginTracking(const pf::Touch& touch) override;
    bool continueTracking(const pf::Touch& touch) override;
    void endTracking(const pf::Touch& touch) override;
    void cancelTracking() override;

private:
    double handleWidth() const;
    double gap() const;
    void updateValues();
    void updateMinMaxFrames();
    void setHandleCentre(const std::shared_ptr<pf::ImageView>& handle, double x);
    bool lowerMayFollow(double x) const;
    bool upperMayFollow(double x) const;
    void setLatchedLook(bool highlighted);

    double minValue_, maxValue_;
    double sliderBarHeight_;
    double minSelectedValue_ = 0, maxSelectedValue_ = 0;
    bool latchMin_ = false, latchMax_ = false;
    std::shared_ptr<pf::ImageView> minHandle_, maxHandle_;
    pf::Size imageSize_;
};
