#pragma once
// Button: a control with a title, an image and a background image per state. A value not
// set for the current state falls back to the one for Normal (a button that is selected and
// highlighted uses the Selected|Highlighted value when set, else the Normal one).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace pf {

enum class ButtonType { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd };

class Button : public Control {
public:
    explicit Button(ButtonType type = ButtonType::Custom);
    explicit Button(const Rect& frame, ButtonType type = ButtonType::Custom);
    static std::shared_ptr<Button> create(ButtonType type = ButtonType::Custom) {
        return std::make_shared<Button>(type);
    }
    static std::shared_ptr<Button> buttonWithType(ButtonType type) { return create(type); }

    ButtonType buttonType() const { return type_; }

    // Per-state values.
    void setTitle(const std::string& title, ControlState state);
    std::string titleForState(ControlState state) const;
    void setAttributedTitle(const std::optional<AttributedString>& title, ControlState state);
    std::optional<AttributedString> attributedTitleForState(ControlState state) const;
    void setTitleColor(const Color& color, ControlState state);
    Color titleColorForState(ControlState state) const;
    void setTitleShadowColor(const Color& color, ControlState state);
    Color titleShadowColorForState(ControlState state) const;
    void setImage(std::shared_ptr<Image> image, ControlState state);
    std::shared_ptr<Image> imageForState(ControlState state) const;
    void setBackgroundImage(std::shared_ptr<Image> image, ControlState state);
    std::shared_ptr<Image> backgroundImageForState(ControlState state) const;

    // Values for the current state.
    std::string currentTitle() const { return titleForState(state()); }
    std::optional<AttributedString> currentAttributedTitle() const { return attributedTitleForState(state()); }
    Color currentTitleColor() const { return titleColorForState(state()); }
    std::shared_ptr<Image> currentImage() const { return imageForState(state()); }
    std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // The label and image view that show the current title and image, kept up to date with
    // the state; each is hidden while it has nothing to show. Set the title's font through
    // titleLabel()->setFont.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    EdgeInsets contentEdgeInsets;
    EdgeInsets titleEdgeInsets;
    EdgeInsets imageEdgeInsets;
    bool adjustsImageWhenHighlighted = true;
    bool adjustsImageWhenDisabled = true;
    bool showsTouchWhenHighlighted = false;
    bool reversesTitleShadowWhenHighlighted = false;

    // Frames of the title and image inside the bounds (the layout pass applies them).
    virtual Rect titleRectForContentRect(const Rect& contentRect) const;
    virtual Rect imageRectForContentRect(const Rect& contentRect) const;
    Rect contentRectForBounds(const Rect& bounds) const { return contentEdgeInsets.inset(bounds); }

    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "Button"; }
    std::string displayText() const override;  // the current title (attributed or plain)

protected:
    void stateDidChange() override;

protected:
    // The sizes of the current title and image, for the content rects.
    Size titleSize() const;
    Size imageSize() const;

private:
    template <class T>
    using PerState = std::map<ControlState, T>;
    template <class T>
    static const T* lookup(const PerState<T>& m, ControlState s);
    void refresh();

    ButtonType type_;
    PerState<std::string> titles_;
    PerState<AttributedString> attributedTitles_;
    PerState<Color> titleColors_;
    PerState<Color> shadowColors_;
    PerState<std::shared_ptr<Image>> images_;
    PerState<std::shared_ptr<Image>> backgrounds_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
};

}  // namespace pf
