#pragma once
// PaneContainer: what a screen may ask of the root menu's five-pane swipe container without
// knowing it: the screen of the pane it shows now (the pane's own screen, not its wrapper).
#include <memory>

namespace pf {
class ViewController;
}

class PaneContainer {
public:
    virtual ~PaneContainer() = default;
    virtual std::shared_ptr<pf::ViewController> currentPaneScreen() const = 0;
};
