#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/TimeZone.h"
#include "platform/lists/DatePicker.h"
#include "platform/lists/PickerView.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"

using namespace pf;

namespace {

// Two wheels: a price range and a star rating; stars come as label views.
struct Wheels : PickerViewDataSource, PickerViewDelegate {
    std::vector<std::vector<std::string>> rows{{"any", "0-150", "150-300", "300+"}, {"2", "3", "4", "5"}};
    std::vector<std::string> log;
    long numberOfComponentsInPickerView(PickerView&) override { return long(rows.size()); }
    long numberOfRowsInComponent(PickerView&, long c) override { return long(rows[size_t(c)].size()); }
    std::string titleForRow(PickerView&, long r, long c) override { return rows[size_t(c)][size_t(r)]; }
    std::shared_ptr<View> viewForRow(PickerView&, long r, long c, std::shared_ptr<View>) override {
        if (c == 0) return nullptr;
        auto label = std::make_shared<Label>();
        label->setText(rows[size_t(c)][size_t(r)] + "星");
        return label;
    }
    double widthForComponent(PickerView&, long c) override { return c == 0 ? 200 : 0; }
    void didSelectRow(PickerView&, long r, long c) override { log.push_back(format("select %ld in %ld", r, c)); }
};

class PickerTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        TimeZone::setDeviceZone("Asia/Shanghai");
    }
};

double at(const std::string& text) { return *DateFormatter::parse(text, "yyyy-MM-dd HH:mm:ss"); }

}  // namespace

TEST_F(PickerTest, PickingARowTellsTheDelegateSelectingDoesNot) {
    auto picker = std::make_shared<PickerView>(Rect(0, 0, 320, 216));
    auto wheels = std::make_shared<Wheels>();
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->selectedRowInComponent(1), 0);
    EXPECT_EQ(picker->rowSizeForComponent(0), (Size{200, 32}));
    EXPECT_EQ(picker->rowSizeForComponent(1).width, 160);

    picker->selectRow(2, 0, false);
    EXPECT_TRUE(wheels->log.empty());
    EXPECT_TRUE(picker->pickRow(3, 1));
    EXPECT_EQ(wheels->log, std::vector<std::string>{"select 3 in 1"});
    EXPECT_EQ(picker->displayText(), "150-300 5星");
    EXPECT_EQ(picker->titleForRow(1, 1), "3星");

    EXPECT_FALSE(picker->pickRow(4, 1));
    picker->selectRow(-1, 0, false);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(wheels->log.size(), 1u);

    // After a reload a selection past the end moves to the last row; one within stays.
    wheels->rows[1] = {"3", "4"};
    wheels->rows.push_back({"x"});
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfComponents(), 3);
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    EXPECT_EQ(picker->selectedRowInComponent(1), 1);
    EXPECT_EQ(picker->selectedRowInComponent(2), 0);
    wheels->rows[1].clear();
    picker->reloadComponent(1);
    EXPECT_EQ(picker->selectedRowInComponent(1), -1);
}

// What a picker draws: the texts only.
struct TextsDrawn : DrawContext {
    std::vector<std::string> texts;
    void fillRect(const Rect&, const Color&) override {}
    void strokeRect(const Rect&, const Color&, double) override {}
    void fillRoundedRect(const Rect&, double, const Color&) override {}
    void strokeRoundedRect(const Rect&, double, const Color&, double) override {}
    void fillEllipse(const Rect&, const Color&) override {}
    void strokeEllipse(const Rect&, const Color&, double) override {}
    void drawLine(Point, Point, const Color&, double) override {}
    void fillPolygon(const std::vector<Point>&, const Color&) override {}
    void drawText(const AttributedString& text, const Rect&, const TextStyle&) override { texts.push_back(text.string()); }
    using DrawContext::drawText;
    void drawImage(const Image&, const Rect&, ContentMode) override {}
    void pushClip(const Rect&, double) override {}
    void pushTranslation(double, double) override {}
    void pushTransform(const AffineTransform&) override {}
    void pushAlpha(double) override {}
    void pop() override {}
};

// Each wheel draws its selected row and two neighbours either side, by title, also after the
// rows' texts were read (a row without a view of its own is drawn by its title).
TEST_F(PickerTest, EachWheelDrawsTheRowsAroundItsSelection) {
    auto picker = std::make_shared<PickerView>(Rect(0, 0, 320, 216));
    auto wheels = std::make_shared<Wheels>();
    wheels->rows[0] = {"a", "b", "c", "d", "e", "f"};
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    ASSERT_TRUE(picker->pickRow(3, 0));
    for (long r = 0; r < 6; ++r) picker->titleForRow(r, 0);
    TextsDrawn drawn;
    picker->draw(drawn);
    EXPECT_EQ(drawn.texts, (std::vector<std::string>{"b", "c", "d", "e", "f", "2", "3", "4"}));
}

TEST_F(PickerTest, DatePickerKeepsWithinItsLimitsAndReportsPicks) {
    auto picker = std::make_shared<DatePicker>();
    picker->datePickerMode = DatePickerMode::Date;
    EXPECT_EQ(picker->date(), Clock::now());
    int changes = 0;
    picker->addAction([&](Control&) { ++changes; }, ControlEvents::ValueChanged);

    // Latest date: two years before now; earliest 1890-01-01.
    picker->setMaximumDate(Clock::now() - 63072000);
    picker->setMinimumDate(at("1890-01-01 00:00:00"));
    EXPECT_EQ(picker->date(), Clock::now() - 63072000);  // held to the limit, without an event
    EXPECT_EQ(changes, 0);

    struct Case {
        std::string picked, result;
        int changes;
    } cases[] = {
        {"1990-05-06 08:00:00", "1990-05-06", 1},
        {"1990-05-06 08:00:00", "1990-05-06", 1},  // the same date: no event
        {"1800-01-01 00:00:00", "1890-01-01", 2},
        {"2030-01-01 00:00:00", "2024-01-16", 3},
    };
    for (const auto& c : cases) {
        picker->pickDate(at(c.picked));
        EXPECT_EQ(picker->displayText(), c.result) << c.picked;
        EXPECT_EQ(changes, c.changes) << c.picked;
    }

    // With a time the wheels stop on whole minutes of the interval.
    picker->datePickerMode = DatePickerMode::DateAndTime;
    picker->minuteInterval = 15;
    picker->setMaximumDate(std::nullopt);
    EXPECT_EQ(picker->pickDate(at("2020-03-04 10:44:31")), at("2020-03-04 10:30:00"));
    EXPECT_EQ(picker->displayText(), "2020-03-04 10:30");
}
