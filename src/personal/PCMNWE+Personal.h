#pragma once
// PCMNWE: the profile requests of the personal centre: the profile update, the avatar upload, the
// relationship status, the photo wall and the cover picture. Each posts to the main service base +
// path and hands the reply to the handler unchanged; the member summary and the logout are the
// core's (core/PCMNWE+MemberInfo.h), and so are a member's public profile and following a member
// (core/PCMNWE+MemberHome.h).
#include <memory>
#include <string>
#include <vector>

#include "core/PCMNWE.h"

namespace pf {
class Image;
}

namespace PCMNWE {

// What a profile update names. Every text but the member id is sent only when it is not empty.
struct MemberInfoUpdate {
    std::string memberId{};
    std::string email{};
    std::string name{};
    std::string idnumber{};
    std::string sex{};
    std::string birthday{};
    std::string addr{};
    std::string isTask{};
};

// "member/upBsMemberr" {memberId; name, email, idnumber, sex, addr, birthday, isTask when not
// empty; mobile = the saved member's; headportrait = the user default `avatarUrl` when it is not
// empty}. An accepted reply's `data` is the updated member record.
Request memberInfoUpdate(const MemberInfoUpdate& update, Handler handler);

// "member/uploadHeadImg" {memberId, headImg (the picture as Base64 text), isTask when not empty}.
// An accepted reply's `data` is the new avatar address.
Request uploadHeadImg(const std::string& memberId, const std::string& headImg, const std::string& isTask,
                      Handler handler);

// "snsindex/updateInfo" {isSingle: "1" … "6"}: the member's relationship status.
Request updateSingleState(const std::string& isSingle, Handler handler);

// "photowall/uploadPhotoes": the pictures added to the member's photo wall, one multipart part
// each under "files" in the order given, no form fields of its own.
Request uploadPhotoes(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler);
// "photowall/uploadBackgroundImg" {imgStr}: the member's cover picture as Base64 text.
Request uploadBackgroundImg(const std::string& imgStr, Handler handler);
// "photowall/deletePhotoes" {photoIds}: takes one photo off the member's wall.
Request deletePhotoes(const std::string& photoIds, Handler handler);

}  // namespace PCMNWE
