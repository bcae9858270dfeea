#pragma once
// Internal to the lists: the machinery TableView and CollectionView share. Reuse pools of
// views by identifier, the tracking of a touch that taps an element, carrying what is shown
// and selected through an update, and small lookups over the maps of what is shown.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lists/IndexPath.h"
#include "platform/lists/ListUpdate.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Touch.h"

namespace pf {

class View;

// Views waiting to be handed out again, by identifier, and the factories that make new ones.
template <class V>
class ReusePool {
public:
    using Factory = std::function<std::shared_ptr<V>()>;

    void registerFactory(const std::string& key, Factory factory) { factories_[key] = std::move(factory); }
    void enqueue(const std::string& key, std::shared_ptr<V> view) { queues_[key].push_back(std::move(view)); }

    // The last view queued under `key` after its prepareForReuse, else a new one from the
    // factory passed to `created`, else nullptr.
    template <class Created>
    std::shared_ptr<V> dequeue(const std::string& key, Created&& created) {
        if (auto q = queues_.find(key); q != queues_.end() && !q->second.empty()) {
            auto view = q->second.back();
            q->second.pop_back();
            view->prepareForReuse();
            return view;
        }
        auto f = factories_.find(key);
        if (f == factories_.end() || !f->second) return nullptr;
        auto view = f->second();
        if (view) created(*view);
        return view;
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<V>>> queues_;
    std::map<std::string, Factory> factories_;
};

// A touch that starts on an element of a list (and is the only touch) is the list's: it taps
// the element when it ends on the one it started on without having moved more than
// kAllowableMovement points. Other touches go on to the view's own handling.
class ListTapTracker {
public:
    using Touches = std::vector<std::shared_ptr<Touch>>;
    using HitTest = std::function<std::optional<IndexPath>(Point)>;
    using Tap = std::function<void(const IndexPath&)>;
    static constexpr double kAllowableMovement = 10;

    // `hit` finds the element at a point of `list`; `tap` taps one. Both run only from the
    // touch methods, while the list is alive.
    ListTapTracker(const View* list, HitTest hit, Tap tap)
        : list_(list), hit_(std::move(hit)), tap_(std::move(tap)) {}

    // Each returns false when the touches are not the tracker's.
    bool began(const Touches& touches);
    bool moved(const Touches& touches);
    bool ended(const Touches& touches);
    bool cancelled() { return std::exchange(touched_, std::nullopt).has_value(); }

private:
    const View* list_;
    HitTest hit_;
    Tap tap_;
    std::optional<IndexPath> touched_;
    Point start_;
};

// Takes the entries whose key `keep` rejects out of `shown`, then hands each to `drop`
// (key, value), in key order.
template <class Map, class Keep, class Drop>
void dropShownUnless(Map& shown, Keep&& keep, Drop&& drop) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> gone;
    for (auto& [key, value] : shown) {
        if (!keep(key)) gone.emplace_back(key, value);
    }
    for (auto& [key, value] : gone) {
        shown.erase(key);
        drop(key, value);
    }
}

// After an update: moves the shown views to their elements' new positions; those whose element
// was deleted or reloaded go to `drop` (old position, view), in order.
template <class Map, class Drop>
void remapShown(Map& shown, const ListUpdateMapping& mapping, Drop&& drop) {
    auto old = std::move(shown);
    shown.clear();
    for (auto& [p, view] : old) {
        if (auto np = mapping.map(p)) {
            shown[*np] = view;
        } else {
            drop(p, view);
        }
    }
}

// The new positions of the selected elements that survive an update.
inline std::set<IndexPath> remapSelection(const std::set<IndexPath>& selection, const ListUpdateMapping& mapping) {
    std::set<IndexPath> out;
    for (const auto& p : selection) {
        if (auto np = mapping.map(p)) out.insert(*np);
    }
    return out;
}

template <class Map>
std::vector<typename Map::key_type> shownKeys(const Map& shown) {
    std::vector<typename Map::key_type> out;
    for (auto& [key, value] : shown) out.push_back(key);
    return out;
}

template <class Map>
std::vector<typename Map::mapped_type> shownValues(const Map& shown) {
    std::vector<typename Map::mapped_type> out;
    for (auto& [key, value] : shown) out.push_back(value);
    return out;
}

// The value shown under `key`, or an empty pointer.
template <class Map, class Key>
typename Map::mapped_type shownAt(const Map& shown, const Key& key) {
    auto it = shown.find(key);
    return it == shown.end() ? nullptr : it->second;
}

// Where `view` is shown, or nullopt.
template <class Map, class V>
std::optional<typename Map::key_type> keyOfShown(const Map& shown, const V* view) {
    for (auto& [key, value] : shown) {
        if (value.get() == view) return key;
    }
    return std::nullopt;
}

}  // namespace pf
