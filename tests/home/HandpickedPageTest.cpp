// The handpicked page against the fake service: its rows (prices, the hot-sale block, the weekly
// picks), loading by "firstLoad", network and caches, and where its banners, products and tiles
// lead.
#include "ChannelFixture.h"

#include "core/ResponseCache.h"
#include "core/SelectionModel.h"
#include "home/HotProductionCell.h"
#include "home/SelectionViewController.h"
#include "home/WeekSelectionCell.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/EScrollerView.h"
#include "widgets/ITGCenterLineLabel.h"
#include "widgets/SegmentedStrip.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"
#include "support/ViewTree.h"

namespace {

using namespace channels;

// A recommendation reply: products as JSON object bodies.
std::string products(const std::vector<std::string>& bodies, const char* prefix) {
    std::string out;
    for (size_t i = 0; i < bodies.size(); ++i) {
        out += std::string(i ? "," : "") + R"({"title":")" + prefix + std::to_string(i + 1) + "\"" +
               (bodies[i].empty() ? "" : "," + bodies[i]) + "}";
    }
    return "[" + out + "]";
}

pf::Value recommendation(const std::vector<std::string>& hotels, const std::vector<std::string>& tickets = {},
                         const std::vector<std::string>& fancys = {}) {
    return harness::reply("1000", R"({"fancy":{"fancys":)" + products(fancys, "W") + R"(},"sale":{"hotels":)" +
                             products(hotels, "H") + R"(,"tickets":)" + products(tickets, "F") + "}}", "m");
}

class HandpickedTest : public ChannelTest {
protected:
    std::shared_ptr<SelectionViewController> open(const char* firstLoad = "NO") {
        defaults().setString("firstLoad", firstLoad);
        auto page = std::make_shared<SelectionViewController>();
        page->isPushView = true;
        nav->popToRootViewController(false);
        push(page);
        page_ = page;
        return page;
    }

    std::shared_ptr<pf::TableView> table() const { return harness::firstOf<pf::TableView>(page_->view()); }
    // Whether a tab of the hot-sale block's strip shows as the selected one (in the selected colour).
    bool tabMarked(const std::shared_ptr<HotProductionCell>& block, const std::string& title) {
        auto tab = std::dynamic_pointer_cast<pf::Label>(d.within(std::shared_ptr<pf::View>(block)).find(title));
        return tab && tab->textColor() == SegmentedStrip::selectedColor();
    }

    // A pull on the page's list (by the title of its first section).
    bool pull() {
        if (!harness::found(table(), "the page's list")) return false;
        table()->setContentOffset({0, 0});
        d.pump(0.1);  // laid out at the top again
        return d.dragList(0, 150, "每周精选");
    }

    // The hot-sale block, scrolled into view.
    std::shared_ptr<HotProductionCell> hotSale() {
        if (!harness::found(table(), "the page's list")) return nullptr;
        table()->scrollToRowAtIndexPath({3, 0}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.1);
        if (!harness::found(table(), "the page's list")) return nullptr;
        return std::dynamic_pointer_cast<HotProductionCell>(table()->cellForRowAtIndexPath({3, 0}));
    }

    // The weekly picks in their strip (the strip scrolls sideways: not all of them are in view),
    // found by the first pick shown.
    long picksListed() const {
        for (auto v = d.findNth(WeekSubSelectionCell::kPlaceholder, 0); v; v = v->superview()) {
            if (auto strip = std::dynamic_pointer_cast<pf::CollectionView>(v)) return strip->numberOfItemsInSection(0);
        }
        return 0;
    }

    std::shared_ptr<EScrollerView> carousel() const {
        if (!harness::found(table(), "the page's list")) return nullptr;
        return std::dynamic_pointer_cast<EScrollerView>(table()->tableHeaderView());
    }

    std::shared_ptr<SelectionViewController> page_;
};

