#pragma once
// What came back from one service request, and a handler that notes it: a reply (accepted,
// refused or handled: `reply` is the reply's body, an empty dictionary when the client handled
// it) or a failure, with the clock time and whether it ran on the main loop.
#include <memory>

#include "core/ServiceReply.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

namespace harness {

struct Outcome {
    int successes = 0;
    int failures = 0;
    bool onMainThread = true;
    pf::Value reply;
    ServiceReply decoded;
    NetError error;
    double at = 0;  // clock time of the callback
};

inline ZqvNetAPIClient::Handler recordInto(const std::shared_ptr<Outcome>& out) {
    return [out](const ServiceReply& reply) {
        if (reply.failed()) {
            ++out->failures;
            out->error = reply.error;
        } else {
            ++out->successes;
            out->reply = reply.body;
            out->decoded = reply;
        }
        out->at = pf::Clock::now();
        out->onMainThread = out->onMainThread && pf::RunLoop::main().isMainThread();
    };
}

}  // namespace harness
