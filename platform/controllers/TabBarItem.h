#pragma once
// TabBarItem: what a screen shows as its tab: title, images and a badge.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace pf {

class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::string title, std::shared_ptr<Image> image, long tag = 0)
        : tag(tag), title_(std::move(title)), image_(std::move(image)) {}

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);
    const std::shared_ptr<Image>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::shared_ptr<Image> image);
    void setFinishedSelectedImage(std::shared_ptr<Image> selected, std::shared_ptr<Image> unselected);
    const std::string& badgeValue() const { return badge_; }
    void setBadgeValue(const std::string& badge);
    Point titlePositionAdjustment() const { return titleOffset_; }
    void setTitlePositionAdjustment(Point offset);
    bool enabled = true;
    long tag = 0;

    // The tab bar showing the item hears of its changes (one listener).
    void setChangeHandler(std::function<void()> fn) { changed_ = std::move(fn); }

private:
    void notify() {
        if (changed_) changed_();
    }
    std::string title_;
    std::shared_ptr<Image> image_, selectedImage_;
    std::string badge_;
    Point titleOffset_;
    std::function<void()> changed_;
};

}  // namespace pf
