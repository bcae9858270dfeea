#include "platform/controllers/TabBarItem.h"

namespace pf {

void TabBarItem::setTitle(const std::string& title) {
    title_ = title;
    notify();
}

void TabBarItem::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    notify();
}

void TabBarItem::setSelectedImage(std::shared_ptr<Image> image) {
    selectedImage_ = std::move(image);
    notify();
}

void TabBarItem::setFinishedSelectedImage(std::shared_ptr<Image> selected, std::shared_ptr<Image> unselected) {
    selectedImage_ = std::move(selected);
    image_ = std::move(unselected);
    notify();
}

void TabBarItem::setBadgeValue(const std::string& badge) {
    badge_ = badge;
    notify();
}

void TabBarItem::setTitlePositionAdjustment(Point offset) {
    titleOffset_ = offset;
    notify();
}

}  // namespace pf
