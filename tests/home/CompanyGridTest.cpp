// The group-company grid and card in a small host screen that does what the discover pages do:
// it hands the grid its list and shows the card of the company tapped.
#include "ChannelFixture.h"
#include "app/PanesFixture.h"

#include "core/CompanyModel.h"
#include "core/NotificationManager.h"
#include "core/QorvaneDatabase.h"
#include "core/SharedSelf.h"
#include "home/CompanyIntroModel.h"
#include "home/CompanyView.h"
#include "home/SDHomeGridView.h"
#include "home/SDHomeGridViewListItemView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/WebView.h"
#include "support/ViewTree.h"
#include "widgets/EScrollerView.h"

namespace {


std::shared_ptr<CompanyModel> company(const std::string& name, const std::string& typeCode = "1001",
                                      const std::string& tel = "400-820-1234", const std::string& desc = "集团成员") {
    auto c = std::make_shared<CompanyModel>();
    c->subTitle = name;
    c->icon = "tf_home_more";
    c->typeCode = typeCode;
    c->tel = tel;
    c->introDesc = desc;
    return c;
}

std::vector<std::shared_ptr<CompanyModel>> companies(size_t count) {
    std::vector<std::shared_ptr<CompanyModel>> out;
    for (size_t i = 0; i < count; ++i) {
        const std::string name(1, char('A' + i));
        out.push_back(company(name, "1001", "400-820-1234", name + "的介绍"));
    }
    return out;
}

using channels::companyNames;
using channels::shownCard;

// What the discover pages do with the grid: a list in, the card of the company tapped out.
class GridHost : public BaseViewController, public SDHomeGridViewDeleate {
public:
    explicit GridHost(std::vector<std::shared_ptr<CompanyModel>> list) : list_(std::move(list)) {}
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        edgesForExtendedLayout = pf::RectEdge::None;
        grid = std::make_shared<SDHomeGridView>(pf::Rect(5, 0, 365, 500));
        grid->setGridModelsArray(list_);
        grid->setGridViewDelegate(std::weak_ptr<SDHomeGridViewDeleate>(sharedSelf(this)));
        view()->addSubview(grid);
    }
    void homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items, long index) override {
        tapped.push_back(items[size_t(index)]->subTitle);
        auto card = CompanyView::create(items[size_t(index)]);
        card->setController(sharedSelf(this));
        card->showInView();
    }
    std::string typeName() const override { return "GridHost"; }

    std::shared_ptr<SDHomeGridView> grid;
    std::vector<std::string> tapped;

private:
    std::vector<std::shared_ptr<CompanyModel>> list_;
};

class CompanyGridTest : public channels::ChannelTest {
protected:
    void SetUp() override {
        channels::ChannelTest::SetUp();
        service.notFound({"logos/logoList.action"});  // asked by the page a company opens; a test that reads it scripts it
    }
    std::shared_ptr<GridHost> open(std::vector<std::shared_ptr<CompanyModel>> list) {
        host = std::make_shared<GridHost>(std::move(list));
        nav->popToRootViewController(false);
        push(host, 0.5);
        return host;
    }
    // The tile showing the company `name`.
    std::shared_ptr<SDHomeGridViewListItemView> item(const std::string& name) const {
        for (auto v = d.find(name); v; v = v->superview()) {
            if (auto i = std::dynamic_pointer_cast<SDHomeGridViewListItemView>(v)) return i;
        }
        return nullptr;
    }
    pf::Point centreOf(const std::string& name) const {
        auto i = item(name);
        if (!harness::found(i, name)) return {};
        return i->convertPointTo({i->bounds().midX(), i->bounds().midY()}, nullptr);
    }
    void drag(const std::string& from, const std::string& to) {
        pf::TouchSynth::longPressDrag(d.window(), centreOf(from), centreOf(to));
        d.pump(1);
    }
    // The grid's companies in the order of their tiles.
    std::vector<std::string> shownOrder() const { return channels::gridNames(*host->grid); }
    // The grid's separator lines across (rows) or down (columns), top to bottom or left to right.
    std::vector<std::shared_ptr<pf::View>> lines(bool across) const {
        std::vector<std::shared_ptr<pf::View>> out;
        for (const auto& v : host->grid->subviews()) {
            if ((across ? v->frame().height() : v->frame().width()) == SDHomeGridView::kSeparatorWidth) out.push_back(v);
        }
        std::stable_sort(out.begin(), out.end(), [across](const auto& a, const auto& b) {
            return across ? a->frame().y() < b->frame().y() : a->frame().x() < b->frame().x();
        });
        return out;
    }
    std::vector<std::string> stored() const { return companyNames(QorvaneDatabase::sharedInstance()->getCompanyModels()); }

    std::shared_ptr<GridHost> host;
};

