#pragma once
// The community's composers hear the keyboard from their first appearance on: each calls this
// from viewWillAppear, and later calls do nothing while `observing` stays set (a screen that
// stops listening clears it).
#include "core/SharedSelf.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"

template <class Screen>
void observeKeyboardOnce(Screen* screen, bool& observing, void (Screen::*willShow)(const pf::Notification&),
                         void (Screen::*willHide)(const pf::Notification&)) {
    if (observing) return;
    observing = true;
    auto self = sharedSelf(screen);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, willShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, willHide);
}
