#include "app/demo/DemoSession.h"

namespace demo::session {

namespace {
constexpr const char* kSessionSection = "session";
// The envelope's member for a request sent without a login: the upload marker.
constexpr const char* kUploadMarker = "1";
}  // namespace

std::string member(State& state) { return state.section(kSessionSection)["member"].toString(); }

void begin(State& state, const std::string& member) { state.section(kSessionSection).set("member", member); }

void end(State& state) { state.section(kSessionSection).remove("member"); }

std::string claimed(const Fields& fields) {
    const std::string envelope = field(fields, "bi.mi");
    if (envelope.empty() || envelope == kUploadMarker || envelope == field(fields, "bi.ctoken")) return {};
    return envelope;
}

std::optional<std::string> refusal(State& state, const Fields& fields) {
    const std::string claim = claimed(fields);
    if (claim.empty() || claim == member(state)) return std::nullopt;
    return envelope(kExpiredCode, kExpiredText);
}

}  // namespace demo::session
