#pragma once
// ViewRenderer: draws view trees on any DrawContext, reading frames, transforms, alpha,
// hidden, clipping, the layer's corner radius and border, and each view's own content.
namespace pf {

class DrawContext;
class View;

class ViewRenderer {
public:
    // Draws `view` and its subtree in the view's bounds coordinates: background (rounded by
    // the corner radius), its own content (View::draw), the subviews back to front, then the
    // border. Hidden subviews and nearly transparent ones are skipped with their subtrees; an
    // alpha below one composites the subtree as one layer. The view's own hidden flag is not
    // consulted (callers decide whether it shows).
    static void drawTree(DrawContext& ctx, const View& view);
    // Draws `view` placed in its superview's coordinates (centre, transform, bounds origin).
    static void drawPlaced(DrawContext& ctx, const View& view);
    // Whether a view is skipped: hidden, or so transparent nothing shows.
    static bool isSkipped(const View& view);
};

}  // namespace pf
