#pragma once
// PCMNWE: the requests of the message centres, each to the main service base + path; a reply is
// accepted on "1000". The messenger's saves name the member as `mumberId` (so spelt by the
// service); the pushed list as `memberId`. The settings request, which the home pane sends too,
// is the core's (core/PCMNWE+Messenger.h).
#include <string>

#include "core/PCMNWE+Messenger.h"

namespace PCMNWE {
// "portrait/saveportrait" {mumberId, then `fields` (one value field: `PortraitUrl`,
// `systemNickName`, `oneselfNickName` or `messageTitle`; and `isTask` for a task of the wizard)}.
Request savePortrait(const pf::Value& fields, Handler handler);
// "task/toTask", no fields: the member's tasks, asked for before the pushed list.
Request toTask(Handler handler);
// "pushed/pushedList" {memberId}: the pushed messages (NotificationDataModel records); the mapper
// (may be empty) runs on an accepted reply off the main thread.
Request pushedList(ZqvNetAPIClient::Mapper mapper, Handler handler);
// "task/completeTask" {taskType}: the member reports a task done.
Request completeTask(const std::string& taskType, Handler handler);

}  // namespace PCMNWE
