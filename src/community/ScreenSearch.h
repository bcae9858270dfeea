#pragma once
// Finding a tab of the community tab bar from a screen above it: the first screen of a type in a
// screen and its children, depth first.
#include <memory>

#include "platform/controllers/ViewController.h"

template <class T>
std::shared_ptr<T> findScreenOfType(const std::shared_ptr<pf::ViewController>& vc) {
    if (auto found = std::dynamic_pointer_cast<T>(vc)) return found;
    for (const auto& child : vc->childViewControllers()) {
        if (auto found = findScreenOfType<T>(child)) return found;
    }
    return nullptr;
}
