#pragma once
// sharedSelf / weakSelf: an object's own shared pointer, typed as the object's class. Views and
// screens are shared objects whose shared_from_this() is typed as their platform base; a method
// that hands itself to a target, a delegate or a callback uses these instead of casting.
//
//     auto self = sharedSelf(this);             // std::shared_ptr<LoginView>
//     button->addTarget(self, &LoginView::tap, ...);
//     std::weak_ptr<LoginView> weak = weakSelf(this);
//
// The object must already be owned by a shared pointer (not from a constructor).
#include <memory>

template <class T>
std::shared_ptr<T> sharedSelf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}

template <class T>
std::weak_ptr<T> weakSelf(T* self) {
    return sharedSelf(self);
}