TEST_F(HandpickedTest, HotSaleProductsShowTheirPricesAndDiscount) {
    struct Case {
        const char* product;
        const char* market;
        const char* selling;
        const char* discount;
    } cases[] = {
        {R"("marketPrice":"200","sellingPrice":"150")", "￥200", "￥150", "7.5折"},
        {R"("marketPrice":"0","sellingPrice":"150")", "￥0", "￥150", "0折"},
        {"", "￥0", "￥0", "0折"},
        // Prices as the service wrote them; the discount is the floating-point one.
        {R"("marketPrice":"10.555","sellingPrice":"-10")", "￥10.555", "￥-10", "-9.5折"},
        {R"("marketPrice":1000.5,"sellingPrice":88.555)", "￥1000.5", "￥88.555", "0.9折"},
        // Each price's float value: blanks, a sign and an exponent read, whatever follows dropped,
        // and no hexadecimal, infinity or not-a-number.
        {R"("marketPrice":" 200","sellingPrice":"150元")", "￥ 200", "￥150元", "7.5折"},
        {R"("marketPrice":"+2e2","sellingPrice":"1.5e2")", "￥+2e2", "￥1.5e2", "7.5折"},
        {R"("marketPrice":"0x10","sellingPrice":"150")", "￥0x10", "￥150", "0折"},
        {R"("marketPrice":"inf","sellingPrice":"150")", "￥inf", "￥150", "0折"},
        {R"("marketPrice":"200","sellingPrice":"0x10")", "￥200", "￥0x10", "0.0折"},
        // Numbers as their plain decimals.
        {R"("marketPrice":1e20,"sellingPrice":150)", "￥100000000000000000000", "￥150", "0.0折"},
        {R"("marketPrice":200,"sellingPrice":1e20)", "￥200", "￥100000000000000000000", "5000000000000000000.0折"},
        {R"("marketPrice":9223372036854775808,"sellingPrice":2e-7)", "￥9223372036854775808", "￥0.0000002", "0.0折"},
        {R"("marketPrice":200,"sellingPrice":-1e20)", "￥200", "￥-100000000000000000000", "-5000000000000000000.0折"},
    };
    // Five products a page: as many items as the screen shows at once.
    constexpr size_t kShown = 5;
    for (size_t first = 0; first < std::size(cases); first += kShown) {
        const size_t count = std::min(kShown, std::size(cases) - first);
        std::vector<std::string> hotels;
        for (size_t i = 0; i < count; ++i) hotels.push_back(cases[first + i].product);
        service.reply("recommend/recommendList", recommendation(hotels));
        open();
        auto block = hotSale();
        ASSERT_TRUE(block);
        for (size_t i = 0; i < count; ++i) {
            const Case& c = cases[first + i];
            SCOPED_TRACE(c.product);
            // The product's item as shown: its title, the struck-through market price, the price
            // and the discount.
            auto title = d.find("H" + std::to_string(i + 1));
            ASSERT_TRUE(title) << d.describe();
            auto item = d.within(title->superview());
            // The struck-through market price lies below the price: the second of two equal texts.
            const bool same = std::string(c.market) == c.selling;
            auto market = item.findNth(c.market, same ? 1 : 0);
            ASSERT_TRUE(market) << d.describe();
            EXPECT_TRUE(std::dynamic_pointer_cast<ITGCenterLineLabel>(market)) << "the market price is struck through";
            auto selling = item.findNth(c.selling, 0);
            ASSERT_TRUE(selling);
            EXPECT_FALSE(std::dynamic_pointer_cast<ITGCenterLineLabel>(selling));
            EXPECT_TRUE(item.sees(c.discount)) << d.describe();
        }
    }
}

TEST_F(HandpickedTest, HotSaleRowIsAsHighAsTheLongerListAndEveryFlightCanBeTapped) {
    struct Case {
        size_t hotels, flights;
        double height;
    } cases[] = {{3, 0, 380}, {2, 5, 600}, {0, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::format("%zu hotels, %zu flights", c.hotels, c.flights));
        service.reply("recommend/recommendList", recommendation(std::vector<std::string>(c.hotels, ""),
                                                                std::vector<std::string>(c.flights, R"("productType":"50_","linkedProduct":"G5")")));
        auto page = open();
        ASSERT_NE(table(), nullptr);
        EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({3, 0}).height(), c.height);
        auto block = hotSale();
        ASSERT_TRUE(block);
        ASSERT_NE(harness::firstOf<pf::CollectionView>(block), nullptr);
        EXPECT_DOUBLE_EQ(harness::firstOf<pf::CollectionView>(block)->frame().height(), c.height - 50);
        if (c.flights == 0) continue;
        // The last flight lies inside the block and opens its draw.
        harness::logIn("M1");
        service.notFound({"stob/searchGameDetail"});  // what is asked matters here, not the answer
        ASSERT_TRUE(d.tap(HotProductionCell::kFlightTab)) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.tap("F5")) << d.describe();
        d.pump(1);
        auto detail = service.lastRequest("stob/searchGameDetail");
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->fields["id"].asString(), "G5");
    }
}

