// The popover menu: its rows, the choice it reports, and closing by a touch outside it.
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/PopoverMenu.h"
#include "platform/ui/TouchSynth.h"

namespace {

struct Listener : pf::PopoverMenuDelegate {
    std::vector<long> chosen;
    int dismissed = 0;
    void menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu&, long index) override { chosen.push_back(index); }
    void menuPopoverDidDismiss(pf::PopoverMenu&) override { ++dismissed; }
};

std::shared_ptr<pf::Button> rowTitled(const pf::View& menu, const std::string& title) {
    for (const auto& v : menu.subviews()) {
        auto b = std::dynamic_pointer_cast<pf::Button>(v);
        if (b && b->currentTitle() == title) return b;
    }
    return nullptr;
}

class PopoverMenuTest : public UiTest {};

TEST_F(PopoverMenuTest, ARowReportsItsIndexAndTheMenuCloses) {
    auto host = add(std::make_shared<pf::View>(), {0, 0, 375, 667});
    auto listener = std::make_shared<Listener>();
    auto menu = pf::PopoverMenu::create({265, 10, 95, 88}, {"举报", "分享"});
    menu->delegate = listener;
    menu->showInView(host);
    pump(0);
    ASSERT_TRUE(menu->isShown());
    EXPECT_EQ(rowTitled(*menu, "分享")->frame(), pf::Rect(0, 44, 95, 44));
    ASSERT_TRUE(pf::TouchSynth::tapView(rowTitled(*menu, "分享")));
    pump(0);
    EXPECT_EQ(listener->chosen, std::vector<long>{1});
    EXPECT_FALSE(menu->isShown());
    EXPECT_TRUE(host->subviews().empty()) << "the cover goes with the menu";
}

TEST_F(PopoverMenuTest, ATouchOutsideClosesWithoutAChoice) {
    auto host = add(std::make_shared<pf::View>(), {0, 0, 375, 667});
    auto listener = std::make_shared<Listener>();
    auto menu = pf::PopoverMenu::create({265, 10, 95, 44}, {"举报"});
    menu->delegate = listener;
    menu->showInView(host);
    pump(0);
    ASSERT_EQ(host->subviews().size(), 1u);
    ASSERT_TRUE(pf::TouchSynth::tapView(host->subviews().front()));
    pump(0);
    EXPECT_TRUE(listener->chosen.empty());
    EXPECT_EQ(listener->dismissed, 1);
    EXPECT_FALSE(menu->isShown());
}

}  // namespace
