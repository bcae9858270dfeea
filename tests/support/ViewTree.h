#pragma once
// A view of a given class inside a screen or a row: the list a screen shows, the strip a row
// scrolls, found in the view tree as the driver walks it, without a screen having to hand it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace harness {

// The first view of class T in the tree of `root` (root included), depth first; nullptr when none.
template <class T>
std::shared_ptr<T> firstOf(const std::shared_ptr<pf::View>& root) {
    if (!root) return nullptr;
    if (auto t = std::dynamic_pointer_cast<T>(root)) return t;
    for (const auto& sub : root->subviews()) {
        if (auto t = firstOf<T>(sub)) return t;
    }
    return nullptr;
}

// Whether a finder found `view`; when not, the test fails naming `what`. For a helper that returns
// a value and so cannot ASSERT: it returns early when this is false.
template <class P>
bool found(const P& view, const std::string& what) {
    if (view) return true;
    ADD_FAILURE() << "not on screen: " << what;
    return false;
}

}  // namespace harness
