#pragma once
// The question details against the fake service: answers and comments of replies, and a
// navigation stack holding a detail screen.
#include "../CommunityFixture.h"

#include "community/questions/QuestionDetailScreen.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"

namespace communitytest {

inline constexpr const char* kQuestionById = "qa/getQuestionsById";
inline constexpr const char* kAnswersList = "aw/answersList";

// One answer of an "aw/answersList" reply; `fields` adds to or replaces the defaults.
inline Value answer(const std::string& id, const Value& fields = Value::makeDict()) {
    Value a = Value::makeDict({{"answerId", id},
                               {"questionId", "q1"},
                               {"answerContent", "回答" + id},
                               {"answerDate", "2026-01-15 09:30:00"},
                               {"userName", "答者" + id},
                               {"memberId", "A" + id},
                               {"upvoteNums", "0"},
                               {"upvoteState", "0"},
                               {"answerNums", "7"}});
    for (const auto& [key, value] : fields.dict()) a.set(key, value);
    return a;
}

inline std::vector<Value> answersNamed(int count, const std::string& prefix = "a") {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(answer(prefix + std::to_string(i)));
    return out;
}

class AnswersTest : public CommunityTest {
protected:
    AnswersTest() = default;
    explicit AnswersTest(const pf::ScreenDriver::Options& driver) : CommunityTest(driver) {}

    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(QuestionDetailScreen::kListId); }
    std::shared_ptr<pf::ActionSheet> sheet() const {
        auto sheets = pf::ActionSheet::visibleSheets();
        return sheets.empty() ? nullptr : sheets.back();
    }
    std::vector<std::string> sheetTitles() const { return sheet() ? sheet()->buttonTitles() : std::vector<std::string>{}; }
    // Taps the answer row showing `text` (outside its text, which takes its own taps).
    bool tapRow(const std::string& text) {
        auto label = d.find(text);
        if (!label) return false;
        for (auto v = label; v; v = v->superview()) {
            if (auto cell = std::dynamic_pointer_cast<pf::TableViewCell>(v)) {
                const pf::Rect f = cell->convertRectTo(cell->bounds(), nullptr);
                return d.tapAt({f.maxX() - 5, f.minY() + 3});
            }
        }
        return false;
    }
    // The rows' best-answer buttons that show, top to bottom, by the answer text of their row.
    std::vector<std::string> rowsWithBestButton() const {
        std::vector<std::string> out;
        if (!harness::found(table(), "the answers' list")) return out;
        for (const auto& cell : table()->visibleCells()) {
            for (const auto& v : cell->contentView()->subviews()) {
                if (v->accessibilityIdentifier == "bestAnswerButton" && !v->hidden) {
                    for (const auto& l : cell->contentView()->subviews()) {
                        // The answer text is the label that takes taps.
                        if (std::dynamic_pointer_cast<pf::Label>(l) && l->userInteractionEnabled) out.push_back(l->displayText());
                    }
                }
            }
        }
        return out;
    }
    bool tapBestButtonOf(const std::string& answerText) {
        for (auto v = d.find(answerText); v; v = v->superview()) {
            if (auto cell = std::dynamic_pointer_cast<pf::TableViewCell>(v)) {
                for (const auto& b : cell->contentView()->subviews()) {
                    if (b->accessibilityIdentifier == "bestAnswerButton") return d.tapView(b);
                }
            }
        }
        return false;
    }
    // Opens the row menu of the row showing `text` and chooses `entry`; the choice then settles.
    bool chooseFromRowMenu(const std::string& text, const std::string& entry, double settle = 1) {
        if (!tapRow(text) || !d.pressAlertButton(entry)) return false;
        d.pump(settle);
        return true;
    }
    // A row menu case: the row, whether the member holds the administrator flag, the entries.
    struct MenuCase {
        const char* row;
        bool admin;
        std::vector<std::string> titles;
    };
    // Opens each case's row menu as `memberId` and checks its entries, then cancels it.
    void expectRowMenus(const std::string& memberId, const std::vector<MenuCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.row) + (c.admin ? " admin" : ""));
            setAdministrator(memberId, c.admin);
            ASSERT_TRUE(tapRow(c.row)) << d.lastError();
            d.pump(0);
            EXPECT_EQ(sheetTitles(), c.titles);
            ASSERT_TRUE(d.pressAlertButton("取消"));
            d.pump(0.5);
        }
    }
    void setAdministrator(const std::string& memberId, bool on) {
        defaults().setBool(memberId + "admin", on);
        defaults().synchronize();
    }
};

}  // namespace communitytest
