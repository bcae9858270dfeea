#pragma once
// ReplyIdentifiers: the identifiers a reply carries (the member id, order and ticket numbers,
// serial numbers, tokens) that the client keeps and sends back in later requests. They have a
// budget of their own (pf::InputLimits::identifierBytes, a few hundred bytes): the service
// client takes a reply holding a longer one as a bad reply, so it is never stored or sent on.
// An identifier is a text under a key whose name, without regard to case and without "_", ends
// in "id", "no", "num" or "number", or holds "token".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/JsonDocument.h"

namespace ReplyIdentifiers {

bool isIdentifier(std::string_view key);
// A reply's text walked once (pf::JsonDocument::walk): whether it keeps to the depth budget, and
// the key of the first identifier anywhere in it longer than `maxBytes`.
pf::JsonDocument::Walked walk(const pf::JsonDocument& reply, size_t maxBytes);

}  // namespace ReplyIdentifiers
