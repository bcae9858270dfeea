#pragma once
// The traveller and contact screens against the fake service: the screen fixture of the harness
// with a logged-in member "M100"; the plain screen at the root stands for the booking form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "support/FrontAlert.h"
#include "support/ScreenFixture.h"

namespace commoninfo_test {

using harness::json;

using harness::merged;
using harness::okReply;
using harness::refusedReply;

// The alert or sheet in front: title, message and buttons ("" and none when nothing is shown).
using harness::Front;
using harness::frontAlert;

// A valid 18-digit identity number of someone born on `yyyymmdd` ("20210115"), with the three
// sequence digits `seq` (its last one is the sex digit: odd male, even female).
inline std::string identityNumber(const std::string& yyyymmdd, const std::string& seq = "123") {
    std::string first17 = "110101" + yyyymmdd + seq;
    static const int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (size_t i = 0; i < 17; ++i) sum += (first17[i] - '0') * kWeights[i];
    return first17 + "10X98765432"[sum % 11];
}

class CommonInfoTest : public harness::ScreenTest {
protected:
    CommonInfoTest() = default;
    explicit CommonInfoTest(const pf::ScreenDriver::Options& options) : harness::ScreenTest(options) {}
    static constexpr const char* kMemberId = "M100";

    // The plain screen at the root stands for the booking form.
    std::shared_ptr<BaseViewController>& booking = opener;

    void SetUp() override {
        ScreenTest::SetUp();
        logIn(kMemberId);
    }

    // Puts a whole text into the field found by its placeholder in one change (as a paste), then
    // ends editing.
    bool paste(const std::string& placeholder, const std::string& text) {
        auto field = d.findAs<pf::TextField>(placeholder);
        if (!field) return false;
        bool ok = field->pasteText(text);
        field->resignFirstResponder();
        d.pump(0);
        return ok;
    }
    // The front-most list on screen (nullptr when none shows) and its rows in a section.
    std::shared_ptr<pf::TableView> list() const {
        for (const auto& v : d.visibleViews()) {
            if (auto table = std::dynamic_pointer_cast<pf::TableView>(v)) return table;
        }
        return nullptr;
    }
    long rowCount(long section = 0) const {
        auto table = list();
        return table ? table->numberOfRowsInSection(section) : -1;
    }
    // The cell of a row of the front list while it shows (nullptr otherwise).
    std::shared_ptr<pf::TableViewCell> rowCell(long row, long section = 0) const {
        auto table = list();
        return table ? table->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section)) : nullptr;
    }
    // The texts row `row` of `section` shows, its labels in order joined by " " ("" when the row
    // does not show).
    std::string rowText(long row, long section = 0) const {
        auto cell = rowCell(row, section);
        std::string out;
        std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (v->hidden) return;
            if (auto label = std::dynamic_pointer_cast<pf::Label>(v); label && !label->text().empty()) {
                out += (out.empty() ? "" : " ") + label->text();
            }
            for (const auto& sub : v->subviews()) walk(sub);
        };
        if (cell) walk(cell);
        return out;
    }
    // For each row of section 0 of the front list, top to bottom, whether it shows `picture` (the
    // tick of a picker).
    std::vector<bool> rowsShowing(const std::string& picture) {
        std::vector<bool> out;
        for (long r = 0; r < rowCount(); ++r) {
            auto cell = rowCell(r);
            out.push_back(cell && d.within(std::shared_ptr<pf::View>(cell)).sees(picture));
        }
        return out;
    }
    // Taps the picture `picture` shown in row `row` of section 0 (the arrow that opens a record).
    void tapInRow(long row, const std::string& picture) {
        auto cell = rowCell(row);
        ASSERT_TRUE(cell) << "row " << row << " does not show\n" << d.describe();
        ASSERT_TRUE(d.within(std::shared_ptr<pf::View>(cell)).tap(picture)) << d.lastError();
        d.pump(1);
    }

    // The text of the field found by its placeholder.
    std::string fieldText(const std::string& placeholder) const {
        auto field = d.findAs<pf::TextField>(placeholder);
        return field ? field->text() : "(no field)";
    }
    // Types into the field found by its placeholder and ends editing.
    bool typeIn(const std::string& placeholder, const std::string& text) {
        bool ok = d.typeInto(placeholder, text);
        if (!ok) ADD_FAILURE() << d.lastError() << "\n" << d.describe();
        if (auto w = pf::Window::keyWindow()) w->endEditing(true);
        d.pump(0);
        return ok;
    }
};

}  // namespace commoninfo_test
