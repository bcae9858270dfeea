#pragma once
// DemoSession: who is logged in through the demo service. A successful "member/login" begins the
// session of the member it answers; "member/loginout" ends it. The session is part of the kept
// state, so a program that starts again still logged in finds its member's session.
//
// A request acts for the member of the session, never for the one it names: a request whose
// envelope claims a member (`bi.mi` other than the device's own token and the upload marker "1")
// that is not the session's member is answered "9998" (the login has expired: the program logs
// out and asks for a login) before any answer reads or keeps anything. A request that claims no
// member is a guest's.
#include <optional>
#include <string>

#include "app/demo/DemoReplies.h"
#include "app/demo/DemoState.h"

namespace demo::session {

inline constexpr const char* kExpiredCode = "9998";
inline constexpr const char* kExpiredText = "登录已失效，请重新登录";

// The member logged in through the service ("" when nobody is).
std::string member(State& state);
void begin(State& state, const std::string& member);
void end(State& state);

// The member the request's envelope claims; "" for a guest's request.
std::string claimed(const Fields& fields);

// The reply to a request that claims a member other than the session's; nullopt when it may go on.
// Runs under the state's lock.
std::optional<std::string> refusal(State& state, const Fields& fields);

}  // namespace demo::session
