#include "messages/ChatTextView.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "messages/FaceScrollView.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Regex.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextUtil.h"

namespace {

const pf::Color kBarBackground = pf::Color::rgb255(240, 241, 244);
const pf::Color kHairline = pf::Color::hex(0xc8c7cc);
constexpr double kButtonSide = 30, kButtonGap = 40, kMoreInset = 40, kButtonFoot = 37.5, kHasMoreGap = 12;
constexpr double kTextX = 15, kTextY = 7.5, kTextHeight = 35, kTextRightGap = 30, kTextNarrowGap = 15;
constexpr double kTextCorner = 4;
constexpr double kPanelButtonWidth = 41, kPanelButtonHeight = 36, kPictureX = 15, kCameraX = 86, kPanelButtonY = 20;
constexpr double kScrollFoot = 15;  // the rectangle brought into view starts this far above the end

}  // namespace

ChatTextView::ChatTextView(const pf::Rect& frame) : pf::View(frame), originRect_(frame) {}

std::shared_ptr<ChatTextView> ChatTextView::create(const pf::Rect& frame) {
    auto bar = std::make_shared<ChatTextView>(frame);
    bar->setUp();
    return bar;
}

ChatTextView::~ChatTextView() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

void ChatTextView::setUp() {
    const double W = frame().width(), H = frame().height();
    auto self = std::static_pointer_cast<ChatTextView>(shared_from_this());
    std::weak_ptr<ChatTextView> weak = self;
    backgroundColor = kBarBackground;

    inputView_ = std::make_shared<pf::View>(pf::Rect{0, 0, W, H});
    inputView_->backgroundColor = pf::Color::clear();
    auto hairline = std::make_shared<pf::View>(pf::Rect{0, 0, W, 1 / pf::Screen::main().scale()});
    hairline->backgroundColor = kHairline;
    inputView_->addSubview(hairline);
    addSubview(inputView_);

    moreButton_ = pf::Button::create();
    moreButton_->setFrame({W - kMoreInset, (H - kButtonSide) / 2, kButtonSide, kButtonSide});
    moreButton_->setImage(pf::Image::named(kMoreImage), pf::ControlState::Normal);
    moreButton_->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->moreButtonAction(); },
                           pf::ControlEvents::TouchUpInside);
    inputView_->addSubview(moreButton_);

    switchKeyboardButton_ = pf::Button::create();
    switchKeyboardButton_->setFrame({moreButton_->frame().x() - kButtonGap, moreButton_->frame().y(), kButtonSide, kButtonSide});
    switchKeyboardButton_->setImage(pf::Image::named(kFaceImage), pf::ControlState::Normal);
    switchKeyboardButton_->setImage(pf::Image::named(kKeyboardImage), pf::ControlState::Selected);
    switchKeyboardButton_->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->switchKeyboardButtonAction(); },
                                     pf::ControlEvents::TouchUpInside);
    inputView_->addSubview(switchKeyboardButton_);

    textView_ = std::make_shared<pf::TextView>(
        pf::Rect{kTextX, kTextY, switchKeyboardButton_->frame().x() - kTextRightGap, kTextHeight});
    textView_->accessibilityIdentifier = kTextId;
    textView_->layer().cornerRadius = kTextCorner;
    textView_->layer().borderWidth = 1 / pf::Screen::main().scale();
    textView_->layer().borderColor = pf::Color::gray();
    textView_->returnKeyType = pf::ReturnKeyType::Send;
    textView_->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    textView_->setDelegate(self);
    inputView_->addSubview(textView_);
    textViewHeight_ = textView_->sizeThatFits({textView_->frame().width(), 0}).height;

    faceScrollView_ = FaceScrollView::create([weak](const std::string& name) {
        if (auto s = weak.lock()) s->faceChosen(name);
    });
    faceScrollView_->setSendBlock([weak] { if (auto s = weak.lock()) s->send(); });
    faceScrollView_->hidden = true;
    faceScrollView_->setFrame({0, H, W, FaceScrollView::kHeight});
    addSubview(faceScrollView_);

    moreView_ = std::make_shared<pf::View>(faceScrollView_->frame());
    moreView_->backgroundColor = pf::Color::clear();
    moreView_->hidden = true;
    pictureButton_ = pf::Button::create();
    pictureButton_->setFrame({kPictureX, kPanelButtonY, kPanelButtonWidth, kPanelButtonHeight});
    pictureButton_->setImage(pf::Image::named(kPictureImage), pf::ControlState::Normal);
    moreView_->addSubview(pictureButton_);
    photographButton_ = pf::Button::create();
    photographButton_->setFrame({kCameraX, kPanelButtonY, kPanelButtonWidth, kPanelButtonHeight});
    photographButton_->setImage(pf::Image::named(kCameraImage), pf::ControlState::Normal);
    moreView_->addSubview(photographButton_);
    addSubview(moreView_);

    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &ChatTextView::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &ChatTextView::keyboardWillHide);
}