TEST_F(HandpickedTest, TheFlightTabShowsTheFlightsAndADragBackTheHotels) {
    service.reply("recommend/recommendList", recommendation({"", ""}, {"", ""}));
    open();
    auto block = hotSale();
    ASSERT_TRUE(block);
    const double W = d.window()->bounds().width();
    auto collection = harness::firstOf<pf::CollectionView>(block);
    ASSERT_NE(collection, nullptr);
    ASSERT_TRUE(d.tap(HotProductionCell::kFlightTab)) << d.lastError();
    d.pump(0.5);
    EXPECT_DOUBLE_EQ(collection->contentOffset().x, W);
    EXPECT_TRUE(tabMarked(block, HotProductionCell::kFlightTab));
    EXPECT_TRUE(d.sees("F1"));
    ASSERT_TRUE(d.dragList(W * 0.7, 0, "F1")) << d.lastError();
    d.pump(1);
    EXPECT_LT(collection->contentOffset().x, W);
    EXPECT_TRUE(tabMarked(block, HotProductionCell::kHotelTab));
    EXPECT_FALSE(tabMarked(block, HotProductionCell::kFlightTab));
    ASSERT_TRUE(d.tap("H1")) << d.describe();
    EXPECT_EQ(events().back(), "handpicked_hotsale");
}

TEST_F(HandpickedTest, WeeklyPicksShowTheirPlaceholderAndThreeStandInsWithoutPicks) {
    // A pick without a picture shows the placeholder; without picks three stand-ins show, whose
    // taps report the event and open nothing.
    service.reply("recommend/recommendList", recommendation({}, {}, {R"("productType":"3")"}));
    open();
    EXPECT_EQ(d.findAll(WeekSubSelectionCell::kPlaceholder).size(), 1u) << d.describe();
    EXPECT_EQ(picksListed(), 1);

    service.reply("recommend/recommendList", harness::reply("1000", "{}", "m"));
    open();
    EXPECT_EQ(picksListed(), 3);
    ASSERT_TRUE(d.tapNth(WeekSubSelectionCell::kPlaceholder, 0)) << d.lastError();  // the first of the three
    d.pump(1);
    EXPECT_EQ(events().back(), "handpicked_weekPopularity");
    EXPECT_EQ(opened(), "SelectionViewController");
}

// ---- Loading

TEST_F(HandpickedTest, TheFirstScreenAfterStartUpAsksNothingUntilAPull) {
    open("YES");
    EXPECT_EQ(service.requestCount("common/ad"), 0u);
    EXPECT_EQ(service.requestCount("recommend/recommendList"), 0u);
    ASSERT_TRUE(pull()) << d.lastError();
    d.pump(1);
    expectChannelRequests("1", "3");
}

TEST_F(HandpickedTest, LaterOpensAskForBothAndKeepTheRepliesForOfflineUse) {
    const std::string ads = "[" + channelBanner("APP", "110", "banner_handpicked_1") + "]";
    service.reply("common/ad", harness::reply("1000", R"({"ads":)" + ads + "}", "m"));
    service.reply("recommend/recommendList", recommendation({""}, {}, {""}));
    open();
    EXPECT_EQ(service.requestCount("common/ad"), 1u);
    EXPECT_EQ(service.requestCount("recommend/recommendList"), 1u);
    EXPECT_EQ(ResponseCache::loadResponseWithPath(SelectionViewController::kAdvertCache), json(ads));
    EXPECT_EQ(ResponseCache::loadResponseWithPath(SelectionViewController::kRecommendCache),
              recommendation({""}, {}, {""})["data"]);
    ASSERT_TRUE(carousel());
    EXPECT_EQ(carousel()->images(), std::vector<std::string>{"banner_handpicked_1"});
}

