#pragma once
// The flight order form against the fake service: a fresh sandbox with the bundle's resources,
// the main base and the points base (its own path, "/points/") pointed at the fake service, a
// logged-in member "M100" (unless a test logs out), and a navigation stack whose root is a plain
// screen standing for the flight list. The flight: 海岛航空 CA1501 PEK→SHA on 2016-05-03, cabin
// "Y" at 1280.5 (child 640), airport tax 50, no fuel surcharge.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "common_info/CommonInfoRoutes.h"
#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/GlobalUtils+Member.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/HttpClient.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/FakeService.h"
#include "support/FrontAlert.h"
#include "support/Json.h"

namespace flightorder_test {

using harness::json;
using Form = InlandFlightsDetailViewController;

inline constexpr const char* kMemberId = "M100";

inline pf::Value okReply(const std::string& data = "{}") {
    return json(R"({"result":{"code":"1000","msg":"成功"},"data":)" + data + "}");
}
inline pf::Value refusedReply() { return json(R"({"result":{"code":"2001","msg":"系统繁忙"}})"); }

// A flight with cabin "Y"; `extra` adds or replaces keys (a JSON object's inside, e.g.
// R"("channel_Type":"51BOOK")").
inline std::shared_ptr<NewFlightModel> flight(const std::string& extra = "", const std::string& adult = "1280.5",
                                              const std::string& child = "640", const std::string& tax = "50") {
    std::string text = R"({"airlineName":"海岛航空","airlineCode":"CA","flightNo":"CA1501","plantype":"738",)"
                       R"("departureTime":"2016-05-03 08:00","arriveTime":"2016-05-03 10:15","depState":"首都机场",)"
                       R"("arrState":"虹桥机场","orgcity":"PEK","destcity":"SHA","isstop":"0","channel_Type":"WQ",)"
                       R"("fueltax":"0","airporttax":")" +
                       tax + R"(","childFueltax":"0","childAirporttax":"0","cabins":[{"cabinCode":"Y",)"
                             R"("adultTicketPrice":")" +
                       adult + R"(","childTicketprice":")" + child + R"("}])";
    auto f = NewFlightModel::fromDictionary(json(text + "}"));
    if (!extra.empty()) f->initWithDictionary(json("{" + extra + "}"));
    return f;
}
inline std::shared_ptr<NewCabinModel> cabinOf(const std::shared_ptr<NewFlightModel>& f) { return f->cabins.front(); }

inline std::shared_ptr<TravellerModel> traveller(const std::string& name, const std::string& type,
                                                 const std::string& id = "", const std::string& certNo = "") {
    auto t = std::make_shared<TravellerModel>();
    t->userName = name;
    t->type = type;
    t->id = id;
    t->certType = "1";
    t->certNo = certNo.empty() ? "CERT-" + name : certNo;
    return t;
}
inline std::shared_ptr<ContactModel> contact(const std::string& mobile = "13800138000", const std::string& id = "C1") {
    auto c = std::make_shared<ContactModel>();
    c->id = id;
    c->msurname = "王五";
    c->mmobile = mobile;
    return c;
}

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

class FlightOrderTest : public ::testing::Test {
protected:
    static constexpr const char* kPointsPath = "/points/score/queryScore";

    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    harness::FakeService service;
    std::shared_ptr<BaseViewController> list = std::make_shared<BaseViewController>();
    std::shared_ptr<BaseNavigationController> nav;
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
        savedBundle_ = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        AppSettings::shared().setMainBase(service.baseUrl());
        AppSettings::shared().setPointsBase(service.url("/points/"));
        pf::NavigationBar::appearance().backgroundImage = pf::Image::withColor(pf::Color::white());
        AccountRoutes::registerRoutes();
        CommonInfoRoutes::registerRoutes();
        sent = std::make_shared<SentOrderHttpClient>(pf::HttpClient::shared());
        pf::HttpClient::setShared(sent);
        auto search = TRFlightSingleton::shareInstance();
        search->departCity = "北京";
        search->arriveCity = "上海";
        logIn();
        nav = std::make_shared<BaseNavigationController>(list);
        d.showScreen(nav, false);
        d.pump(0);
    }
    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle_); }

    static void logIn() {
        GlobalUtils::saveMemberInformation(json(std::string(R"({"memberId":")") + kMemberId +
                                                R"(","mobile":"13800138000"})"));
        GlobalUtils::readMemberInformation();
    }
    static void logOut() { GlobalUtils::deleteMemberInformation(); }

    // Replies to the five start-up requests that carry nothing (overridden per test before open).
    void quietStartup() {
        service.reply("staffWelfare/QueryCouponRules", okReply("[]"));
        service.reply("wqflight/searchPreviousInfo", okReply("{}"));
        service.reply("commonContact/search", okReply("[]"));
        service.reply(kPointsPath, okReply(R"({"usable_score":"0"})"));
        service.reply("coupon/couponlist.json", okReply("[]"));
        // The order itself stays unanswered unless a test scripts it.
        service.delay("flightEngine/createFlightOrder", 100000);
    }

    // Opens a one-way form on `f` (cabin text "Y"), or a round trip with `back`.
    std::shared_ptr<Form> open(std::shared_ptr<NewFlightModel> f = nullptr,
                               std::shared_ptr<NewFlightModel> back = nullptr) {
        if (!f) f = flight();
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

    // Passengers as the traveller picker hands them over.
    void choose(const std::vector<std::shared_ptr<TravellerModel>>& people) {
        form->travellersChosen(people);
        d.pump(0);
    }

    // The cell of a row of the form's table, scrolled into view.
    std::shared_ptr<pf::TableViewCell> cell(long section, long row) {
        auto table = form->myTableView();
        table->scrollToRowAtIndexPath({section, row}, pf::TableViewScrollPosition::Middle, false);
        d.pump(0);
        return table->cellForRowAtIndexPath({section, row});
    }
    template <class T>
    std::shared_ptr<T> labelIn(const std::shared_ptr<pf::TableViewCell>& c, long tag) {
        return c ? std::dynamic_pointer_cast<T>(c->contentView()->viewWithTag(tag)) : nullptr;
    }
    // The bottom bar's total ("¥…").
    std::string total() {
        auto label = std::dynamic_pointer_cast<pf::Label>(form->view()->viewWithTag(Form::kTotalLabelTag));
        return label ? label->text() : "";
    }

    void press(const std::string& button) {
        ASSERT_TRUE(d.pressAlertButton(button)) << d.lastError();
        d.pump(0.5);
    }
    void tapAndWait(const std::string& text, double seconds = 1) {
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }

private:
    std::string savedBundle_;
};

}  // namespace flightorder_test
