#pragma once
// The feedback centre against the fake service: opening it, its pages, and feedback items and
// pages as "common/searchFeedback" sends them.
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "wallet/PCMFeedbackListController.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "wallet/PCMFeedbackListViewController.h"
#include "wallet/WalletFixture.h"

namespace wallet_test {

// One item of "common/searchFeedback" with `more` (JSON members) beside its id and question.
inline std::string feedbackItem(const std::string& id, const std::string& descp, const std::string& more = "") {
    return R"({"id":")" + id + R"(","descp":")" + descp + R"(","createDate":"2016-03-05 14:22:10")" +
           (more.empty() ? "" : "," + more) + "}";
}

// A page of items.
inline pf::Value feedbackPage(const std::vector<std::string>& items) {
    return harness::okReply(R"({"root":[)" + pf::join(items, ",") + "]}");
}

// `count` replied items numbered from `first`.
inline std::vector<std::string> repliedItems(int count, int first = 1) {
    std::vector<std::string> items;
    for (int i = first; i < first + count; ++i) {
        items.push_back(feedbackItem(std::to_string(i), "问题" + std::to_string(i),
                                     R"("remark":"答复)" + std::to_string(i) + R"(","processingStatus":"1")"));
    }
    return items;
}

// The driver's options on another screen.
inline pf::ScreenDriver::Options onDevice(pf::DeviceProfile device) {
    pf::ScreenDriver::Options options;
    options.device = device;
    return options;
}

// A screen as a test's name says it ("Screen320x480").
inline std::string screenName(pf::DeviceProfile device) {
    switch (device) {
    case pf::DeviceProfile::Screen320x480: return "Screen320x480";
    case pf::DeviceProfile::Screen320x568: return "Screen320x568";
    case pf::DeviceProfile::Screen375x667: return "Screen375x667";
    case pf::DeviceProfile::Screen414x736: return "Screen414x736";
    }
    return "Screen";
}

class FeedbackTest : public WalletTest {
protected:
    using WalletTest::WalletTest;

    static constexpr const char* kSearch = "common/searchFeedback";

    // The centre pushed, on its first page.
    std::shared_ptr<pf::ViewController> openCentre() {
        auto centre = Router::screen(Routes::kFeedbackList);
        push(centre);
        return centre;
    }
    // The requests for the list of `reqType` ("1" the member's, "0" all), in order.
    std::vector<pf::Value> listRequests(const std::string& reqType) const {
        std::vector<pf::Value> out;
        for (const auto& r : service.requests(kSearch)) {
            if (r.fields["reqType"].asString() == reqType) out.push_back(harness::callerFields(r));
        }
        return out;
    }
    static pf::Value pageRequest(const std::string& reqType, int page) {
        return json(R"({"reqType":")" + reqType + R"(","pageInfo.toPage":")" + std::to_string(page) + R"("})");
    }
    // The list of the page shown.
    std::shared_ptr<pf::TableView> list() const { return d.findAs<pf::TableView>("feedbackList"); }
    // Drags the list shown up past its end, and lets the next page come.
    void dragPastTheEnd() {
        auto shown = list();
        ASSERT_TRUE(shown) << d.describe();
        shown->simulateDrag(0, -2000);
        d.pump(1);
    }
    // Whether the list shown has its load-more footer.
    bool footerShown() const {
        auto shown = list();
        return shown && InfiniteScrolling::qkshowsInfiniteScrolling(*shown);
    }
};

}  // namespace wallet_test