TEST_F(CompanyGridTest, TheSeparatorsFollowTheNumberOfCompanies) {
    struct Case {
        size_t companies;
        size_t rowLines;
    } cases[] = {{12, 5}, {13, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.companies);
        auto grid = open(companies(c.companies))->grid;
        const auto rows = lines(true), columns = lines(false);
        ASSERT_EQ(rows.size(), c.rowLines);
        ASSERT_EQ(columns.size(), 5u);
        const double tile = 365.0 / 4;
        EXPECT_EQ(rows[1]->frame(), pf::Rect(0, tile * 1.1, 365, 0.4));
        EXPECT_EQ(columns[1]->frame().x(), tile);
        // The more tile comes last.
        const pf::Point more = channels::gridTiles(*grid).back()->frame().origin;
        EXPECT_DOUBLE_EQ(more.x, double(c.companies % 4) * tile);
        EXPECT_DOUBLE_EQ(more.y, double(c.companies / 4) * tile * 1.1);
        EXPECT_TRUE(d.sees(SDHomeGridView::kMoreImage));
    }
}

TEST_F(CompanyGridTest, ADragToANewPlaceStoresTheWholeListInTheNewOrder) {
    open(companies(5));
    drag("A", "C");
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"B", "C", "A", "D", "E"}));
    EXPECT_EQ(stored(), shownOrder());
    ASSERT_NE(item("A"), nullptr);
    EXPECT_TRUE(item("A")->hidenIcon());
    // The more tile never takes a company.
    drag("E", "A");
    const auto before = shownOrder();
    auto moreTile = channels::gridTiles(*host->grid).back();
    EXPECT_FALSE(std::dynamic_pointer_cast<SDHomeGridViewListItemView>(moreTile));
    pf::TouchSynth::longPressDrag(d.window(), centreOf("D"), moreTile->convertPointTo({45, 50}, nullptr));
    d.pump(1);
    EXPECT_EQ(shownOrder(), before);
    EXPECT_FALSE(std::dynamic_pointer_cast<SDHomeGridViewListItemView>(channels::gridTiles(*host->grid).back()));
    // A first tap only hides the badge the last press left; the next reports the company its
    // tile shows.
    ASSERT_TRUE(d.tap("A")) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(host->tapped.empty());
    ASSERT_TRUE(d.tap("A")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(host->tapped, std::vector<std::string>{"A"});
}

