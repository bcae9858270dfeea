#pragma once
// The reply to deleting an answer or a comment ("aw/deleteAnswer"), as the question details and
// the comments screen take it.
#include "core/ServiceReply.h"

namespace AnswerDeletion {

// True when the service confirmed the deletion; otherwise the service's message, or the network
// failure, shows as a failure (a reply the service client handled shows nothing more).
bool confirmed(const ServiceReply& reply);

}  // namespace AnswerDeletion
