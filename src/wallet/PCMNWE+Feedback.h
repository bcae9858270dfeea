#pragma once
// PCMNWE: the requests of the feedback centre, each posted to the main service base + path. The
// wallet's balances are the core's (core/PCMNWE+Payment.h).
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// Which feedback "common/searchFeedback" lists.
enum class FeedbackList { All, Mine };
// What a member says of a reply: useful or not.
enum class FeedbackPraise { Useful, NotUseful };

// "common/feedback" with `desc` (as typed), `mobile`, `email` (each "" when left empty) and
// `userName` (the member's saved name, "" when there is none).
Request feedback(const std::string& desc, const std::string& mobile, const std::string& email,
                 const std::string& userName, Handler handler);
// "common/searchFeedback" with `reqType` ("1" the member's own, "0" all members') and
// `pageInfo.toPage` (from 0). An accepted reply's `data`.`root` lists PCMAllFeedbackModel items;
// no page size is sent. `mapper` reads an accepted reply off the main thread.
Request searchFeedback(FeedbackList list, long page, ZqvNetAPIClient::Mapper mapper, Handler handler);
// "common/updateProcessingResults" with `feedbackId` and `processingResults` "1": the member's
// own item answered the question.
Request updateProcessingResults(const std::string& feedbackId, Handler handler);
// "common/updateFeedbackPraiseState" with `feedbackId` and `praiseState` ("0" useful, "1" not).
Request updateFeedbackPraiseState(const std::string& feedbackId, FeedbackPraise praise, Handler handler);

}  // namespace PCMNWE
