#pragma once
// The traveller and contact pickers (common_info) as the member uses them, once a booking form
// has opened one by route and its list has come: the rows are tapped by the names they show,
// then "完成", and the picker hands the choice back to the form through the route.
//
//   ASSERT_TRUE(d.tap("选择乘机人")); d.pump(1);          // the flight order form opens the picker
//   ASSERT_TRUE(harness::pickTravellers(d, {"张一", "张三"}));
//   ...                                                 // the contact picker, opened the same way
//   ASSERT_TRUE(harness::pickContact(d, "王芳"));
//
// A tap flips a traveller's tick (name a traveller the booking already holds only to untick it)
// and moves the contact tick to the tapped contact. When "完成" is refused (an alert), the alert
// stays up for the test to read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_info/ContactViewController.h"
#include "common_info/TravellerViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/ui/View.h"

namespace harness {

namespace pickers {

// The row's label showing `name`: the name itself, or a child's name with its picture after it.
inline std::shared_ptr<pf::View> rowShowing(pf::ScreenDriver& d, const std::string& name) {
    if (auto exact = d.find(name)) return exact;
    return d.findContaining(name + "  ");
}

inline ::testing::AssertionResult tickAndFinish(pf::ScreenDriver& d, const std::vector<std::string>& names,
                                                const std::string& done) {
    for (const auto& name : names) {
        auto row = rowShowing(d, name);
        if (!row) return ::testing::AssertionFailure() << "no row shows " << name << "\n" << d.describe();
        if (!d.tapView(row)) return ::testing::AssertionFailure() << name << ": " << d.lastError();
        d.pump(0.1);
    }
    if (!d.tap(done)) return ::testing::AssertionFailure() << done << ": " << d.lastError() << "\n" << d.describe();
    d.pump(0.5);  // the picker pops (0.35 s) and the form shows the choice
    return ::testing::AssertionSuccess();
}

}  // namespace pickers

// The traveller picker ("常用旅客" / "常用入住人"): ticks the travellers of these names, "完成".
inline ::testing::AssertionResult pickTravellers(pf::ScreenDriver& d, const std::vector<std::string>& names) {
    return pickers::tickAndFinish(d, names, TravellerViewController::kDoneTitle);
}

// The contact picker ("联系人"): ticks the contact of this name, "完成".
inline ::testing::AssertionResult pickContact(pf::ScreenDriver& d, const std::string& name) {
    return pickers::tickAndFinish(d, {name}, ContactViewController::kDoneTitle);
}

}  // namespace harness
