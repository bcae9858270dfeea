#pragma once
// PCMNWE: one question by its id, which the community's question detail and the messages' "my
// messages" both ask for. Posts to the main service base; a reply is accepted on "1000".
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "qa/getQuestionsById" {qtId (left out when empty)}: one question in `data`
// (ZqvQuestionListModel).
Request questionById(const std::string& qtId, Handler handler);

}  // namespace PCMNWE
