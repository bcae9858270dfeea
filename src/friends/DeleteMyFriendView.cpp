#include "friends/DeleteMyFriendView.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr const char* kPicture = "delete_image";

}  // namespace

std::shared_ptr<DeleteMyFriendView> DeleteMyFriendView::create(const std::string& titleString,
                                                               std::weak_ptr<DeleteMyFriendViewDelegate> delegate) {
    auto popup = std::make_shared<DeleteMyFriendView>();
    popup->delegate_ = std::move(delegate);
    const pf::Rect screen = pf::Screen::main().bounds();
    const double w = popup->boxWidth();
    const int step = DisplayHelpers::fontStepForScreen();

    const std::string text = kMessageStart + titleString + kMessageEnd;
    const pf::Font font = pf::Font::boldSystem(16 + step);
    const double height = pf::TextMetrics::current().measure(text, font, w - 40).height;
    auto message = std::make_shared<pf::Label>(pf::Rect(20, 20, w - 40, height + 5));
    message->setText(text);
    message->setFont(font);
    message->setTextColor(pf::Color::hex(0x5D5D5D));
    message->setTextAlignment(pf::TextAlignment::Center);
    message->numberOfLines = 0;
    popup->box()->addSubview(message);

    auto image = pf::Image::named(kPicture);
    auto picture = std::make_shared<pf::ImageView>(image);
    const pf::Size size = image ? image->size() : pf::Size{0, 0};
    picture->setFrame({(w - size.width) / 2, message->frame().maxY() + 10, size.width, size.height});
    popup->box()->addSubview(picture);

    auto cut = popup->finishBox(picture->frame().maxY() + 10,
                                {.left = "再想想",
                                 .leftColour = pf::Color::red(),
                                 .right = "狠心断绝",
                                 .rightColour = pf::Color::hex(0xB9B9B9),
                                 .fontSize = 16,
                                 .horizontalLine = pf::Color::gray().withAlpha(0.3),
                                 .verticalLine = pf::Color::hex(0xB9B9B9, 0.3)},
                                {screen.width() / 2, screen.height() / 2});
    cut->addTarget(std::weak_ptr<DeleteMyFriendView>(popup), &DeleteMyFriendView::cancelButtonClick,
                   pf::ControlEvents::TouchUpInside);
    return popup;
}

void DeleteMyFriendView::cancelButtonClick(pf::Button& sender) {
    if (auto d = delegate_.lock()) d->deleteMyFriend(*this, sender);
    closeView();
}
