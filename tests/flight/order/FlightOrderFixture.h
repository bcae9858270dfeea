#pragma once
// The flight order form against the fake service: the harness's screen fixture with the points
// base on its own path ("/points/"), a logged-in member "M100" (unless a test logs out), and the
// plain screen at the root standing for the flight list. The flight is FlightOrderRecords.h's. The form is used as
// the member uses it: passengers and contacts are chosen in the real pickers, rows scrolled into
// view, switches and keys tapped, and what it sends read from the fake service.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "common_info/CommonInfoRoutes.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/order/PCMNWE+FlightOrder.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/net/HttpClient.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/FrontAlert.h"
#include "support/PayKeypad.h"
#include "support/Pickers.h"
#include "support/PriceLines.h"
#include "support/ScreenFixture.h"
#include "widgets/NewFlightPriceDetail.h"
#include "FlightOrderRecords.h"

namespace flightorder_test {

using harness::json;
using Form = InlandFlightsDetailViewController;

inline constexpr const char* kMemberId = "M100";

using harness::okReply;
using harness::refusedReply;

using harness::ownFields;

using harness::Front;
using harness::frontAlert;

// Passes every call on and notes the address of each post in the order the application made it
// (the fake service may see parallel posts in any order).
class SentOrderHttpClient : public pf::HttpClient {
public:
    explicit SentOrderHttpClient(std::shared_ptr<pf::HttpClient> inner) : inner_(std::move(inner)) {}
    std::vector<std::string> urls;

    std::shared_ptr<pf::HttpTask> postForm(const std::string& url, const pf::FormFields& fields, double timeout,
                                           Prepare prepare, Completion completion) override {
        urls.push_back(url);
        return inner_->postForm(url, fields, timeout, std::move(prepare), std::move(completion));
    }
    std::shared_ptr<pf::HttpTask> postMultipart(const std::string& url, const pf::FormFields& fields,
                                                const std::vector<pf::MultipartPart>& parts, double timeout,
                                                Prepare prepare, Completion completion) override {
        return inner_->postMultipart(url, fields, parts, timeout, std::move(prepare), std::move(completion));
    }
    std::shared_ptr<pf::HttpTask> download(const std::string& url, const std::string& path, Progress progress,
                                           Completion completion, double timeout) override {
        return inner_->download(url, path, std::move(progress), std::move(completion), timeout);
    }
    std::shared_ptr<pf::HttpTask> get(const std::string& url, const pf::HttpHeaders& headers, double timeout,
                                      Completion completion, Progress progress) override {
        return inner_->get(url, headers, timeout, std::move(completion), std::move(progress));
    }

private:
    std::shared_ptr<pf::HttpClient> inner_;
};

class FlightOrderTest : public harness::ScreenTest {
protected:
    static constexpr const char* kPointsPath = "/points/score/queryScore";

    FlightOrderTest() = default;
    // On a screen of the given size.
    explicit FlightOrderTest(pf::DeviceProfile device) : harness::ScreenTest(pf::ScreenDriver::Options{.device = device}) {}

    // The plain screen at the root stands for the flight list.
    std::shared_ptr<BaseViewController>& list = opener;
    std::shared_ptr<Form> form;
    std::shared_ptr<SentOrderHttpClient> sent;

    // The paths posted, in the order they were sent (the points base's as "/points/…").
    std::vector<std::string> sentPaths() const {
        std::vector<std::string> paths;
        for (const auto& url : sent->urls) {
            const std::string base = service.baseUrl();
            paths.push_back(url.rfind(base, 0) == 0 ? url.substr(base.size()) : url.substr(service.rootUrl().size() - 1));
        }
        return paths;
    }

    void SetUp() override {
        ScreenTest::SetUp();
        AppSettings::shared().setPointsBase(service.url("/points/"));
        // The payment page and the success page after the form ask for these on their own; a test
        // that reads an answer scripts it.
        service.notFound({"wallet/getWalletMoney", "member/detailsSecurity", "share/searchShareContent"});
        AccountRoutes::registerRoutes();
        CommonInfoRoutes::registerRoutes();
        sent = std::make_shared<SentOrderHttpClient>(pf::HttpClient::shared());
        pf::HttpClient::setShared(sent);
        auto search = TRFlightSingleton::shareInstance();
        search->departCity = "北京";
        search->arriveCity = "上海";
        logIn(kMemberId);
    }

