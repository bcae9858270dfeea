#include "hotel/BaseDoubleSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/Animation.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Touch.h"

BaseDoubleSlider::BaseDoubleSlider(const pf::Rect& frame, double minValue, double maxValue, double barHeight)
    : pf::Control(frame),
      minValue_(std::min(minValue, maxValue)),
      maxValue_(std::max(minValue, maxValue)),
      sliderBarHeight_(barHeight) {
    backgroundColor = pf::Color::clear();
    auto image = pf::Image::named(kHandleImage);
    imageSize_ = image ? image->size() : pf::Size{24, 24};
    auto makeHandle = [&] {
        auto handle = std::make_shared<pf::ImageView>(image);
        handle->setHighlightedImage(image);
        handle->setFrame(pf::Rect(0, 0, imageSize_.width, imageSize_.height));
        handle->userInteractionEnabled = false;  // touches belong to the slider
        addSubview(handle);
        return handle;
    };
    minHandle_ = makeHandle();
    minHandle_->accessibilityIdentifier = kLowHandleId;
    maxHandle_ = makeHandle();
    maxHandle_->accessibilityIdentifier = kHighHandleId;
    const double h = imageSize_.width;
    setHandleCentre(minHandle_, h / 2);
    setHandleCentre(maxHandle_, frame.width() - h / 2);
    updateValues();
}

std::shared_ptr<BaseDoubleSlider> BaseDoubleSlider::doubleSlider() {
    return std::make_shared<BaseDoubleSlider>(pf::Rect(0, 0, 300, 40), 0, 100, 1);
}

double BaseDoubleSlider::handleWidth() const { return imageSize_.width; }

double BaseDoubleSlider::sliderBarWidth() const {
    const double scale = transform().a == 0 ? 1 : transform().a;
    return (bounds().width() - handleWidth()) / scale;
}

double BaseDoubleSlider::gap() const { return (bounds().width() - handleWidth()) / 5; }

void BaseDoubleSlider::setHandleCentre(const std::shared_ptr<pf::ImageView>& handle, double x) {
    handle->setCenter(pf::Point{x, bounds().height() / 2});
}

pf::Point BaseDoubleSlider::selectMindistanceWithPoint(pf::Point point) const {
    if (pointArray.empty()) return pf::Point{0, point.y};
    double best = 0, bestDistance = 0;
    bool found = false;
    for (const auto& stop : pointArray) {
        const double x = std::strtod(stop.c_str(), nullptr);
        const double distance = std::fabs(x - point.x);
        if (!found || distance < bestDistance) {
            best = x;
            bestDistance = distance;
            found = true;
        }
    }
    return pf::Point{best, point.y};
}

void BaseDoubleSlider::updateValues() {
    const double h = handleWidth();
    const double width = sliderBarWidth();
    const double span = valueSpan();
    if (width <= 0) return;
    minSelectedValue_ = std::round(minValue_ + (minHandle_->center().x - h / 2) / width * span);
    if (minSelectedValue_ < minValue_ + span / 100) minSelectedValue_ = minValue_;
    maxSelectedValue_ = std::round(minValue_ + (maxHandle_->center().x - h / 2) / width * span);
    if (maxSelectedValue_ > maxValue_ - span / 100) maxSelectedValue_ = maxValue_;
}

void BaseDoubleSlider::updateMinMaxFrames() {
    setHandleCentre(minHandle_, selectMindistanceWithPoint(minHandle_->center()).x);
    setHandleCentre(maxHandle_, selectMindistanceWithPoint(maxHandle_->center()).x);
}

void BaseDoubleSlider::moveSlidersToPosition(double p, double q, bool animated) {
    const double h = handleWidth();
    const double width = sliderBarWidth();
    const double lower = selectMindistanceWithPoint(pf::Point{width * p / 100 + h / 2, 0}).x;
    const double upper = selectMindistanceWithPoint(pf::Point{width * q / 100 + h / 2, 0}).x;
    auto self = std::static_pointer_cast<BaseDoubleSlider>(shared_from_this());
    pf::animate(animated ? 0.3 : 0, 0, pf::AnimationOptions::CurveLinear, [self, lower, upper] {
        self->setHandleCentre(self->minHandle_, lower);
        self->setHandleCentre(self->maxHandle_, upper);
    });
    updateValues();
    setNeedsDisplay();
    sendActionsForControlEvents(pf::ControlEvents::ValueChanged);
}

bool BaseDoubleSlider::lowerMayFollow(double x) const {
    return x < maxHandle_->center().x - gap() && x > handleWidth() / 2;
}

bool BaseDoubleSlider::upperMayFollow(double x) const {
    return x > minHandle_->center().x + gap() && x < sliderBarWidth() + handleWidth() / 2;
}

void BaseDoubleSlider::setLatchedLook(bool highlighted) {
    minHandle_->highlighted = highlighted && latchMin_;
    maxHandle_->highlighted = highlighted && latchMax_;
}

bool BaseDoubleSlider::beginTracking(const pf::Touch& touch) {
    const pf::Point p = touch.locationIn(this);
    if (minHandle_->frame().contains(p)) {
        latchMin_ = true;
    } else if (maxHandle_->frame().contains(p)) {
        latchMax_ = true;
    }
    setLatchedLook(true);
    return true;
}

bool BaseDoubleSlider::continueTracking(const pf::Touch& touch) {
    const pf::Point p = touch.locationIn(this);
    bool moved = false;
    if (latchMin_ || minHandle_->frame().contains(p)) {
        if (lowerMayFollow(p.x)) {
            setHandleCentre(minHandle_, p.x);
            moved = true;
        }
    } else if (latchMax_ || maxHandle_->frame().contains(p)) {
        if (upperMayFollow(p.x)) {
            setHandleCentre(maxHandle_, p.x);
            moved = true;
        }
    }
    if (moved) updateValues();
    sendActionsForControlEvents(pf::ControlEvents::ValueChanged);
    setNeedsDisplay();
    return true;
}

void BaseDoubleSlider::endTracking(const pf::Touch& touch) {
    const pf::Point p = touch.locationIn(this);
    latchMin_ = latchMax_ = false;
    if (minHandle_->frame().contains(p) && lowerMayFollow(p.x)) {
        setHandleCentre(minHandle_, selectMindistanceWithPoint(p).x);
    } else if (maxHandle_->frame().contains(p) && upperMayFollow(p.x)) {
        setHandleCentre(maxHandle_, selectMindistanceWithPoint(p).x);
    } else {
        updateMinMaxFrames();
    }
    updateValues();
    sendActionsForControlEvents(pf::ControlEvents::ValueChanged);
    setNeedsDisplay();
    setLatchedLook(false);
}

void BaseDoubleSlider::cancelTracking() {
    latchMin_ = latchMax_ = false;
    updateMinMaxFrames();
    updateValues();
    setLatchedLook(false);
}

void BaseDoubleSlider::draw(pf::DrawContext& ctx) const {
    const double h = handleWidth();
    const double top = bounds().height() / 2;
    const double lower = minHandle_->center().x;
    const double upper = maxHandle_->center().x;
    const pf::Color grey = pf::Color::rgb255(170, 170, 170);
    ctx.fillRect(pf::Rect(h / 2, top, std::max(0.0, lower - h / 2), sliderBarHeight_), grey);
    ctx.fillRect(pf::Rect(lower, top, std::max(0.0, upper - lower), sliderBarHeight_), bgColor);
    ctx.fillRect(pf::Rect(upper, top, std::max(0.0, sliderBarWidth() + h / 2 - upper), sliderBarHeight_), grey);
}
