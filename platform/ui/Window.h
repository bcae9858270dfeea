#pragma once
// Window: the root of a view tree. The application keeps the list of windows; one is key.
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

class ViewController;

class Window : public View {
public:
    explicit Window(const Rect& frame);
    ~Window() override;

    // Shows the window and makes it the key window (a window that cannot be key is shown only).
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    // Whether the window may take the key: typing and the screen's size go by the key window.
    virtual bool canBecomeKeyWindow() const { return true; }
    double windowLevel = 0;

    // The root view controller: its view fills the window.
    void setRootViewController(const std::shared_ptr<ViewController>& vc);
    std::shared_ptr<ViewController> rootViewController() const { return root_; }

    // Delivers a touch in window coordinates: hit testing, gesture recognisers, then the view.
    void sendTouch(const std::shared_ptr<Touch>& touch);

    // Every window that was made visible and is still alive, back to front.
    static std::vector<std::shared_ptr<Window>> windows();
    static std::shared_ptr<Window> keyWindow();
    // Lays out every window (the run loop does this after each turn).
    static void layoutAll();

    std::string typeName() const override { return "Window"; }

private:
    std::shared_ptr<ViewController> root_;
};

}  // namespace pf
