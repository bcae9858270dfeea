#include "friends/RelateMyFriendView.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr const char* kNote = "亲~添加亲密好友后，您消费返还的积分同时也将返还给亲密好友!";
const pf::Color kFieldBorder = pf::Color::hex(0xB9B9B9);

}  // namespace

std::shared_ptr<RelateMyFriendView> RelateMyFriendView::create(std::weak_ptr<RelateMyFriendViewDelegate> delegate) {
    auto popup = std::make_shared<RelateMyFriendView>();
    popup->delegate_ = std::move(delegate);
    const pf::Rect screen = pf::Screen::main().bounds();
    const double w = popup->boxWidth();
    const int step = DisplayHelpers::fontStepForScreen();

    auto field = std::make_shared<pf::TextField>();
    const double fieldHeight = DisplayHelpers::widthScale(35);
    field->setFrame({20, 40 - fieldHeight / 2, w - 40, fieldHeight});
    field->setPlaceholder(kPlaceholder);
    field->setFont(pf::Font::system(14));
    field->layer().borderWidth = 1;
    field->layer().borderColor = kFieldBorder;
    field->layer().cornerRadius = 5;
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->textAlignment = pf::TextAlignment::Center;
    field->keyboardType = pf::KeyboardType::NumberPad;
    field->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(popup));
    popup->box()->addSubview(field);
    popup->numberUITextField_ = field;

    const pf::Font noteFont = pf::Font::boldSystem(14 + step);
    const double noteHeight = pf::TextMetrics::current().measure(kNote, noteFont, w - 40).height;
    auto note = std::make_shared<pf::Label>(pf::Rect(20, field->frame().maxY() + 10, w - 40, noteHeight + 5));
    note->setText(kNote);
    note->setFont(noteFont);
    note->setTextColor(pf::Color::gray());
    note->numberOfLines = 0;
    popup->box()->addSubview(note);

    const pf::Color line = pf::Color::hex(0xB9B9B9, 0.3);
    auto sure = popup->finishBox(note->frame().maxY() + 10,
                                 {.left = "取消",
                                  .leftColour = pf::Color::hex(0xB9B9B9),
                                  .right = "确定",
                                  .rightColour = pf::Color::hex(0xF91B4E),
                                  .fontSize = 15,
                                  .horizontalLine = line,
                                  .verticalLine = line},
                                 {screen.width() / 2, screen.height() / 5});
    sure->addTarget(std::weak_ptr<RelateMyFriendView>(popup), &RelateMyFriendView::sureButtonClick,
                    pf::ControlEvents::TouchUpInside);
    return popup;
}

void RelateMyFriendView::sureButtonClick(pf::Button& sender) {
    // The entry is read by the delegate before the pop-up goes.
    if (auto d = delegate_.lock()) d->relateMyFriend(*this, sender, *numberUITextField_);
    closeView();
}

bool RelateMyFriendView::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                       const std::string& replacement) {
    if (replacement == "\n") return true;
    const std::string result = pf::replaceRange(field.text(), range, replacement);
    if (pf::utf16Length(result) <= kMaxLength) return true;
    // A longer entry (a paste) keeps its first characters.
    field.setText(pf::substringTo(result, kMaxLength));
    return false;
}

bool RelateMyFriendView::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}
