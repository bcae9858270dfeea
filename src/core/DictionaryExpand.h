#pragma once
// Reply clean-up before display.
#include "platform/foundation/Value.h"

namespace DictionaryExpand {

// A deep copy of a reply value in which every null marker, at any depth of dictionaries and
// arrays, becomes the empty text; strings, numbers and booleans are unchanged.
pf::Value changeType(const pf::Value& value);

}  // namespace DictionaryExpand
