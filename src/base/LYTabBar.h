#pragma once
// LYTabBar: a plain bar of buttons laid out at equal widths, 15 points below its top. Buttons
// are tagged 10000 + their index; a tap selects the button and tells the delegate its tag.
// Adding the first button selects it at once and reports it before its tag is set (index 0).
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
}

class LYTabBar;

class LYTabBarDelegate {
public:
    virtual ~LYTabBarDelegate() = default;
    virtual void tabBar(LYTabBar& bar, long index) {}
};

class LYTabBar : public pf::View {
public:
    static constexpr long kFirstTag = 10000;
    static constexpr double kTopInset = 15;

    static std::shared_ptr<LYTabBar> create(const pf::Rect& frame);
    explicit LYTabBar(const pf::Rect& frame) : pf::View(frame) {}

    void setDelegate(std::weak_ptr<LYTabBarDelegate> d) { delegate_ = std::move(d); }
    void addButtonWithImage(const std::string& image, const std::string& selectedImage, const std::string& title);
    std::shared_ptr<pf::Button> selectedButton() const { return selected_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "LYTabBar"; }

private:
    void select(const std::shared_ptr<pf::Button>& button);
    std::vector<std::shared_ptr<pf::Button>> buttons_;
    std::weak_ptr<pf::Button> selected_;
    std::weak_ptr<LYTabBarDelegate> delegate_;
};