TEST_F(HandpickedTest, OfflineTheCachedBannersShowAndATapOpensTheOneTapped) {
    ResponseCache::saveResponseData(
        json("[" + channelBanner("APP", "110", "banner_handpicked_1") + "," + channelBanner("APP", "403", "banner_handpicked_2") + "," +
             channelBanner("APP", "120", "banner_handpicked_3") + "]"),
        SelectionViewController::kAdvertCache);
    ResponseCache::saveResponseData(recommendation({"", ""})["data"], SelectionViewController::kRecommendCache);
    pf::Reachability::shared()->setReachable(false);
    harness::logIn("M1");
    open();
    if (harness::frontAlert().shown) d.pressAlertButton("确定");  // the base screen's no-network alert
    d.pump(1);
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_TRUE(carousel());
    EXPECT_EQ(carousel()->images().size(), 3u);
    ASSERT_TRUE(hotSale());  // the cached recommendation's two hotels
    EXPECT_TRUE(d.sees("H1") && d.sees("H2")) << d.describe();
    ASSERT_NE(table(), nullptr);
    table()->setContentOffset({0, 0});
    d.pump(EScrollerView::kAutoScrollInterval + 0.5);  // the carousel moves on to the second banner
    ASSERT_TRUE(d.tap("banner_handpicked_2")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(opened(), "RedEnvelopeViewController");
    EXPECT_EQ(events().back(), "handpicked_headView");
}

TEST_F(HandpickedTest, OfflineWithoutCachesTheDefaultsShow) {
    pf::Reachability::shared()->setReachable(false);
    open();
    if (harness::frontAlert().shown) d.pressAlertButton("确定");
    d.pump(1);
    EXPECT_FALSE(carousel());
    EXPECT_TRUE(d.sees(SelectionViewController::kDefaultHeader));
    EXPECT_EQ(picksListed(), 3) << "the three stand-ins";
}

TEST_F(HandpickedTest, AnEmptyBannerListEmptiesTheListsAndFoldsTheHeader) {
    service.reply("common/ad", channelAds(channelBanner("APP", "110", "banner_handpicked_1") + "," +
                                       channelBanner("APP", "110", "") /* no picture: left out */));
    open();
    ASSERT_TRUE(carousel());
    EXPECT_EQ(carousel()->images(), std::vector<std::string>{"banner_handpicked_1"});
    EXPECT_TRUE(d.sees("banner_handpicked_1")) << d.describe();
    service.reply("common/ad", channelAds(""));
    ASSERT_TRUE(pull()) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(d.sees("banner_handpicked_1")) << d.describe();
    ASSERT_NE(table(), nullptr);
    ASSERT_TRUE(table()->tableHeaderView());
    EXPECT_EQ(table()->tableHeaderView()->frame().height(), 0);
}

TEST_F(HandpickedTest, ARefusedRecommendationStopsTheIndicatorAndKeepsWhatIsShown) {
    service.reply("recommend/recommendList", recommendation({"", "", ""}));
    open();
    ASSERT_TRUE(hotSale());
    ASSERT_TRUE(d.sees("H3")) << d.describe();
    for (const auto& answer : {std::optional<pf::Value>(harness::reply("2001", "{}", "m")), std::optional<pf::Value>()}) {
        if (answer) {
            service.reply("recommend/recommendList", *answer);
        } else {
            service.drop("recommend/recommendList");
        }
        ASSERT_TRUE(pull()) << d.lastError();
        d.pump(1);
        EXPECT_FALSE(d.sees(RivoRadialProgressActivityIndicator::kLoadingText)) << "the pull has ended";
        ASSERT_NE(table(), nullptr);
        EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({3, 0}).height(), 380);
        ASSERT_TRUE(hotSale());
        EXPECT_TRUE(d.sees("H3")) << "the products shown stay";
    }
}

// ---- Where taps lead

