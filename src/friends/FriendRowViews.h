#pragma once
// FriendRowViews: the parts the friends screen's rows share: a row that does not react to
// selection, the round photo (38 points, placeholder "set_news") and the name.
#include <memory>

namespace pf {
class ImageView;
class Label;
class TableViewCell;
}  // namespace pf

namespace FriendRowViews {

inline constexpr const char* kPhotoPlaceholder = "set_news";

// A white row that does not react to selection.
void styleRow(pf::TableViewCell& cell);
// The round photo (corner radius 19).
std::shared_ptr<pf::ImageView> roundPhoto();
// The name label, dark grey.
std::shared_ptr<pf::Label> nameLabel();

}  // namespace FriendRowViews
