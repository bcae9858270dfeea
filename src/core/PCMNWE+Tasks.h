#pragma once
// PCMNWE: the member's task reports, which the message centres and the invite screen both send.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "task/completeTask" {taskType}: the member reports a task done (the service credits a task once).
Request completeTask(const std::string& taskType, Handler handler);

}  // namespace PCMNWE
