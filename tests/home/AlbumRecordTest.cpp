// The album table filled from the service's background pictures, and the background picker's
// pair of bar buttons.
#include "ChannelFixture.h"

#include "core/AlbumModel.h"
#include "core/QorvaneDatabase.h"
#include "core/SharedSelf.h"
#include "home/AlbumTitleSwitchBtnView.h"
#include "home/GlobalUtils+Album.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

namespace {


class AlbumRecordTest : public channels::ChannelTest {};

TEST_F(AlbumRecordTest, AnAcceptedListAddsOneRowAPictureNotInUse) {
    struct Case {
        pf::Value answer;
        std::vector<AlbumModel> rows;
    } cases[] = {
        {harness::reply("1000", R"({"systemBgImgList":[{"imgUrl":"https://p.example/bg/lake.jpg?v=2"},)"
                        R"({"imgUrl":"https://p.example/sea.png","thumbUrl":"https://p.example/sea_s.png"}]})", "m"),
         {*AlbumModel::make("lake", "0"), *AlbumModel::make("sea", "0")}},
        {harness::reply("2001", "{}", "m"), {}},
    };
    harness::logIn("M1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toJson());
        QorvaneDatabase::sharedInstance()->deleteAllAlbums();
        service.reply("backgroundImg/searchBackgroundImgs", c.answer);
        auto request = GlobalUtils::saveAndrequestBgAblum();
        d.pump(1);
        auto sent = service.lastRequest("backgroundImg/searchBackgroundImgs");
        ASSERT_TRUE(sent);
        EXPECT_EQ(harness::ownFields(*sent), std::set<std::string>{"memberId"});
        EXPECT_EQ(sent->fields["memberId"].asString(), "M1");
        std::vector<AlbumModel> rows;
        for (const auto& album : QorvaneDatabase::sharedInstance()->getAlbums()) rows.push_back(*album);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(QorvaneDatabase::sharedInstance()->getPicNameWithAlbumBg(), "");
    }
}

class SwitchDelegate : public AlbumTitleSwitchBtnViewDelegate {
public:
    void albumTitleSwitchWithLeftBtn(AlbumTitleSwitchBtnView&, pf::Button&) override { taps.push_back("left"); }
    void albumTitleSwitchWithRightBtn(AlbumTitleSwitchBtnView&, pf::Button&) override { taps.push_back("right"); }
    std::vector<std::string> taps;
};

TEST_F(AlbumRecordTest, TheBarButtonsTellTheirDelegateAndKeepAHighlightedPictureWithoutAName) {
    auto buttons = AlbumTitleSwitchBtnView::create({100, 100, 60, 31});
    d.window()->addSubview(buttons);
    buttons->setLeftBtnImageWithNormal("background_deleteBtn", "background_deleteBtn");
    buttons->setRightBtnImageWithNormal("background_completeBtn", "background_completeBtn");
    buttons->setRightBtnImageWithNormal("background_completeBtn", "");
    d.pump(0.1);
    // The two buttons, by what their pictures show: "×" on the left, "✓" on the right.
    auto button = [&](const char* shows) -> std::shared_ptr<pf::Button> {
        for (auto v = d.find(shows); v; v = v->superview()) {
            if (auto b = std::dynamic_pointer_cast<pf::Button>(v)) return b;
        }
        return nullptr;
    };
    ASSERT_TRUE(button("✓")) << d.describe();
    EXPECT_EQ(button("✓")->imageForState(pf::ControlState::Highlighted)->name(), "background_completeBtn");

    // No delegate: taps do nothing.
    ASSERT_TRUE(d.tap("×")) << d.lastError();
    ASSERT_TRUE(d.tap("✓")) << d.lastError();
    auto delegate = std::make_shared<SwitchDelegate>();
    buttons->setDelegate(delegate);
    ASSERT_TRUE(d.tap("✓")) << d.lastError();
    ASSERT_TRUE(d.tap("×")) << d.lastError();
    EXPECT_EQ(delegate->taps, (std::vector<std::string>{"right", "left"}));
}

}  // namespace
