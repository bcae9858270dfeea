#include "wallet/PCMNWE+Feedback.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postFeedbackRequest(const std::string& path, const pf::Value& form, PCMNWE::Handler handler,
                                    ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::feedback(const std::string& desc, const std::string& mobile, const std::string& email,
                                 const std::string& userName, Handler handler) {
    return postFeedbackRequest(
        "common/feedback",
        pf::Value::makeDict({{"desc", desc}, {"mobile", mobile}, {"email", email}, {"userName", userName}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::searchFeedback(FeedbackList list, long page, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postFeedbackRequest("common/searchFeedback",
                               pf::Value::makeDict({{"reqType", list == FeedbackList::Mine ? "1" : "0"},
                                                    {"pageInfo.toPage", std::to_string(page)}}),
                               std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::updateProcessingResults(const std::string& feedbackId, Handler handler) {
    return postFeedbackRequest("common/updateProcessingResults",
                               pf::Value::makeDict({{"feedbackId", feedbackId}, {"processingResults", "1"}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::updateFeedbackPraiseState(const std::string& feedbackId, FeedbackPraise praise,
                                                  Handler handler) {
    return postFeedbackRequest(
        "common/updateFeedbackPraiseState",
        pf::Value::makeDict({{"feedbackId", feedbackId}, {"praiseState", praise == FeedbackPraise::Useful ? "0" : "1"}}),
        std::move(handler));
}