void ChatTextView::setHasMore(bool hasMore) {
    if (hasMore == hasMore_) return;
    hasMore_ = hasMore;
    const double W = frame().width();
    moreButton_->hidden = !hasMore;
    pf::Rect more = moreButton_->frame();
    more.origin.x = hasMore ? W - more.width() - kHasMoreGap : W;
    moreButton_->setFrame(more);
    pf::Rect toggle = switchKeyboardButton_->frame();
    toggle.origin.x = more.x() - toggle.width() - kHasMoreGap;
    switchKeyboardButton_->setFrame(toggle);
    pf::Rect text = textView_->frame();
    text.size.width = toggle.x() - text.x() - kTextNarrowGap;
    textView_->setFrame(text);
}

void ChatTextView::show() { textView_->becomeFirstResponder(); }

double ChatTextView::containerHeight() const {
    auto container = superview();
    return container ? container->bounds().height() : 0;
}

void ChatTextView::reportHeight(double height) {
    if (heightDidChangeBlock_) heightDidChangeBlock_(height);
}

// ---- Growth

void ChatTextView::didChange(pf::TextView&) { grow(false); }

void ChatTextView::textViewEmjoyDidChange() { grow(true); }

void ChatTextView::grow(bool placeBoard) {
    const double fitting = textView_->sizeThatFits({textView_->frame().width(), 0}).height;
    if (fitting < textViewHeight_) return;
    const double line = std::trunc(pf::TextMetrics::current().lineHeight(textView_->font()));
    const pf::Size content = textView_->contentSize();
    if (line > 0 && long(std::trunc(content.height / line)) > kMaximumLines) {
        textView_->scrollRectToVisible({0, content.height - kScrollFoot, content.width, line}, true);
        return;
    }
    const double d = fitting - textView_->frame().height();
    pf::Rect text = textView_->frame();
    text.size.height = fitting;
    textView_->setFrame(text);
    pf::Rect strip = inputView_->frame();
    strip.size.height += d;
    inputView_->setFrame(strip);
    originRect_ = {strip.x(), originRect_.y() - d, strip.width(), strip.height()};
    pf::Rect more = moreButton_->frame();
    moreButton_->setFrame({more.x(), strip.height() - kButtonFoot, kButtonSide, kButtonSide});
    switchKeyboardButton_->setFrame({more.x() - kButtonGap, strip.height() - kButtonFoot, kButtonSide, kButtonSide});
    pf::Rect bar = frame();
    setFrame({bar.x(), bar.y() - d, bar.width(), bar.height() + d});
    if (placeBoard) {
        faceScrollView_->setFrame({0, strip.maxY(), originRect_.width(), faceScrollView_->frame().height()});
    }
    reportHeight(containerHeight() - frame().y());
}

// ---- Keyboard and panels

void ChatTextView::keyboardWillShow(const pf::Notification& note) {
    faceScrollView_->hidden = true;
    auto container = superview();
    const pf::Rect end = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]);
    const pf::Rect keyboard = container ? container->convertRectFrom(end, nullptr) : end;
    keyboardHeight_ = keyboard.height();
    reportHeight(keyboardHeight_ + originRect_.height());
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    const pf::Rect raised{originRect_.x(), keyboard.y() - originRect_.height(), originRect_.width(), originRect_.height()};
    std::weak_ptr<ChatTextView> weak = std::static_pointer_cast<ChatTextView>(shared_from_this());
    pf::animate(
        duration, [weak, raised] { if (auto s = weak.lock()) s->setFrame(raised); },
        [weak](bool) { if (auto s = weak.lock()) s->switchKeyboardButton_->setSelected(false); });
}

void ChatTextView::keyboardWillHide(const pf::Notification& note) {
    if (isShowFaceView_) return;
    reportHeight(originRect_.height());
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    std::weak_ptr<ChatTextView> weak = std::static_pointer_cast<ChatTextView>(shared_from_this());
    pf::animate(duration, [weak] { if (auto s = weak.lock()) s->setFrame(s->originRect_); });
}

