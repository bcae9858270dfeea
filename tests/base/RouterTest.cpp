// The router's typed action routes, pushes with a result and return points.
#include <gtest/gtest.h>

#include "base/BaseViewController.h"
#include "base/Router.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "support/ScreenFixture.h"

namespace {

struct Order {
    std::string number;
    long amount = 0;
};
struct Receipt {
    bool paid = false;
    std::string note;
};
constexpr ActionRoute<Order, Receipt> kPayRoute{"test/pay"};
constexpr ActionRoute<std::string, Receipt> kSameNameOtherTypes{"test/pay"};
struct Detail {
    std::string code;
};
constexpr ResultRoute<Detail, std::string> kDetailRoute{"test/detail"};
constexpr ScreenRoute<Detail> kPlainRoute{"test/plain"};

class Named : public BaseViewController {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }

private:
    std::string name_;
};

class RouterTest : public harness::ScreenTest {
protected:
    RouterTest() { opener = std::make_shared<Named>("Root"); }

    void SetUp() override {
        ScreenTest::SetUp();
        d.pump(1);
    }
    std::shared_ptr<Named> pushNamed(const std::string& name) {
        auto screen = std::make_shared<Named>(name);
        nav->pushViewController(screen, false);
        d.pump(0);
        return screen;
    }
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& vc : nav->viewControllers()) names.push_back(vc->typeName());
        return names;
    }
};

}  // namespace

TEST_F(RouterTest, TypedActionsTakeTheirParametersAndAnswerTheirOutcome) {
    std::shared_ptr<pf::ViewController> asked;
    Router::registerAction(kPayRoute, [&asked](const Order& order, const std::shared_ptr<pf::ViewController>& from,
                                               std::function<void(const Receipt&)> done) {
        asked = from;
        done(Receipt{order.amount > 0, "paid " + order.number});
    });
    EXPECT_TRUE(Router::hasRoute(kPayRoute.name));
    auto from = nav->viewControllers().front();
    Receipt receipt;
    ASSERT_TRUE(Router::perform(kPayRoute, Order{"N1", 5}, from, [&receipt](const Receipt& r) { receipt = r; }));
    EXPECT_TRUE(receipt.paid);
    EXPECT_EQ(receipt.note, "paid N1");
    EXPECT_EQ(asked, from);

    // A route asked for with other types or an unknown route does nothing.
    EXPECT_FALSE(Router::perform(kSameNameOtherTypes, std::string("N2"), from, [](const Receipt&) { FAIL(); }));
    EXPECT_FALSE(Router::perform(ActionRoute<Order, Receipt>{"test/none"}, Order{}, from));
    // Without a completion the action still runs.
    Router::registerAction(kPayRoute, [&asked](const Order&, const std::shared_ptr<pf::ViewController>& from,
                                               std::function<void(const Receipt&)> done) {
        asked = nullptr;
        if (done) done(Receipt{});
    });
    EXPECT_TRUE(Router::perform(kPayRoute, Order{}, from));
    EXPECT_EQ(asked, nullptr);
}

TEST_F(RouterTest, AScreenPushedForAResultHandsItBackToItsOpener) {
    Router::registerScreen(kDetailRoute, [](const Detail& params, std::function<void(const std::string&)> result) {
        auto screen = std::make_shared<Named>("Detail");
        if (result) result("echo " + params.code);
        return screen;
    });
    std::string handed;
    auto opener = nav->viewControllers().front();
    ASSERT_TRUE(Router::pushForResult(*opener, kDetailRoute, {.code = "TH1"},
                                      [&handed](const std::string& r) { handed = r; }, false));
    d.pump(0);
    EXPECT_EQ(handed, "echo TH1");
    EXPECT_EQ(stack(), (std::vector<std::string>{"Root", "Detail"}));
    // Made without a completion, the factory gets none.
    handed.clear();
    EXPECT_TRUE(Router::screen(kDetailRoute, {.code = "TH2"}));
    EXPECT_EQ(handed, "");
    // A plain screen route, or an unknown one, asked for a result makes no screen.
    Router::registerScreen(kPlainRoute, [](const Detail&) { return std::make_shared<Named>("Plain"); });
    EXPECT_TRUE(Router::push(*opener, kPlainRoute, {}, false));
    const ResultRoute<Detail, std::string> plainForResult{kPlainRoute.name}, none{"test/none"};
    EXPECT_FALSE(Router::pushForResult(*opener, plainForResult, {}, [](const std::string&) { FAIL(); }, false));
    EXPECT_FALSE(Router::pushForResult(*opener, none, {}, [](const std::string&) { FAIL(); }, false));
}

TEST_F(RouterTest, ReturnPointsPopToTheLowestMarkedScreenOfTheNamedKinds) {
    auto form = pushNamed("Form");
    Router::markReturnPoint(*form, "booking");
    auto list = pushNamed("List");
    Router::markReturnPoint(*list, "orders");
    pushNamed("Pay");
    auto success = pushNamed("Success");

    EXPECT_FALSE(Router::popToReturnPoint(*success, {"elsewhere"}, false));
    EXPECT_EQ(stack().size(), 5u) << "nothing popped";
    ASSERT_TRUE(Router::popToReturnPoint(*success, {"orders"}, false));
    d.pump(0);
    EXPECT_EQ(stack(), (std::vector<std::string>{"Root", "Form", "List"}));

    auto again = pushNamed("Success");
    ASSERT_TRUE(Router::popToReturnPoint(*again, {"orders", "booking"}, false));
    d.pump(0);
    EXPECT_EQ(stack(), (std::vector<std::string>{"Root", "Form"})) << "the lowest of the kinds named";

    // A screen that has gone is no return point any more.
    nav->popToRootViewController(false);
    d.pump(0);
    form.reset();
    list.reset();
    auto fresh = pushNamed("Form");
    auto top = pushNamed("Success");
    EXPECT_FALSE(Router::popToReturnPoint(*top, {"booking", "orders"}, false));
}
