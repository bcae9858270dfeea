#pragma once
// What a member does between two turns of the main loop, right after the turn that brought what
// the member waited for (a reply's handler, say): whatever that turn left for a later one (a
// background task's result, work posted to the main loop) has not run yet.
#include <functional>
#include <memory>
#include <string>

#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace harness {

// Runs `action` once, after the first turn of the main loop at whose end `when()` holds; only
// while this object lives.
class AfterTurn {
public:
    AfterTurn(std::function<bool()> when, std::function<void()> action)
        : state_(std::make_shared<State>(State{std::move(when), std::move(action)})) {
        pf::RunLoop::main().addTurnObserver([weak = std::weak_ptr<State>(state_)] {
            auto state = weak.lock();
            if (!state || state->done || !state->when()) return;
            state->done = true;
            state->action();
        });
    }
    bool done() const { return state_->done; }

private:
    struct State {
        std::function<bool()> when;
        std::function<void()> action;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

// A quick tap on the view showing `text`: the touch goes down and comes up at its centre with no
// turn of the main loop between or after (ScreenDriver::tap lets the loop run). False when no
// visible view shows the text or something covers it.
inline bool quickTap(pf::ScreenDriver& d, const std::string& text) {
    pf::Window::layoutAll();
    auto view = d.find(text);
    if (!view || d.coverOf(view) || !view->window()) return false;
    const pf::Rect r = view->convertRectTo(view->bounds(), nullptr);
    auto touch = std::make_shared<pf::Touch>();
    touch->windowLocation = touch->previousWindowLocation = {r.midX(), r.midY()};
    auto window = std::static_pointer_cast<pf::Window>(view->window()->shared_from_this());
    touch->window = window;
    touch->timestamp = pf::Clock::now();
    window->sendTouch(touch);
    touch->phase = pf::TouchPhase::Ended;
    window->sendTouch(touch);
    return true;
}

}  // namespace harness