TEST_F(HandpickedTest, MemberOnlyBannersAskForALoginFirst) {
    struct Case {
        std::string banner;
        bool gated;
        const char* opens;
    } cases[] = {
        {channelBanner("APP", "401", "banner_handpicked_1"), true, "top-up 0"},
        {channelBanner("WEB", "", "banner_handpicked_1", R"("productUrl":"https://a.example/share/BonusContent")"), true,
         "web https://a.example/share/BonusContent?dvType=IOS"},
        {channelBanner("WEB", "", "banner_handpicked_1", R"("productUrl":"https://a.example/share/BonusContent/1?x=2")"), false,
         "web https://a.example/share/BonusContent/1?x=2&dvType=IOS"},
        {channelBanner("APP", "220", "banner_handpicked_1"), true, ""},  // the slot game: filled in below
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.banner);
        GlobalUtils::deleteMemberInformation();
        service.reply("common/ad", channelAds(c.banner));
        open();
        ASSERT_TRUE(d.tap("banner_handpicked_1")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(d.sees(LoginView::kPhonePlaceholder), c.gated);
        if (c.gated) {
            EXPECT_EQ(opened(), "SelectionViewController");
            logInOnTheSheet("M1");
        }
        const std::string opens = *c.opens ? c.opens : "时来运转 " + BannerPushManager::slotGameAddress("M1");
        EXPECT_EQ(opened(), opens);
    }
    EXPECT_TRUE(pf::hasSuffix(opened(), "/slotGame/index.html?memberId=M1")) << opened();
}

TEST_F(HandpickedTest, ATreasureDrawProductAsksForItsStateFirst) {
    harness::logIn("M1");
    service.reply("recommend/recommendList", recommendation({R"("productType":"50_","linkedProduct":"G9")"}));
    service.reply("stob/searchGameDetail", harness::reply("1000", R"({"status":"3"})", "m"));
    open();
    hotSale();
    ASSERT_TRUE(d.tap("H1")) << d.lastError();
    d.pump(1);
    auto request = service.lastRequest("stob/searchGameDetail");
    ASSERT_TRUE(request);
    EXPECT_EQ(harness::ownFields(*request), (std::set<std::string>{"id", "memberId"}));
    EXPECT_EQ(request->fields["id"].asString(), "G9");
    EXPECT_EQ(request->fields["memberId"].asString(), "M1");
    EXPECT_EQ(opened(), "draw G9 status 3");
}

TEST_F(HandpickedTest, TilesLeadWhereTheirIndexSays) {
    struct Case {
        const char* tile;
        const char* event;
        std::string opens;
    } cases[] = {
        {"selection_commend_slot", "handpicked_commend", "时来运转 " + BannerPushManager::slotGameAddress("M1")},
        {"selection_commend_treasure", "handpicked_commend", "hall 0"},
        {"selection_commend_happy", "handpicked_commend", "hall 1"},
        {"selection_brand_flight", "handpicked_brand", "TRFlightSearchViewController"},
        {"selection_brand_hotel", "handpicked_brand", "HotelMainViewController"},
        {"selection_brand_travel", "handpicked_brand", "alert"},
        {"selection_brand_more", "handpicked_brand", "SelectionViewController"},
    };
    harness::logIn("M1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        open();
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({4, 0}, pf::TableViewScrollPosition::Bottom, false);
        d.pump(0.1);
        if (!d.sees(c.tile)) {
            ASSERT_TRUE(d.dragList(-200, 0, "selection_brand_travel")) << d.lastError();
        }
        const size_t before = events().size();
        ASSERT_TRUE(d.tap(c.tile)) << d.lastError();
        d.pump(1);
        ASSERT_GT(events().size(), before);
        EXPECT_EQ(events()[before], c.event);
        if (c.opens == "alert") {
            const auto alert = harness::frontAlert();
            EXPECT_EQ(alert.title, "提示");
            EXPECT_EQ(alert.message, "程序猿不停开发中，让我们共同期待吧！");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
            d.pressAlertButton("确定");
            d.pump(1);
            EXPECT_EQ(opened(), "SelectionViewController");
        } else {
            EXPECT_EQ(opened(), c.opens);
        }
    }
}

}  // namespace