TEST_F(CompanyGridTest, ADropOnItsOwnPlaceKeepsTheBadgeAndTheNextTapOnlyHidesIt) {
    open(companies(4));
    drag("B", "B");
    ASSERT_NE(item("B"), nullptr);
    EXPECT_FALSE(item("B")->hidenIcon());
    EXPECT_TRUE(d.sees(SDHomeGridViewListItemView::kDeleteBadge));
    EXPECT_TRUE(stored().empty());
    ASSERT_TRUE(d.tap("C")) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(host->tapped.empty());
    ASSERT_NE(item("B"), nullptr);
    EXPECT_TRUE(item("B")->hidenIcon());
    ASSERT_TRUE(d.tap("C")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(host->tapped, std::vector<std::string>{"C"});
}

TEST_F(CompanyGridTest, ADeletionLeavesTheTableAndTheNextTapReportsTheCompanyShown) {
    QorvaneDatabase::sharedInstance()->updateCompanyModels(companies(4));
    open(QorvaneDatabase::sharedInstance()->getCompanyModels());
    drag("B", "B");
    ASSERT_TRUE(d.tap(SDHomeGridViewListItemView::kDeleteBadge)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_TRUE(d.tap("C")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(host->tapped, std::vector<std::string>{"C"});
    ASSERT_TRUE(shownCard());
    EXPECT_TRUE(d.sees("C的介绍")) << "the card of C";
}

// ---- The card

TEST_F(CompanyGridTest, TheCardAsksForItsPicturesAndShowsThoseItGets) {
    struct Case {
        const char* task;
        pf::Value answer;
        std::vector<std::string> pictures;
    } cases[] = {
        {"", harness::reply("1000", R"([{"pic1":"x"},{"pic1":"https://p.example/1.png","pic3":"https://p.example/3.png","introDesc":"另一段"}])", "m"),
         {"https://p.example/1.png", "https://p.example/3.png"}},
        {"GHPF", harness::reply("1000", R"([{"remark":"简介"}])", "m"), {}},
        {"", harness::reply("2001", "{}", "m"), {}},
        {"", harness::reply("1000", "[]", "m"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toJson());
        NotificationManager::shareManager()->setIsTask(std::string(c.task));
        service.reply("logos/logoList.action", c.answer);
        open({company("航空", "1001")});
        ASSERT_TRUE(d.tap("航空")) << d.lastError();
        d.pump(1);
        auto request = service.lastRequest("logos/logoList.action");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->fields["typeCode"].asString(), "1001");
        const std::set<std::string> sent = *c.task ? std::set<std::string>{"typeCode", "isTask"}
                                                   : std::set<std::string>{"typeCode"};
        EXPECT_EQ(harness::ownFields(*request), sent);
        auto card = shownCard();
        ASSERT_TRUE(card);
        auto carousels = viewsOnScreen<EScrollerView>();
        ASSERT_EQ(carousels.size(), c.pictures.empty() ? 0u : 1u);
        if (!c.pictures.empty()) {
            EXPECT_EQ(carousels[0]->images(), c.pictures);
        }
        EXPECT_TRUE(d.sees(CompanyView::kPlaceholder));  // under the carousel, or alone
        // The company's own description, whatever the answer says.
        EXPECT_TRUE(d.sees("集团成员")) << d.describe();
        EXPECT_FALSE(d.sees("另一段"));
        ASSERT_TRUE(d.tap("关闭")) << d.lastError();
        d.pump(0.5);
        EXPECT_FALSE(shownCard());
    }
}

TEST_F(CompanyGridTest, TheCardsButtonFollowsTheTypeCode) {
    struct Case {
        const char* typeCode;
        const char* title;
        const char* opens;  // "" : dials
    } cases[] = {
        {"1001", CompanyView::kFlightTitle, "TRFlightSearchViewController"},
        {"1004", CompanyView::kHotelTitle, "HotelMainViewController"},
        {"1005", CompanyView::kHotelTitle, "HotelMainViewController"},
        {"1020", "400-820-1234", ""},
        {"9999", "联系电话： 400-820-1234", ""},
    };
    service.reply("logos/logoList.action", harness::reply("2001", "{}", "m"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeCode);
        open({company("集团", c.typeCode)});
        ASSERT_TRUE(d.tap("集团")) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.tap(c.title)) << d.describe();
        d.pump(1);
        if (*c.opens) {
            EXPECT_EQ(opened(), c.opens);
            auto card = viewsOnScreen<CompanyView>();
            ASSERT_EQ(card.size(), 1u);
            EXPECT_TRUE(card[0]->hidden);  // hidden under the search, not removed
            card[0]->removeFromSuperview();
        } else {
            auto web = viewsOnScreen<pf::WebView>();
            ASSERT_EQ(web.size(), 1u);
            EXPECT_EQ(web[0]->loads(), std::vector<std::string>{"tel://400-820-1234"});
            shownCard()->removeFromSuperview();
        }
    }
}

TEST_F(CompanyGridTest, DiallingNeedsAPhoneAndTheSpacedNumberIsAlsoOpenedWithoutItsBlank) {
    AppSettings::shared().setSpacedCompanyTelephone("4008 123456");
    service.reply("logos/logoList.action", harness::reply("2001", "{}", "m"));
    open({company("酒店", "1020", "4008 123456")});
    ASSERT_TRUE(d.tap("酒店")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap("4008 123456")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(pf::Application::shared().openedURLs(), std::vector<std::string>{"tel://4008123456"});

    pf::Device::current().model = "iPod touch";
    ASSERT_TRUE(d.tap("4008 123456")) << d.lastError();
    d.pump(0.5);
    const auto alert = harness::frontAlert();
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, "当前设备不支持电话功能！");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
    EXPECT_EQ(pf::Application::shared().openedURLs().size(), 1u);
}

TEST_F(CompanyGridTest, ALongDescriptionCapsTheCardAndScrolls) {
    service.reply("logos/logoList.action", harness::reply("2001", "{}", "m"));
    for (const std::string& desc : {std::string("短介绍"), std::string(400, 'x') + std::string(600, 'y')}) {
        open({company("旅行社", "1001", "1", desc)});
        ASSERT_TRUE(d.tap("旅行社")) << d.lastError();
        d.pump(0.5);
        auto card = shownCard();
        ASSERT_TRUE(card);
        const double W = 375, H = 667, cap = H - W * 0.25 - 15;
        // The description's label, and the card that scrolls it with the pictures above.
        auto label = card->viewWithTag(CompanyView::kLabelTag);
        auto main = std::dynamic_pointer_cast<pf::ScrollView>(card->viewWithTag(CompanyView::kMainViewTag));
        ASSERT_TRUE(label && main);
        const double content = label->frame().height() + W * 260 / 320;
        EXPECT_DOUBLE_EQ(main->frame().height(), std::min(content, cap));
        EXPECT_DOUBLE_EQ(main->contentSize().height, content);
        EXPECT_EQ(content > cap, desc.size() > 100);
        card->removeFromSuperview();
    }
}

TEST(CompanyIntroModelTest, MissingPictureKeysLeaveThePicturesEmptyAndOtherKeysAreIgnored) {
    auto intro = CompanyIntroModel::fromDictionary(harness::json(R"({"remark":"简介","logo":"x","pic2":null})"));
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->remark, "简介");
    EXPECT_TRUE(intro->pic1.empty() && intro->pic2.empty() && intro->pic3.empty());
    EXPECT_FALSE(intro->toDictionary().has("logo"));
}

}  // namespace
