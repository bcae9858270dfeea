#include "platform/vendor/MapView.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/vendor/StandIn.h"

namespace pf {

namespace {
constexpr double kPinWidth = 22;
constexpr double kPinHeight = 32;
constexpr double kCalloutWidth = 220;
constexpr double kCalloutHeight = 52;
}  // namespace

MapAnnotationView::MapAnnotationView(std::string reuseIdentifier)
    : View(Rect(0, 0, kPinWidth, kPinHeight)), reuseIdentifier_(std::move(reuseIdentifier)) {
    accessibilityIdentifier = kPinId;
    backgroundColor = Color::clear();
}

void MapAnnotationView::draw(DrawContext& ctx) const {
    if (image) {
        ctx.drawImage(*image, bounds(), ContentMode::ScaleAspectFit);
        return;
    }
    // The default pin: a red head on a grey needle.
    ctx.drawLine({kPinWidth / 2, kPinWidth / 2}, {kPinWidth / 2, kPinHeight}, Color::rgb255(90, 90, 90), 2);
    ctx.fillEllipse(Rect(2, 2, kPinWidth - 4, kPinWidth - 4), Color::rgb255(214, 40, 40));
}

MapView::MapView(const Rect& frame) : View(frame) {
    backgroundColor = Color::rgb255(233, 229, 220);
    clipsToBounds = true;
}

void MapView::draw(DrawContext& ctx) const {
    // Streets stand in for the tiles: a grid every 40 points.
    const Color street = Color::rgb255(250, 250, 248);
    for (double x = 20; x < bounds().width(); x += 40) ctx.drawLine({x, 0}, {x, bounds().height()}, street, 3);
    for (double y = 20; y < bounds().height(); y += 40) ctx.drawLine({0, y}, {bounds().width(), y}, street, 3);
}

std::shared_ptr<MapAnnotationView> MapView::viewOf(const std::shared_ptr<MapAnnotation>& annotation) {
    std::shared_ptr<MapAnnotationView> pin;
    if (auto d = delegate.lock()) pin = d->viewForAnnotation(*this, annotation);
    if (!pin) pin = std::make_shared<MapAnnotationView>("");
    pin->annotation = annotation;
    return pin;
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    if (!annotation || views_.count(annotation.get())) return;
    annotations_.push_back(annotation);
    auto pin = viewOf(annotation);
    views_[annotation.get()] = pin;
    std::weak_ptr<MapAnnotation> weak = annotation;
    // A touch on a pin selects it (the pin is a plain view: a tap recogniser stands in).
    auto button = std::make_shared<Button>(pin->bounds());
    button->accessibilityLabel = annotation->title;
    button->addAction(
        [this, weak](Control&) {
            if (auto a = weak.lock()) selectAnnotation(a, true);
        },
        ControlEvents::TouchUpInside);
    pin->addSubview(button);
    addSubview(pin);
    setNeedsLayout();
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations) addAnnotation(annotation);
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations) {
        auto it = views_.find(annotation.get());
        if (it == views_.end()) continue;
        auto pin = it->second;
        views_.erase(it);
        pin->removeFromSuperview();
        pin->annotation.reset();
        for (const auto& sub : std::vector(pin->subviews())) {
            if (dynamic_cast<Button*>(sub.get())) sub->removeFromSuperview();
        }
        if (!pin->reuseIdentifier().empty()) reusable_[pin->reuseIdentifier()].push_back(pin);
        std::erase(annotations_, annotation);
        if (selected_ == annotation) selected_.reset();
    }
    rebuildCallout();
}

std::shared_ptr<MapAnnotationView> MapView::dequeueReusableAnnotationView(const std::string& identifier) {
    auto& list = reusable_[identifier];
    if (list.empty()) return nullptr;
    auto pin = list.back();
    list.pop_back();
    return pin;
}

void MapView::selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool) {
    selected_ = annotation && views_.count(annotation.get()) ? annotation : nullptr;
    rebuildCallout();
}

void MapView::rebuildCallout() {
    if (callout_) callout_->removeFromSuperview();
    callout_.reset();
    if (!selected_) return;
    auto pin = views_[selected_.get()];
    if (!pin || !pin->canShowCallout) return;
    callout_ = std::make_shared<View>(Rect(0, 0, kCalloutWidth, kCalloutHeight));
    callout_->accessibilityIdentifier = kCalloutId;
    callout_->backgroundColor = Color::white();
    callout_->layer().cornerRadius = 6;
    auto title = std::make_shared<Label>(Rect(8, 4, kCalloutWidth - 48, 24));
    title->setText(selected_->title);
    title->setFont(Font::boldSystem(14));
    title->userInteractionEnabled = false;
    callout_->addSubview(title);
    auto subtitle = std::make_shared<Label>(Rect(8, 28, kCalloutWidth - 48, 20));
    subtitle->setText(selected_->subtitle);
    subtitle->setFont(Font::system(12));
    subtitle->setTextColor(Color::rgb255(90, 90, 90));
    subtitle->userInteractionEnabled = false;
    callout_->addSubview(subtitle);
    if (pin->detailDisclosure) {
        auto detail = std::make_shared<Button>(Rect(kCalloutWidth - 36, 12, 28, 28));
        detail->accessibilityLabel = kDetailButtonLabel;
        detail->setTitle("i", ControlState::Normal);
        detail->setTitleColor(Color::systemBlue(), ControlState::Normal);
        detail->layer().cornerRadius = 14;
        detail->layer().borderWidth = 1;
        detail->layer().borderColor = Color::systemBlue();
        detail->addAction([this](Control&) { detailTapped(); }, ControlEvents::TouchUpInside);
        callout_->addSubview(detail);
    }
    addSubview(callout_);
    setNeedsLayout();
}

void MapView::detailTapped() {
    if (!selected_) return;
    auto pin = views_[selected_.get()];
    auto d = delegate.lock();
    if (pin && d) d->calloutAccessoryControlTapped(*this, *pin);
}

void MapView::setRegion(const MapRegion& region, bool) {
    region_ = region;
    ++regionChanges_;
    setNeedsLayout();
}

Point MapView::pointOf(const Coordinate& c) const {
    const double w = bounds().width(), h = bounds().height();
    const double lngDelta = region_.longitudeDelta > 0 ? region_.longitudeDelta : 1;
    const double latDelta = region_.latitudeDelta > 0 ? region_.latitudeDelta : 1;
    return {w / 2 + (c.longitude - region_.center.longitude) / lngDelta * w,
            h / 2 - (c.latitude - region_.center.latitude) / latDelta * h};
}

void MapView::layoutSubviews() {
    for (const auto& annotation : annotations_) {
        auto pin = views_[annotation.get()];
        const Point p = pointOf(annotation->coordinate);
        pin->setFrame(Rect(p.x - kPinWidth / 2, p.y - kPinHeight, kPinWidth, kPinHeight));
        pin->hidden = !bounds().contains(p);
    }
    if (callout_ && selected_) {
        auto pin = views_[selected_.get()];
        const Point p = pointOf(selected_->coordinate);
        const double x = std::clamp(p.x - kCalloutWidth / 2 + pin->calloutOffset.x, 0.0,
                                    std::max(0.0, bounds().width() - kCalloutWidth));
        const double y = std::max(0.0, p.y - kPinHeight - kCalloutHeight - 4 + pin->calloutOffset.y);
        callout_->setFrame(Rect(x, y, kCalloutWidth, kCalloutHeight));
        bringSubviewToFront(callout_);
    }
}

MapsApplication& MapsApplication::shared() { return StandIn<MapsApplication>::current(); }

}  // namespace pf
