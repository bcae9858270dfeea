#pragma once
// PCMNWE: the member and order request facade over the service client. Its request methods are
// added with the features that use them; the reply readers below serve every caller.
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

class PCMNWE {
public:
    // The `code` of the reply's `result`, as text (a number the service sends as such becomes its
    // decimal text); nullopt when there is no code (no `result`, a missing or null code).
    static std::optional<std::string> resultCode(const pf::Value& reply);
    // The `msg` of the reply's `result` as text; "" when absent.
    static std::string message(const pf::Value& reply);
};
