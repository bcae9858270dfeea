#pragma once
// TabBar: the bar at the bottom of a tab bar controller (49 points high): one button per
// item showing its title (and a badge label when the item has a badge).
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/TabBarItem.h"
#include "platform/ui/View.h"

namespace pf {

class Button;
class Label;

class TabBar : public View {
public:
    static constexpr double kHeight = 49;

    TabBar();
    explicit TabBar(const Rect& frame);
    ~TabBar() override;

    void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    // -1 when nothing is selected.
    long selectedIndex() const { return selected_; }
    void setSelectedIndex(long index);
    std::shared_ptr<TabBarItem> selectedItem() const;

    // The item buttons, in item order, and the badge label of an item (nullptr when none).
    const std::vector<std::shared_ptr<Button>>& itemButtons() const { return buttons_; }
    std::shared_ptr<Label> badgeLabel(size_t index) const;

    // A tap on an item (the tab bar controller decides what happens).
    std::function<void(size_t)> onTap;
    void tapItem(size_t index);

    bool translucent = true;
    Color barTintColor = Color::clear();
    Color selectedImageTintColor = Color::systemBlue();
    std::shared_ptr<Image> backgroundImage;
    std::shared_ptr<Image> selectionIndicatorImage;

    void layoutSubviews() override;
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "TabBar"; }

private:
    void refreshItem(size_t index);

    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<std::shared_ptr<Label>> badges_;
    long selected_ = -1;
};

}  // namespace pf
