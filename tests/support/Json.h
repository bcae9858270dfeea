#pragma once
// json: a JSON text as a pf::Value, for replies and expectations written inline in tests. The
// text must be valid JSON (a test's own typo fails loudly).
#include <string>

#include "platform/foundation/Value.h"

namespace harness {

inline pf::Value json(const std::string& text) { return pf::Value::parseJson(text).value(); }

}  // namespace harness