void ChatTextView::switchKeyboardButtonAction() {
    switchKeyboardButton_->setSelected(!switchKeyboardButton_->isSelected());
    if (!switchKeyboardButton_->isSelected()) {
        isShowFaceView_ = false;
        textView_->becomeFirstResponder();
        return;
    }
    isShowFaceView_ = true;
    faceScrollView_->hidden = false;
    textView_->resignFirstResponder();
    const double panel = faceScrollView_->frame().height();
    std::weak_ptr<ChatTextView> weak = std::static_pointer_cast<ChatTextView>(shared_from_this());
    pf::animate(kPanelAnimation, [weak, panel] {
        auto s = weak.lock();
        if (!s) return;
        s->moreView_->hidden = true;
        s->faceScrollView_->setFrame({0, s->inputView_->frame().maxY(), s->originRect_.width(), panel});
        s->setFrame({0, s->originRect_.y() - panel, s->originRect_.width(), s->originRect_.height() + panel});
    });
    reportHeight(containerHeight() - frame().y());
}

void ChatTextView::moreButtonAction() {
    isShowFaceView_ = true;
    moreView_->hidden = false;
    textView_->resignFirstResponder();
    const double panel = faceScrollView_->frame().height();
    std::weak_ptr<ChatTextView> weak = std::static_pointer_cast<ChatTextView>(shared_from_this());
    pf::animate(
        kPanelAnimation,
        [weak, panel] {
            auto s = weak.lock();
            if (!s) return;
            s->faceScrollView_->hidden = true;
            s->moreView_->setFrame({0, s->inputView_->frame().maxY(), s->originRect_.width(), panel});
            s->setFrame({0, s->originRect_.y() - panel, s->originRect_.width(), s->originRect_.height() + panel});
        },
        [weak](bool) { if (auto s = weak.lock()) s->switchKeyboardButton_->setSelected(false); });
    reportHeight(containerHeight() - frame().y());
}

void ChatTextView::dismiss() {
    isShowFaceView_ = false;
    switchKeyboardButton_->setSelected(false);
    faceScrollView_->hidden = true;
    moreView_->hidden = true;
    if (textView_->isFirstResponder()) {
        textView_->resignFirstResponder();
        return;
    }
    std::weak_ptr<ChatTextView> weak = std::static_pointer_cast<ChatTextView>(shared_from_this());
    pf::animate(kPanelAnimation, [weak] { if (auto s = weak.lock()) s->setFrame(s->originRect_); });
    reportHeight(containerHeight() - originRect_.y());
}

// ---- Text

bool ChatTextView::shouldChangeTextInRange(pf::TextView&, pf::Range, const std::string& replacement) {
    if (replacement != "\n") return true;
    send();
    return false;
}

void ChatTextView::send() {
    if (!sendMsgBlock_) return;
    sendMsgBlock_(textView_->text());
    textView_->setText("");
    textViewEmjoyDidChange();
}

void ChatTextView::faceChosen(const std::string& name) {
    if (name == FaceView::kDeleteName) return deleteEmojiStringAction();
    pf::AttributedString text(textView_->text());
    text.replaceCharacters(textView_->selectedRange(), pf::AttributedString(name));
    textView_->setText(text.string());
    textViewEmjoyDidChange();
}

void ChatTextView::deleteEmojiStringAction() {
    const std::string& text = textView_->text();
    if (text.empty()) return;
    pf::AttributedString edited(text);
    const pf::Range selection = textView_->selectedRange();
    if (selection.length > 0) {
        // As a typed delete: the selection goes, the caret stays where it began.
        edited.replaceCharacters(selection, pf::AttributedString());
        textView_->setText(edited.string());
        textView_->setSelectedRange({selection.location, 0});
        return textViewEmjoyDidChange();
    }
    pf::Range gone = pf::lastCharacterRange(text);
    auto matches = pf::Regex::searchAll(kFaceNamePattern, text);
    if (!matches.empty()) {
        const pf::RegexMatch& last = matches.back();
        const bool atEnd = last.range.location + last.range.length == edited.length();
        if (atEnd && QRVEmotion::faceList()[last.text].isString()) gone = last.range;
    }
    edited.replaceCharacters(gone, pf::AttributedString());
    textView_->setText(edited.string());
    textViewEmjoyDidChange();
}
