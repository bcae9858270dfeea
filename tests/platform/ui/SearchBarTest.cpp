// The search bar: its field tells the delegate of changes, the search key and the cancel button.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TextField.h"

namespace {

struct SearchLog : pf::SearchBarDelegate {
    std::vector<std::string> events;
    bool allowBegin = true;
    bool searchBarShouldBeginEditing(pf::SearchBar&) override { return allowBegin; }
    void searchBarTextDidBeginEditing(pf::SearchBar&) override { events.push_back("begin"); }
    void searchBarTextDidEndEditing(pf::SearchBar&) override { events.push_back("end"); }
    void searchBarTextDidChange(pf::SearchBar&, const std::string& text) override { events.push_back("text " + text); }
    void searchBarSearchButtonClicked(pf::SearchBar&) override { events.push_back("search"); }
    void searchBarCancelButtonClicked(pf::SearchBar&) override { events.push_back("cancel"); }
};

class SearchBarTest : public UiTest {};

TEST_F(SearchBarTest, TellsItsDelegateOfTypingTheSearchKeyAndTheCancelButton) {
    auto bar = add(std::make_shared<pf::SearchBar>(), pf::Rect(0, 64, 375, 44));
    auto log = std::make_shared<SearchLog>();
    bar->setDelegate(log);
    bar->setPlaceholder("搜索");
    EXPECT_EQ(bar->textField()->placeholder(), "搜索");
    EXPECT_TRUE(bar->cancelButton()->hidden);

    EXPECT_EQ(bar->textField()->typeText("ab"), 2u);
    EXPECT_TRUE(bar->isEditing());
    bar->textField()->pressReturn();  // the search key ends no editing by itself
    EXPECT_TRUE(bar->isEditing());
    bar->setText("quiet");            // from code: nobody is told
    bar->setShowsCancelButton(true);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar->cancelButton()->hidden);
    EXPECT_LT(bar->textField()->frame().maxX(), bar->cancelButton()->frame().x() + 1);
    bar->cancelButton()->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    bar->resignFirstResponder();
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"begin", "text a", "text ab", "search", "cancel", "end"}));

    log->allowBegin = false;
    EXPECT_FALSE(bar->becomeFirstResponder());
}

}  // namespace
