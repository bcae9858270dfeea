#pragma once
// The screen fixture of the harness with what the account screens' tests read on them: fields by
// their placeholders, buttons by their titles (also while another step hides them), the step tab
// selected, and the notices with their icons.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/ScreenFixture.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/Notices.h"

namespace account_test {

class AccountScreenTest : public harness::ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    // The field shown with `placeholder` (nullptr when none is visible) and its text.
    std::shared_ptr<pf::TextField> field(const std::string& placeholder) const {
        return d.findAs<pf::TextField>(placeholder);
    }
    std::string fieldText(const std::string& placeholder) const {
        auto f = field(placeholder);
        return f ? f->text() : "(no field)";
    }
    // Puts `text` into the field found by its placeholder after emptying it, as a person does.
    void retype(const std::string& placeholder, const std::string& text) {
        ASSERT_TRUE(d.clear(placeholder)) << d.lastError();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(placeholder, text)) << d.lastError();
        }
    }

    // The button showing `title` (nullptr when none is visible), and whether it takes a tap.
    std::shared_ptr<pf::Button> button(const std::string& title) const { return d.findAs<pf::Button>(title); }
    static bool enabled(const std::shared_ptr<pf::Button>& b) { return b && b->isEnabled(); }
    bool enabled(const std::string& title) const { return enabled(button(title)); }
    static std::string titleOf(const std::shared_ptr<pf::Button>& b) { return b ? b->currentTitle() : "(no button)"; }
    // The first view of type T under `view` (itself included) that `matches`, shown or not (a step
    // hides it, the screen has left the stack, the keypad has gone).
    template <class T>
    static std::shared_ptr<T> firstIn(const std::shared_ptr<pf::View>& view, const std::function<bool(const T&)>& matches) {
        if (auto t = std::dynamic_pointer_cast<T>(view); t && matches(*t)) return t;
        for (const auto& sub : view->subviews()) {
            if (auto t = firstIn<T>(sub, matches)) return t;
        }
        return nullptr;
    }
    // The first button under `view` whose title `matches`.
    static std::shared_ptr<pf::Button> buttonIn(const std::shared_ptr<pf::View>& view,
                                                const std::function<bool(const std::string&)>& matches) {
        return firstIn<pf::Button>(view, [&](const pf::Button& b) { return matches(b.currentTitle()); });
    }
    // The step whose tab shows selected: 1 for the first of `tabs` (0 when none does).
    int selectedTab(std::initializer_list<const char*> tabs) const {
        int index = 0;
        for (const char* tab : tabs) {
            ++index;
            auto b = button(tab);
            if (b && b->isSelected()) return index;
        }
        return 0;
    }

    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto& v : d.findAll(text)) {
            for (auto p = v; p; p = p->superview()) {
                if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(p)) {
                    return harness::overlayIcon(d, overlay);
                }
            }
        }
        return "";
    }
    bool seesError(const std::string& text) const { return noticeIcon(text) == ProgressOverlayPCM::kErrorIcon; }
    bool seesSuccess(const std::string& text) const { return noticeIcon(text) == ProgressOverlayPCM::kSuccessIcon; }
};

}  // namespace account_test
