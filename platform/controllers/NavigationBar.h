#pragma once
// NavigationBar: the bar at the top of a navigation controller (44 points high, under the
// 20-point status bar). It shows the top screen's navigation item: a back button (unless
// hidden or replaced by left items), the left items, the title (a label, or the item's title
// view) and the right items.
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace pf {

class Button;
class Label;

// The look given to every bar made afterwards (set once at start-up).
struct NavigationBarAppearance {
    Color tintColor = Color::systemBlue();
    Color barTintColor = Color::clear();  // clear: the default bar colour
    Font titleFont = Font::boldSystem(17);
    Color titleColor = Color::black();
    std::shared_ptr<Image> backgroundImage;
    std::shared_ptr<Image> shadowImage;
    std::shared_ptr<Image> backIndicatorImage;
};

class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;
    static constexpr double kStatusBarHeight = 20;
    static constexpr double kMargin = 8;   // from the bar's edges and between items

    NavigationBar();
    explicit NavigationBar(const Rect& frame);
    ~NavigationBar() override;

    static NavigationBarAppearance& appearance();

    // Look.
    Color barTintColor = Color::clear();
    const Font& titleFont() const { return titleFont_; }
    const Color& titleColor() const { return titleColor_; }
    void setTitleTextAttributes(const Font& font, const Color& color);
    const std::shared_ptr<Image>& backgroundImage() const { return background_; }
    void setBackgroundImage(std::shared_ptr<Image> image);
    std::shared_ptr<Image> shadowImage;
    std::shared_ptr<Image> backIndicatorImage;
    // A translucent bar lets screens run under it. Default: translucent, unless a background
    // image was set (an opaque picture makes the bar opaque, as on the phone).
    bool isTranslucent() const;
    void setTranslucent(bool translucent) { translucent_ = translucent ? 1 : 0; }

    // Content: the item on top and the one below it (its back button title).
    void setItems(std::shared_ptr<NavigationItem> top, std::shared_ptr<NavigationItem> back);
    const std::shared_ptr<NavigationItem>& topItem() const { return top_; }
    const std::shared_ptr<NavigationItem>& backItem() const { return back_; }

    // The views shown (for tests): title label, back button (nullptr when not shown).
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    std::shared_ptr<Button> backButton() const { return showsBack_ ? backButton_ : nullptr; }
    std::string backButtonTitle() const;
    // Called when the back button is tapped (the navigation controller pops).
    std::function<void()> onBack;
    void tapBack();

    void layoutSubviews() override;
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "NavigationBar"; }

private:
    void rebuild();

    Font titleFont_;
    Color titleColor_;
    std::shared_ptr<Image> background_;
    int translucent_ = -1;  // -1: inferred
    std::shared_ptr<NavigationItem> top_, back_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Button> backButton_;
    bool showsBack_ = false;
    std::vector<std::shared_ptr<View>> shown_;
};

}  // namespace pf
