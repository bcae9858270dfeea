#pragma once
// Internal to the alerts: what AlertView and ActionSheet do alike. Neither is shown over the same
// one on screen: one asked for while the same one shows waits on it and is answered with it. Both
// keep themselves alive while shown (or waiting), run a button tap as clickedButtonAtIndex
// (delegate, then the block) followed by the dismissal, and report didDismiss after it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Timer.h"

namespace pf {

// The alert of the same kind, title, message and button titles as `alert` that is on screen now,
// or nullptr: an alert or sheet asked for while the same one shows is not shown over it; it waits
// on it and is answered with it.
inline std::shared_ptr<ShownAlert> sameAlertShowing(const ShownAlert& alert) {
    for (auto& shown : ShownAlert::visible()) {
        if (shown.get() != &alert && shown->alertKind() == alert.alertKind() &&
            shown->alertTitle() == alert.alertTitle() && shown->alertMessage() == alert.alertMessage() &&
            shown->buttonTitles() == alert.buttonTitles()) {
            return shown;
        }
    }
    return nullptr;
}

// The shown alerts of one kind (AlertView, ActionSheet), oldest first, kept alive here until
// they are dismissed. Emptied by resetAll().
template <class T>
std::vector<std::shared_ptr<T>>& keptShown() {
    static auto* v = [] {
        auto* list = new std::vector<std::shared_ptr<T>>();
        registerReset([list] {
            auto drop = std::move(*list);
            list->clear();
        });
        return list;
    }();
    return *v;
}

// The first half of a tap on button `index`: the delegate's clickedButtonAtIndex, then onClick.
template <class T>
void sendAlertClick(T& alert, long index) {
    auto keep = alert.shared_from_this();
    if (auto d = alert.delegate.lock()) d->clickedButtonAtIndex(alert, index);
    if (auto fn = alert.onClick) fn(alert, index);
}

// Adds `alert` (once) to `waiting`, the alerts answered with the same one on screen.
template <class T>
void waitOnShown(std::vector<std::shared_ptr<T>>& waiting, T& alert) {
    auto self = alert.shared_from_this();
    if (std::find(waiting.begin(), waiting.end(), self) == waiting.end()) waiting.push_back(self);
}

// A tap on the first button with this title; false when there is none or nothing is shown.
template <class T>
bool clickAlertButtonTitled(T& alert, const std::string& title) {
    for (long i = 0; i < alert.numberOfButtons(); ++i) {
        if (alert.buttonTitleAtIndex(i) != title) continue;
        if (!alert.isVisible()) return false;
        alert.pressButtonAtIndex(i);
        return true;
    }
    return false;
}

// After the window has gone: the delegate's didDismissWithButtonIndex then onDismiss, once the
// dismissal is over (T::kDismissDuration of clock time, or the end of the turn when not animated).
template <class T>
void finishAlertDismissal(const std::shared_ptr<T>& alert, long index, bool animated) {
    Timer::scheduled(
        animated ? T::kDismissDuration : 0, false,
        [alert, index](Timer&) {
            if (auto d = alert->delegate.lock()) d->didDismissWithButtonIndex(*alert, index);
            if (auto fn = alert->onDismiss) fn(*alert, index);
        },
        RunLoopMode::Common);
}

// The alerts that waited on one that has just gone, answered as it was: each hears the tap on the
// same button (when it was tapped, not dismissed), then its own willDismiss and, as the shown one,
// didDismiss once the dismissal is over.
template <class T>
void answerWaiting(const std::vector<std::shared_ptr<T>>& waiting, long index, bool tapped, bool animated) {
    for (const auto& alert : waiting) {
        if (tapped) sendAlertClick(*alert, index);
        if (auto d = alert->delegate.lock()) d->willDismissWithButtonIndex(*alert, index);
        finishAlertDismissal(alert, index, animated);
    }
}

}  // namespace pf
