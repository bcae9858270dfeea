#pragma once
// PCMNWE: the member and order request facade over the service client. The reply readers below
// serve every caller; each feature declares its own requests in its folder, in a header named
// PCMNWE+<Feature>.h, so adding a request recompiles only that feature.
//
// Every request posts to a service base + path, returns the request (for the caller's
// RequestScope) and hands the decoded reply to the handler.
#include <optional>
#include <string>

#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Value.h"

namespace PCMNWE {

using Handler = ZqvNetAPIClient::Handler;
using Request = std::shared_ptr<ServiceRequest>;

// The `code` of the reply's `result`, as text (a number the service sends as such becomes its
// decimal text); nullopt when there is no code (no `result`, a missing or null code).
std::optional<std::string> resultCode(const pf::Value& reply);
// The `msg` of the reply's `result` as text; "" when absent.
std::string message(const pf::Value& reply);

}  // namespace PCMNWE
