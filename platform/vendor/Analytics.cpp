#include "platform/vendor/Analytics.h"

#include <algorithm>

#include "platform/foundation/Clock.h"
#include "platform/vendor/StandIn.h"

namespace pf {

Analytics& Analytics::shared() { return StandIn<Analytics>::current(); }

void Analytics::start(const std::string& appKey, ReportPolicy policy, const std::string& channelId) {
    started_ = true;
    appKey_ = appKey;
    policy_ = policy;
    channel_ = channelId;
}

void Analytics::event(const std::string& eventId) { records_.push_back({Record::Kind::Event, eventId, Clock::now()}); }

void Analytics::beginPage(const std::string& pageName) {
    records_.push_back({Record::Kind::BeginPage, pageName, Clock::now()});
}

void Analytics::endPage(const std::string& pageName) {
    records_.push_back({Record::Kind::EndPage, pageName, Clock::now()});
}

std::vector<std::string> Analytics::events() const {
    std::vector<std::string> out;
    for (const auto& r : records_) {
        if (r.kind == Record::Kind::Event) out.push_back(r.name);
    }
    return out;
}

std::vector<std::string> Analytics::openPages() const {
    std::vector<std::string> open;
    for (const auto& r : records_) {
        if (r.kind == Record::Kind::BeginPage) {
            open.push_back(r.name);
        } else if (r.kind == Record::Kind::EndPage) {
            auto it = std::find(open.rbegin(), open.rend(), r.name);
            if (it != open.rend()) open.erase(std::next(it).base());
        }
    }
    return open;
}

void Analytics::reset() { *this = Analytics(); }

}  // namespace pf
