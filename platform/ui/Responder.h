#pragma once
// Responder: anything that can take touches and keyboard focus (views and view controllers).
#include <memory>
#include <vector>

namespace pf {

struct Touch;
class Window;

class Responder {
public:
    virtual ~Responder() = default;
    virtual Responder* nextResponder() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;

    // Touch delivery; the default passes touches up the responder chain.
    virtual void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches);
    virtual void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches);
    virtual void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches);
    virtual void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches);

    // The process-wide first responder (there is one keyboard).
    static Responder* currentFirstResponder();

protected:
    // Called on the new and old first responder; text inputs show or hide the keyboard here.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
};

}  // namespace pf
