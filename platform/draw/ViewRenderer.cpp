#include "platform/draw/ViewRenderer.h"

#include <algorithm>

#include "platform/lists/ScrollView.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/View.h"

namespace pf {

bool ViewRenderer::isSkipped(const View& view) { return view.hidden || view.alpha < 0.01; }

void ViewRenderer::drawPlaced(DrawContext& ctx, const View& view) {
    // A point p of the view's bounds lands at centre + T(p - bounds.origin - size / 2).
    Rect b = view.bounds();
    Point c = view.center();
    AffineTransform m = AffineTransform::translation(-b.x() - b.width() / 2, -b.y() - b.height() / 2)
                            .concat(view.transform())
                            .concat(AffineTransform::translation(c.x, c.y));
    ctx.pushTransform(m);
    drawTree(ctx, view);
    ctx.pop();
}

void ViewRenderer::drawTree(DrawContext& ctx, const View& view) {
    Rect b = view.bounds();
    const Layer& layer = view.layer();
    double radius = std::clamp(layer.cornerRadius, 0.0, std::max(0.0, std::min(b.width(), b.height()) / 2));
    bool group = view.alpha < 0.999;
    if (group) ctx.pushAlpha(view.alpha);

    if (view.backgroundColor.a > 0) ctx.fillBackground(view, b, radius, view.backgroundColor);
    // Scroll views always clip their content, as on the phone.
    const bool scrolls = dynamic_cast<const ScrollView*>(&view) != nullptr;
    bool clip = view.clipsToBounds || layer.masksToBounds || scrolls;
    const double clipRadius = (view.clipsToBounds || layer.masksToBounds) ? radius : 0;
    if (scrolls) {
        // A list scrolls on an axis where its content (with its insets: what it can be scrolled to
        // show) is larger than its bounds.
        const auto& list = static_cast<const ScrollView&>(view);
        const Size content = list.contentSize();
        const EdgeInsets inset = list.contentInset();
        const bool across = list.scrollEnabled && content.width + inset.left + inset.right > b.width();
        const bool down = list.scrollEnabled && content.height + inset.top + inset.bottom > b.height();
        const Rect reach(-inset.left, -inset.top, content.width + inset.left + inset.right,
                         content.height + inset.top + inset.bottom);
        ctx.pushScrollingClip(b, clipRadius, across, down, reach);
    }
    else if (clip) ctx.pushClip(b, clipRadius);
    view.draw(ctx);
    for (const auto& sub : view.subviews()) {
        if (!sub || isSkipped(*sub)) continue;
        // A clipping view skips subviews wholly outside it (unless their own subviews may
        // reach in).
        bool contained = sub->subviews().empty() || sub->clipsToBounds || sub->layer().masksToBounds;
        if (clip && contained && !sub->frame().intersects(b)) continue;
        const bool inPlace = scrolls && static_cast<const ScrollView&>(view).keepsInPlace(*sub);
        if (inPlace) ctx.pushInPlace();
        drawPlaced(ctx, *sub);
        if (inPlace) ctx.pop();
    }
    if (clip) ctx.pop();

    if (layer.borderWidth > 0 && layer.borderColor.a > 0) {
        double w = layer.borderWidth;
        ctx.strokeRoundedRect(b.insetBy(w / 2, w / 2), std::max(0.0, radius - w / 2), layer.borderColor, w);
    }
    if (group) ctx.pop();
}

}  // namespace pf
