#pragma once
// PCMNWE: the requests of the application, one function a service path. Each feature declares
// its own in its folder, in a header named PCMNWE+<Feature>.h, so adding a request recompiles only
// that feature; a path two folders post has its one function in the core (core/PCMNWE+*.h).
//
// A request function takes named, typed parameters and builds the form's keys itself; it posts to
// a service base + path, returns the request (for the caller's RequestScope) and hands the
// decoded reply to the handler, which maps `data` into a record. The envelope's readers
// (PCMNWE::resultCode, PCMNWE::message) are with the reply (core/ServiceReply.h).
#include <memory>

#include "core/ZqvNetAPIClient.h"

namespace PCMNWE {

using Handler = ZqvNetAPIClient::Handler;
using Request = std::shared_ptr<ServiceRequest>;

}  // namespace PCMNWE
