#pragma once
// PCMNWE: the application's own requests, made around its start and its root whatever screen is
// up (none belongs to a screen's RequestScope). Each posts to the main service base + path.
#include <memory>
#include <string>

#include "app/StartupModel.h"
#include "core/PCMNWE.h"
#include "platform/net/HttpClient.h"

namespace PCMNWE {

// "common/startup", no parameters: the start advert's race and the pictures of the next start.
Request startup(Handler handler);
// The first item of an accepted start-up reply (`data` a list, or the item itself); an empty
// record when the reply holds none.
std::shared_ptr<StartupModel> startupItem(const ServiceReply& reply);

// "telephony/registerMachine" with `machineId` (the device identifier) and `memberId` (empty when
// nobody is logged in); nobody waits for the reply.
Request registerMachine(const std::string& machineId, const std::string& memberId, Handler handler = {});

// The start picture at `url` downloaded into the file `path` (the service client's time-out).
std::shared_ptr<pf::HttpTask> downloadStartImage(const std::string& url, const std::string& path,
                                                 pf::HttpClient::Completion completion);

}  // namespace PCMNWE
