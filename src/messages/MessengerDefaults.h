#pragma once
// MessengerDefaults: the messenger's identity as the device keeps it in user defaults (copied from
// "portrait/settingMessage", removed at logout) and what the screens show when a value is missing.
//   messageTitle     the centre's title ("column name")    default "我的御用信使"
//   systemNickName   the messenger's nickname              default "澜享汇"
//   oneselfNickName  how the messenger addresses the member default "阁下"
//   portraitUrl      the address of the messenger's picture (placeholder "set_news")
//   iconImage        Base64 of the last picture this phone uploaded; shown before portraitUrl
//   arrayCount       how many rows the feed showed last time (decimal text)
// The member's own picture is kept by the profile screens: `headImage` (Base64), else the address
// `avatarUrl`.
#include <memory>
#include <string>

namespace pf {
class ImageView;
class Image;
}  // namespace pf

namespace MessengerDefaults {

inline constexpr const char* kTitleKey = "messageTitle";
inline constexpr const char* kSystemNickNameKey = "systemNickName";
inline constexpr const char* kOneselfNickNameKey = "oneselfNickName";
inline constexpr const char* kPortraitUrlKey = "portraitUrl";
inline constexpr const char* kIconImageKey = "iconImage";
inline constexpr const char* kArrayCountKey = "arrayCount";
inline constexpr const char* kHeadImageKey = "headImage";
inline constexpr const char* kAvatarUrlKey = "avatarUrl";

inline constexpr const char* kDefaultTitle = "我的御用信使";
inline constexpr const char* kDefaultSystemNickName = "澜享汇";
inline constexpr const char* kDefaultOneselfNickName = "阁下";
inline constexpr const char* kPlaceholderImage = "set_news";

// The stored text of `key`; "" when it is absent or not a text.
std::string stored(const char* key);
// The stored text, or `fallback` when it is absent or empty.
std::string storedOr(const char* key, const char* fallback);
// Stores the text and writes the defaults through.
void store(const char* key, const std::string& value);
// A picture kept as Base64 text, read with every character outside the Base64 alphabet ignored;
// nullptr when the text holds no picture.
std::shared_ptr<pf::Image> pictureFromBase64(const std::string& text);

// Fills the view with the messenger's picture: the uploaded `iconImage` when one is stored, else
// the picture at `portraitUrl` (placeholder "set_news").
void showMessengerPicture(const std::shared_ptr<pf::ImageView>& view);
// Fills the view with the member's own picture: `headImage`, else the picture at `avatarUrl`.
void showOwnPicture(const std::shared_ptr<pf::ImageView>& view);

}  // namespace MessengerDefaults
