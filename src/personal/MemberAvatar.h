#pragma once
// The member's avatar as the personal centre and the profile editor show it: the picture last
// picked on the profile editor (the user default `headImage`, Base64 text) when there is one,
// else the picture at the address `avatarUrl`, with "set_news" until it comes.
#include <memory>

namespace pf {
class ImageView;
}

namespace MemberAvatar {

inline constexpr const char* kHeadImageKey = "headImage";
inline constexpr const char* kAvatarUrlKey = "avatarUrl";
inline constexpr const char* kPlaceholder = "set_news";

void show(const std::shared_ptr<pf::ImageView>& view);

}  // namespace MemberAvatar
