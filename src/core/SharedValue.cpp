#include "core/SharedValue.h"

#include <atomic>

SharedValue::SharedValue(pf::Value value) {
    root_ = std::make_shared<pf::Value>(std::move(value));
    node_ = root_.get();
}

SharedValue SharedValue::member(std::string_view key) const {
    if (!node_ || !node_->isDict()) return {};
    const auto& entries = node_->dict();
    auto entry = entries.find(std::string(key));
    return entry == entries.end() ? SharedValue() : SharedValue(root_, &entry->second);
}

pf::Value* SharedValue::exclusive() {
    if (!node_ || root_.use_count() != 1) return nullptr;
    // Whoever held the tree before has let it go; what it read comes before what is changed here.
    std::atomic_thread_fence(std::memory_order_acquire);
    return const_cast<pf::Value*>(node_);
}
