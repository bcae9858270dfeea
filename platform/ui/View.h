#pragma once
// View: a rectangle in the view tree. Frames and bounds are in points; the tree owns its
// subviews (shared), a subview knows its superview weakly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Responder.h"

namespace pf {

class Window;
class GestureRecognizer;
class DrawContext;

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center, Top, Bottom, Left, Right };

// The layer's look: corner radius, border and shadow.
struct Layer {
    double cornerRadius = 0;
    double borderWidth = 0;
    Color borderColor = Color::black();
    bool masksToBounds = false;
    Color shadowColor = Color::black();
    double shadowOpacity = 0;
    Size shadowOffset{0, -3};
    double shadowRadius = 3;
};

class View : public Responder, public std::enable_shared_from_this<View> {
public:
    View() = default;
    explicit View(const Rect& frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry.
    Rect frame() const;
    virtual void setFrame(const Rect& frame);
    Rect bounds() const { return bounds_; }
    virtual void setBounds(const Rect& bounds);
    Point center() const { return center_; }
    void setCenter(Point c) { center_ = c; }
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& t) { transform_ = t; }

    // Tree.
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    std::shared_ptr<View> superview() const;
    View* superviewPtr() const { return superview_; }  // also valid while the parent is being built
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    bool isDescendantOf(const View* view) const;
    // The window at the root of the tree, if any.
    Window* window() const;
    std::shared_ptr<View> viewWithTag(long tag);  // this view or a descendant, depth first

    // Hooks of tree changes.
    virtual void willMoveToSuperview(View* newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void willRemoveSubview(View* subview) {}
    virtual void didAddSubview(View* subview) {}

    // Appearance and behaviour.
    long tag = 0;
    bool hidden = false;
    double alpha = 1;
    bool userInteractionEnabled = true;
    bool clipsToBounds = false;
    bool multipleTouchEnabled = false;
    bool exclusiveTouch = false;
    Color backgroundColor = Color::clear();
    Color tintColor = Color::systemBlue();
    ContentMode contentMode = ContentMode::ScaleToFill;
    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;
    // Visible on screen: attached to a window, neither it nor an ancestor hidden or transparent.
    bool isVisibleOnScreen() const;

    // Layout.
    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();  // lays out this view (if marked) and then its subtree
    virtual void layoutSubviews() {}
    virtual Size sizeThatFits(Size size) const { return bounds_.size; }
    void sizeToFit();
    virtual void setNeedsDisplay() {}
    // Draws the view's own content in its bounds coordinates (the renderer draws the
    // background, corner radius and border, then this, then the subviews). Reads only.
    virtual void draw(DrawContext& ctx) const {}

    // Coordinates.
    Point convertPointTo(Point p, const View* to) const;    // to == nullptr: window coordinates
    Point convertPointFrom(Point p, const View* from) const;
    Rect convertRectTo(const Rect& r, const View* to) const;
    Rect convertRectFrom(const Rect& r, const View* from) const;

    // Hit testing (point in this view's coordinates).
    virtual std::shared_ptr<View> hitTest(Point p);
    virtual bool pointInside(Point p) const;

    // Resigns the first responder if it is this view or inside it.
    bool endEditing(bool force);

    // Gesture recognisers attached to this view.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g);
    void removeGestureRecognizer(const GestureRecognizer* g);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // The view controller whose root view this is (set by the controller).
    void setViewController(Responder* controller) { controller_ = controller; }
    Responder* viewController() const { return controller_; }
    // Called before (willLayout true) and after the layout pass of a view that has a
    // controller; the view controllers install it to send viewWill/DidLayoutSubviews.
    using ControllerLayoutHook = void (*)(Responder* controller, bool willLayout);
    static void setControllerLayoutHook(ControllerLayoutHook hook);
    Responder* nextResponder() const override;

    // Description for tests and the shell: the kind of view and what it shows.
    virtual std::string typeName() const { return "View"; }
    virtual std::string displayText() const { return {}; }
    virtual std::string placeholderText() const { return {}; }

    std::shared_ptr<View> self() { return shared_from_this(); }

protected:
    void didChangeSize() { setNeedsLayout(); }

private:
    Point pointToSuperview(Point p) const;
    Point pointFromSuperview(Point p) const;
    void notifyMovedToWindow();

    Point center_{0, 0};
    Rect bounds_{0, 0, 0, 0};
    AffineTransform transform_;
    std::vector<std::shared_ptr<View>> subviews_;
    View* superview_ = nullptr;  // cleared by the parent when it lets go of this view
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    Responder* controller_ = nullptr;
    Layer layer_;
    bool needsLayout_ = true;
};

}  // namespace pf
