#include "platform/ui/Responder.h"

#include "platform/foundation/Reset.h"

namespace pf {
namespace {
Responder* gFirst = nullptr;
[[maybe_unused]] const bool registered = [] {
    registerReset([] { gFirst = nullptr; });
    return true;
}();
}  // namespace

Responder* Responder::currentFirstResponder() { return gFirst; }

bool Responder::isFirstResponder() const { return gFirst == this; }

bool Responder::becomeFirstResponder() {
    if (gFirst == this) return true;
    if (!canBecomeFirstResponder()) return false;
    if (gFirst && !gFirst->resignFirstResponder()) return false;
    gFirst = this;
    didBecomeFirstResponder();
    return true;
}

bool Responder::resignFirstResponder() {
    if (gFirst != this) return true;
    gFirst = nullptr;
    didResignFirstResponder();
    return true;
}

void Responder::touchesBegan(const std::vector<std::shared_ptr<Touch>>& t) {
    if (auto n = nextResponder()) n->touchesBegan(t);
}
void Responder::touchesMoved(const std::vector<std::shared_ptr<Touch>>& t) {
    if (auto n = nextResponder()) n->touchesMoved(t);
}
void Responder::touchesEnded(const std::vector<std::shared_ptr<Touch>>& t) {
    if (auto n = nextResponder()) n->touchesEnded(t);
}
void Responder::touchesCancelled(const std::vector<std::shared_ptr<Touch>>& t) {
    if (auto n = nextResponder()) n->touchesCancelled(t);
}

}  // namespace pf
