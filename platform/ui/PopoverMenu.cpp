#include "platform/ui/PopoverMenu.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf {

std::shared_ptr<PopoverMenu> PopoverMenu::create(const Rect& frame, std::vector<std::string> titles) {
    auto menu = std::make_shared<PopoverMenu>(frame, std::move(titles));
    std::weak_ptr<PopoverMenu> weak = menu;
    for (size_t i = 0; i < menu->titles_.size(); ++i) {
        auto row = Button::create();
        row->setFrame({0, double(i) * kRowHeight, frame.width(), kRowHeight});
        row->setTitle(menu->titles_[i], ControlState::Normal);
        row->setTitleColor(Color::white(), ControlState::Normal);
        row->addAction([weak, i](Control&) {
            if (auto m = weak.lock()) m->select(long(i));
        }, ControlEvents::TouchUpInside);
        menu->addSubview(row);
    }
    return menu;
}

PopoverMenu::PopoverMenu(const Rect& frame, std::vector<std::string> titles) : View(frame), titles_(std::move(titles)) {
    backgroundColor = Color::rgb255(51, 51, 51);
    layer().cornerRadius = 4;
    clipsToBounds = true;
}

void PopoverMenu::showInView(const std::shared_ptr<View>& host) {
    if (!host || isShown()) return;
    auto cover = Button::create();
    cover->accessibilityLabel = "关闭";
    std::weak_ptr<PopoverMenu> weak = std::static_pointer_cast<PopoverMenu>(shared_from_this());
    cover->addAction([weak](Control&) {
        if (auto m = weak.lock()) m->dismiss();
    }, ControlEvents::TouchUpInside);
    cover->setFrame(host->bounds());
    host->addSubview(cover);
    cover->addSubview(shared_from_this());
    cover_ = cover;
}

void PopoverMenu::dismiss() {
    if (!isShown()) return;
    auto keep = std::static_pointer_cast<PopoverMenu>(shared_from_this());
    auto cover = cover_.lock();
    removeFromSuperview();
    if (cover) cover->removeFromSuperview();
    if (auto d = delegate.lock()) d->menuPopoverDidDismiss(*this);
}

void PopoverMenu::select(long index) {
    auto keep = std::static_pointer_cast<PopoverMenu>(shared_from_this());
    dismiss();
    if (auto d = delegate.lock()) d->menuPopoverDidSelectMenuItemAtIndex(*this, index);
}

}  // namespace pf
