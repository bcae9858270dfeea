#pragma once
// The service's reply envelope, as tests script it: {"result":{"code":…,"msg":…},"data":…}.
// Every reply a test builds starts here; a test's own helper only adds its path's fields.
//
//   service.reply("score/queryScore", okReply(R"({"usable_score":"12000"})"));
//   service.reply("member/login", refusedReply("密码错误"));
//   service.reply("hotelOfHte/getHotelInfo", merged(replyWithData("1000", rows), R"({"result":{"totalCount":"30"}})"));
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

namespace harness {

// `code` and `msg` in "result"; "data" from the JSON text `dataJson` ("" leaves "data" out).
pf::Value reply(const std::string& code, std::string_view dataJson = "", const std::string& msg = "");
// The same with "data" given as a value (nil leaves it out).
pf::Value replyWithData(const std::string& code, pf::Value data, const std::string& msg = "");
// Accepted: "1000" with "data" from the JSON text `dataJson`.
pf::Value okReply(std::string_view dataJson = "{}", const std::string& msg = "成功");
// Refused: `code` with `msg`, no data.
pf::Value refusedReply(const std::string& msg = "系统繁忙", const std::string& code = "2001");
// `reply` with the members of the JSON object `more` merged in, dictionaries member by member
// (R"({"result":{"totalCount":"108"}})" adds a count beside the code; R"({"message":"…"})" a
// member beside "result").
pf::Value merged(pf::Value reply, std::string_view more);

}  // namespace harness
