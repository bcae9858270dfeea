#include "platform/controllers/TabBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"

namespace pf {

TabBar::TabBar() : TabBar(Rect(0, 0, 320, kHeight)) {}

TabBar::TabBar(const Rect& frame) : View(frame) { backgroundColor = Color::white(0.97); }

TabBar::~TabBar() {
    for (auto& i : items_) i->setChangeHandler({});
}

namespace {

// A tab: the item's image centred at the top, its title centred below it.
class TabBarButton : public Button {
public:
    TabBarButton() : Button(ButtonType::Custom) {
        titleLabel()->setFont(Font::system(10));
        titleLabel()->setTextAlignment(TextAlignment::Center);
        // Grey titles, the selected one in blue: both read on the bar's light grey.
        setTitleColor(Color::rgb255(110, 110, 110), ControlState::Normal);
        setTitleColor(Color::rgb255(0, 96, 200), ControlState::Selected);
    }
    Rect imageRectForContentRect(const Rect& content) const override {
        Size is = imageSize();
        if (is.width <= 0 && is.height <= 0) return Rect(content.midX(), content.midY(), 0, 0);
        Size ts = titleSize();
        double top = ts.height > 0 ? content.y() + std::max(0.0, (content.height() - is.height - ts.height - 2) / 2)
                                   : content.y() + (content.height() - is.height) / 2;
        return imageEdgeInsets.inset(Rect(content.midX() - is.width / 2, top, is.width, is.height));
    }
    Rect titleRectForContentRect(const Rect& content) const override {
        Size ts = titleSize();
        if (ts.width <= 0) return Rect(content.midX(), content.midY(), 0, 0);
        Rect image = imageRectForContentRect(content);
        double y = image.height() > 0 ? image.maxY() + 2 : content.y() + (content.height() - ts.height) / 2;
        double w = std::min(ts.width, content.width());
        return titleEdgeInsets.inset(Rect(content.midX() - w / 2, y, w, ts.height));
    }
};

}  // namespace

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
    for (auto& i : items_) i->setChangeHandler({});
    for (auto& b : buttons_) b->removeFromSuperview();
    items_ = std::move(items);
    buttons_.clear();
    badges_.assign(items_.size(), nullptr);
    std::weak_ptr<View> weak = weak_from_this();
    for (size_t i = 0; i < items_.size(); ++i) {
        std::shared_ptr<Button> button = std::make_shared<TabBarButton>();
        button->tag = long(i);
        button->addAction(
            [weak, i](Control&) {
                if (auto bar = std::static_pointer_cast<TabBar>(weak.lock())) bar->tapItem(i);
            },
            ControlEvents::TouchUpInside);
        buttons_.push_back(button);
        addSubview(button);
        items_[i]->setChangeHandler([this, i] { refreshItem(i); });  // cleared when the bar lets go
        refreshItem(i);
    }
    if (selected_ >= long(items_.size())) selected_ = items_.empty() ? -1 : 0;
    setSelectedIndex(selected_);
    layoutSubviews();
}

void TabBar::setSelectedIndex(long index) {
    selected_ = (index >= 0 && index < long(items_.size())) ? index : -1;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(long(i) == selected_);
        refreshItem(i);
    }
}

std::shared_ptr<TabBarItem> TabBar::selectedItem() const { return selected_ < 0 ? nullptr : items_[size_t(selected_)]; }

std::shared_ptr<Label> TabBar::badgeLabel(size_t index) const {
    return index < badges_.size() ? badges_[index] : nullptr;
}

void TabBar::tapItem(size_t index) {
    if (index >= items_.size() || !items_[index]->enabled) return;
    if (auto fn = onTap) fn(index);
}

void TabBar::refreshItem(size_t i) {
    if (i >= items_.size()) return;
    auto& item = *items_[i];
    auto& b = *buttons_[i];
    b.setTitle(item.title(), ControlState::Normal);
    b.setImage(item.image(), ControlState::Normal);
    b.setImage(item.selectedImage(), ControlState::Selected);
    b.setEnabled(item.enabled);
    auto& badge = badges_[i];
    if (item.badgeValue().empty()) {
        if (badge) badge->removeFromSuperview();
        badge.reset();
    } else {
        if (!badge) {
            badge = std::make_shared<Label>();
            badge->setFont(Font::system(13));
            badge->setTextColor(Color::white());
            badge->backgroundColor = Color::red();
            badge->setTextAlignment(TextAlignment::Center);
            b.addSubview(badge);
        }
        badge->setText(item.badgeValue());
        Size s = badge->sizeThatFits(Size{0, 0});
        double w = std::max(18.0, s.width + 10);
        badge->setFrame(Rect(b.bounds().width() / 2 + 6, 2, w, 18));
    }
}

void TabBar::layoutSubviews() {
    if (buttons_.empty()) return;
    double w = bounds().width() / double(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame(Rect(w * double(i), 0, w, bounds().height()));
        if (auto& badge = badges_[i]) {
            Rect f = badge->frame();
            badge->setFrame(Rect(w / 2 + 6, 2, f.width(), f.height()));
        }
    }
}

void TabBar::draw(DrawContext& ctx) const {
    Rect b = bounds();
    if (backgroundImage) ctx.drawImage(*backgroundImage, b, ContentMode::ScaleToFill);
    else ctx.fillRect(b, barTintColor.a > 0 ? barTintColor : Color::white(0.97));
    ctx.fillRect(Rect(b.x(), b.y() - 0.5, b.width(), 0.5), Color::white(0, 0.3));
    if (selectionIndicatorImage && selected_ >= 0 && size_t(selected_) < buttons_.size()) {
        ctx.drawImage(*selectionIndicatorImage, buttons_[size_t(selected_)]->frame(), ContentMode::ScaleToFill);
    }
}

}  // namespace pf
