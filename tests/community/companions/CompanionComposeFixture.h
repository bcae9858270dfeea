#pragma once
// The companion post composer against the fake service: the community tab bar with the companions
// square under the composer, an album of twelve photos, the city picker and the calendar by
// route, and helpers to fill, publish and read the form.
#include <memory>
#include <string>
#include <vector>

#include "../CommunityFixture.h"
#include "community/CommunityTabTop.h"
#include "base/KTBTabBarController.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "community/companions/InitiateMateViewController.h"
#include "flight/FlightRoutes.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/Calendar.h"
#include "platform/lists/PickerView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/vendor/Analytics.h"

namespace communitytest {

inline constexpr const char* kCurTime = "snsindex/getCurTime";
inline constexpr const char* kMateUpload = "tripmate/uploadPictures";
inline constexpr const char* kCreateMate = "tripmate/createMate";

inline double shanghaiAt(int year, int month, int day, int hour = 0, int minute = 0) {
    pf::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    return pf::Calendar("Asia/Shanghai").dateFromComponents(c);
}

class CompanionComposeTest : public CommunityTest {
protected:
    CompanionComposeTest() = default;
    explicit CompanionComposeTest(const pf::ScreenDriver::Options& driver) : CommunityTest(driver) {}

    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComPartnerViewController> square = std::make_shared<ZQComPartnerViewController>();

    void SetUp() override {
        CommunityTest::SetUp();
        FlightRoutes::registerRoutes();
        std::vector<pf::LibraryPhoto> album;
        for (int i = 0; i < 12; ++i) {
            album.push_back({pf::PhotoLibrary::plainPicture(40, 30, static_cast<unsigned char>(20 * i), 90, 120),
                             "assets-library://album?id=" + std::to_string(i)});
        }
        pf::PhotoLibrary::shared().setSavedPhotos(album);
        harness::logIn("M1");
        defaults().setString("currentCity", "北京");
        square->weakLastVC = tabs;
        tabs->setViewControllers({square});
        // What the square asks for when it loads, whatever it shows.
        service.reply("tripmate/searchMate", reply("1000", json(R"({"root":[],"totalPages":0,"totalCount":0})")));
        service.reply("common/ad", reply("1000", Value::makeArray()));
    }

    // The square (shown once), then a new composer from its publish button; the reference time's
    // reply as scripted (nil: the request fails).
    void open(const Value& curTime = reply("1000", Value("2026-01-15 10:20:00"))) {
        if (curTime.isNil()) {
            service.drop(kCurTime);
        } else {
            service.reply(kCurTime, curTime);
        }
        if (!shown_) {
            push(tabs, 1);
            shown_ = true;
        }
        ASSERT_TRUE(d.tap(CommunityTabTop::kPublishImage)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(topAs<InitiateMateViewController>());
    }
    bool shown_ = false;

    // Brings a row of the form into view (the form scrolls).
    bool inReach(const std::string& text) const {
        auto v = d.find(text);
        if (!v || d.coverOf(v)) return false;
        const pf::Rect r = v->convertRectTo(v->bounds(), nullptr);
        return r.y() >= 64 && r.maxY() <= d.window()->bounds().height();
    }
    void showRow(const std::string& text) {
        for (int i = 0; i < 12 && !inReach(text); ++i) d.dragList(0, -120, "mateForm");
        for (int i = 0; i < 12 && !inReach(text); ++i) d.dragList(0, 120, "mateForm");
    }
    bool tapInForm(const std::string& text) {
        showRow(text);
        bool ok = d.tap(text);
        if (!ok) ADD_FAILURE() << d.lastError();
        d.pump(0.1);
        return ok;
    }
    bool typeInForm(const std::string& field, const std::string& text) {
        showRow(field);
        bool ok = d.typeInto(field, text);
        d.pump(0.1);
        return ok;
    }
    std::string fieldText(const std::string& id) {
        showRow(id);
        if (auto f = d.findAs<pf::TextField>(id)) return f->text();
        if (auto v = d.findAs<pf::TextView>(id)) return v->text();
        return "(none)";
    }

    // Everything a valid form needs (the city comes from the saved current city).
    void fillValid() {
        ASSERT_TRUE(tapInForm("爬山"));
        clearAmount();
        ASSERT_TRUE(typeInForm("mateAmount", "3")) << d.lastError();
        ASSERT_TRUE(typeInForm("tripExplain", "周末香山")) << d.lastError();
        ASSERT_TRUE(tapInForm("线下AA"));
    }
    // Clears the head count's starting "1" before typing.
    void clearAmount() {
        showRow("mateAmount");
        ASSERT_TRUE(d.clear("mateAmount")) << d.lastError();
    }

    void publish() {
        ASSERT_TRUE(d.tap("submitMate")) << d.lastError();
        d.pump(0.1);
    }
    // The alert in front: its message, after pressing its "确定" ("" when none).
    std::string takeAlert() {
        auto a = alert();
        if (!a) return "";
        const std::string text = a->alertTitle() + "/" + a->alertMessage();
        d.pressAlertButton("确定");
        d.pump(0.5);
        return text;
    }

    static Value uploaded(const std::vector<std::string>& addresses) {
        Value data = Value::makeArray();
        for (const auto& a : addresses) data.push(a);
        return reply("1000", data);
    }
    // Picks `count` album pictures through the add cell.
    void pick(int count) {
        ASSERT_TRUE(tapInForm("添加照片")) << d.describe();
        ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
        d.pump(1);
        for (int i = 1; i <= count; ++i) ASSERT_TRUE(d.tap("photo" + std::to_string(i))) << i;
        ASSERT_TRUE(d.tap("完成"));
        d.pump(1);
    }

    // The time panel opened from the time label (its picker), or nullptr.
    std::shared_ptr<pf::PickerView> openTimePanel() {
        showRow("mateTime");
        if (!d.tap("mateTime")) return nullptr;
        d.pump(1);
        return d.findAs<pf::PickerView>("mateTimePicker");
    }
    // Opens the time panel, reads the hours or the minutes offered and closes it with "确认".
    std::vector<std::string> offered(long component) {
        std::vector<std::string> rows;
        auto picker = openTimePanel();
        for (long r = 0; picker && r < picker->numberOfRowsInComponent(component); ++r) {
            rows.push_back(picker->titleForRow(r, component));
        }
        d.tap("确认");
        d.pump(1);
        return rows;
    }
    // The text of a label of the form.
    std::string shown(const std::string& id) {
        showRow(id);
        auto v = d.findAs<pf::Label>(id);
        return v ? v->text() : "(none)";
    }

    // A day of the calendar on screen.
    bool tapDay(double day) {
        for (const auto& v : d.visibleViews()) {
            auto cell = std::dynamic_pointer_cast<VXCalendarViewDayCell>(v);
            if (!cell || cell->date != day || !cell->isEnabled()) continue;
            const bool ok = d.tapView(cell);
            d.pump(1);
            return ok;
        }
        ADD_FAILURE() << "no day cell on screen for " << day;
        return false;
    }
};

}  // namespace communitytest