    // Replies to the five start-up requests that carry nothing but the default contact 王五
    // (overridden per test before open).
    void quietStartup() {
        service.reply("staffWelfare/QueryCouponRules", okReply("[]"));
        service.reply("wqflight/searchPreviousInfo", okReply("{}"));
        service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"王五","mmobile":"13800138000"}])"));
        service.reply(kPointsPath, okReply(R"({"usable_score":"0"})"));
        service.reply("coupon/couponlist.json", okReply("[]"));
        // The order itself stays unanswered unless a test scripts it.
        service.delay("flightEngine/createFlightOrder", 100000);
    }

    // Opens a one-way form on `f` (cabin text "Y"), or a round trip with `back`.
    std::shared_ptr<Form> open(std::shared_ptr<NewFlightModel> f = nullptr,
                               std::shared_ptr<NewFlightModel> back = nullptr) {
        if (!f) f = flight();
        held_.clear();
        form = std::make_shared<Form>();
        form->setOneFlightModel(f);
        form->setOneCabinModel(cabinOf(f));
        if (back) {
            form->setTowFlightModel(back);
            form->setTowCabinModel(cabinOf(back));
            form->setIsRoundTrip(true);
        } else {
            form->setOneCangWeiStr("Y");
        }
        nav->pushViewController(form, false);
        d.pump(1);
        return form;
    }

    // The member's travellers as the traveller picker lists them ("traveler/getAllTravelers").
    void travellers(const std::vector<std::shared_ptr<TravellerModel>>& people) {
        pf::Value rows = pf::Value::makeArray();
        for (const auto& t : people) {
            pf::Value row = t->toDictionary();
            row.set("type", t->type);  // an empty type too, as the service may send it
            rows.push(row);
        }
        pf::Value reply = okReply();
        reply.set("data", rows);
        service.reply("traveler/getAllTravelers", reply);
    }
    // Passengers chosen in the traveller picker ("选择乘机人"): it lists them with those the form
    // holds, and the rows whose tick must change are tapped before "完成".
    ::testing::AssertionResult choose(const std::vector<std::shared_ptr<TravellerModel>>& people) {
        std::vector<std::shared_ptr<TravellerModel>> listed = held_;
        std::vector<std::string> flips;
        for (const auto& t : people) {
            const bool holds = std::any_of(held_.begin(), held_.end(), [&](const auto& h) { return h->userName == t->userName; });
            if (!holds) {
                listed.push_back(t);
                flips.push_back(t->userName);
            }
        }
        for (const auto& h : held_) {
            const bool kept = std::any_of(people.begin(), people.end(), [&](const auto& t) { return h->userName == t->userName; });
            if (!kept) flips.push_back(h->userName);
        }
        travellers(listed);
        if (auto r = reveal("选择乘机人"); !r) return r;
        if (!d.tap("选择乘机人")) return ::testing::AssertionFailure() << d.lastError();
        d.pump(1);
        auto chosen = harness::pickTravellers(d, flips);
        if (chosen) held_ = people;
        return chosen;
    }
    // Scrolls the form's list until a view showing `text` (or with that id) is on screen.
    ::testing::AssertionResult reveal(const std::string& text) {
        for (double step : {-200.0, 200.0}) {
            for (int i = 0; i < 12; ++i) {
                if (d.sees(text)) return ::testing::AssertionSuccess();
                d.dragList(0, step, "乘机人");
                d.pump(0.5);
            }
        }
        if (d.sees(text)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not on the form: " << text << "\n" << d.describe();
    }
    // Reveals and taps.
    void tapOnForm(const std::string& text, double seconds = 0.5) {
        ASSERT_TRUE(reveal(text));
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    template <class T>
    std::shared_ptr<T> revealed(const std::string& text) {
        return reveal(text) ? d.findAs<T>(text) : nullptr;
    }
    // The view of class T that holds the view showing `text` (a row holding a label).
    template <class T>
    std::shared_ptr<T> holderOf(const std::string& text) {
        if (!reveal(text)) return nullptr;
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto t = std::dynamic_pointer_cast<T>(v)) return t;
        }
        return nullptr;
    }
    // The view showing `text` inside `row` (a row's own button found by its title).
    std::shared_ptr<pf::View> shownInRow(const std::shared_ptr<pf::View>& row, const std::string& text) const {
        for (const auto& v : d.findAll(text)) {
            if (row && v->isDescendantOf(row.get())) return v;
        }
        return nullptr;
    }
    // Taps a view of a row, scrolling the form's list up a little while the view is covered.
    ::testing::AssertionResult tapInRow(const std::shared_ptr<pf::View>& view) {
        for (int i = 0; i < 6; ++i) {
            if (d.tapView(view)) {
                d.pump(0.5);
                return ::testing::AssertionSuccess();
            }
            d.dragList(0, -100, "乘机人");
            d.pump(0.5);
        }
        return ::testing::AssertionFailure() << d.lastError() << "\n" << d.describe();
    }
    // The accident insurance switched off on the form.
    void insuranceOff() { tapOnForm("insuranceSwitch", 0); }
    // The bottom bar's total ("¥…").
    std::string total() {
        auto label = d.findAs<pf::Label>(FlightOrderBar::kTotalId);
        return label ? label->text() : "";
    }
    // The price detail's lines as the panel "明细" opens shows them: title, then amount.
    harness::PriceLines detailLines() { return harness::rowLines(d.findAs<NewFlightPriceDetail>(FlightOrderBar::kPriceDetailId)); }
    // The order the form sent, by its own fields.
    std::optional<harness::RecordedRequest> sentOrder() const { return service.lastRequest(PCMNWE::kFlightOrderPath); }
    // The offers header unfolded, then the points or coupon switch tapped.
    void unfoldOffers() { tapOnForm("offersFold", 0); }
    void pointsSwitch() { tapOnForm("pointsSwitch", 0); }
    void couponSwitch() { tapOnForm("couponSwitch", 0); }
    // Points typed into the amount row's field and confirmed.
    void enterPoints(const std::string& text) {
        ASSERT_TRUE(reveal(FlightOffersRows::kPointsPlaceholder));
        ASSERT_TRUE(d.clear(FlightOffersRows::kPointsPlaceholder)) << d.lastError() << d.describe();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(FlightOffersRows::kPointsPlaceholder, text)) << d.lastError();
        }
        ASSERT_TRUE(d.pressReturn()) << d.lastError();
        d.pump(0);
    }
    // The form opened for one adult on a fare that leaves `fare` before offers (no tax, no
    // insurance), with the coupons, staff rules and points balance (`usable_score` as the reply's
    // JSON carries it: R"("12000")", 12000) given, its offers unfolded. `flightKeys` adds or
    // replaces keys of the flight (FlightOrderRecords.h's `extra`).
    void openOnOffers(const std::string& fare, const std::string& coupons, const std::string& staffRules,
                      const std::string& balanceJson, const std::string& flightKeys = "") {
        quietStartup();
        service.reply("coupon/couponlist.json", okReply(coupons));
        service.reply("staffWelfare/QueryCouponRules", okReply(staffRules));
        service.reply(kPointsPath, okReply(R"({"usable_score":)" + balanceJson + "}"));
        open(flight(flightKeys, fare, "0", "0"));
        insuranceOff();
        ASSERT_TRUE(choose({traveller("A", "1")}));
        unfoldOffers();
    }
    // "预订".
    void order() {
        ASSERT_TRUE(d.tap("预订")) << d.lastError();
        d.pump(0.5);
    }

private:
    std::vector<std::shared_ptr<TravellerModel>> held_;  // the passengers chosen last
};

}  // namespace flightorder_test
