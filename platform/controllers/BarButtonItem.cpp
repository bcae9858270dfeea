#include "platform/controllers/BarButtonItem.h"

#include "platform/ui/Button.h"

namespace pf {
namespace {
const char* systemTitle(BarButtonSystemItem s) {
    switch (s) {
        case BarButtonSystemItem::Done: return "完成";
        case BarButtonSystemItem::Cancel: return "取消";
        case BarButtonSystemItem::Edit: return "编辑";
        case BarButtonSystemItem::Save: return "存储";
        default: return "";
    }
}
}  // namespace

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style) : style(style), title_(std::move(title)) {}

BarButtonItem::BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style)
    : style(style), image_(std::move(image)) {}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

BarButtonItem::BarButtonItem(BarButtonSystemItem system) : system_(system), hasSystem_(true) {
    title_ = systemTitle(system);
    if (system == BarButtonSystemItem::Done) style = BarButtonItemStyle::Done;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withTitle(const std::string& title, Action action) {
    auto item = std::make_shared<BarButtonItem>(title);
    item->setAction(std::move(action));
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(std::shared_ptr<Image> image, Action action) {
    auto item = std::make_shared<BarButtonItem>(std::move(image));
    item->setAction(std::move(action));
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
    return std::make_shared<BarButtonItem>(std::move(view));
}

std::shared_ptr<BarButtonItem> BarButtonItem::withSystemItem(BarButtonSystemItem system, Action action) {
    auto item = std::make_shared<BarButtonItem>(system);
    item->setAction(std::move(action));
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::fixedSpace(double w) {
    auto item = std::make_shared<BarButtonItem>(BarButtonSystemItem::FixedSpace);
    item->width = w;
    return item;
}

bool BarButtonItem::isSpace() const {
    return hasSystem_ && (system_ == BarButtonSystemItem::FixedSpace || system_ == BarButtonSystemItem::FlexibleSpace);
}

void BarButtonItem::setTitle(const std::string& title) {
    title_ = title;
    refreshButton();
    notify();
}

void BarButtonItem::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    refreshButton();
    notify();
}

void BarButtonItem::setTintColor(const Color& color) {
    tintColor = color;
    refreshButton();
}

void BarButtonItem::setBackgroundImage(std::shared_ptr<Image> image) {
    backgroundImage_ = std::move(image);
    refreshButton();
    notify();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> view) {
    customView_ = std::move(view);
    notify();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (button_) button_->setEnabled(enabled);
}

void BarButtonItem::tap() {
    if (!enabled_ || !action_) return;
    auto keep = weak_from_this().lock();  // the action may drop the last owner
    auto action = action_;
    action(*this);
}

std::shared_ptr<View> BarButtonItem::view() {
    if (customView_) return customView_;
    if (isSpace()) return nullptr;
    if (!button_) {
        button_ = std::make_shared<Button>(ButtonType::System);
        std::weak_ptr<BarButtonItem> weak = weak_from_this();
        button_->addAction(
            [weak](Control&) {
                if (auto item = weak.lock()) item->tap();
            },
            ControlEvents::TouchUpInside);
        refreshButton();
    }
    return button_;
}

void BarButtonItem::refreshButton() {
    if (!button_) return;
    // The tint first: the title takes its colour from it.
    if (tintColor.a > 0) button_->tintColor = tintColor;
    button_->setTitle(title_, ControlState::Normal);
    button_->setImage(image_, ControlState::Normal);
    button_->setBackgroundImage(backgroundImage_, ControlState::Normal);
    button_->titleLabel()->setFont(style == BarButtonItemStyle::Done ? Font::boldSystem(titleFont.size) : titleFont);
    button_->setEnabled(enabled_);
    button_->sizeToFit();
    if (width > 0) {
        Rect f = button_->frame();
        button_->setFrame(Rect(f.x(), f.y(), width, f.height()));
    }
    Rect f = button_->frame();
    if (f.height() < 30) button_->setFrame(Rect(f.x(), f.y(), std::max(f.width(), 30.0), 30));
}

}  // namespace pf
