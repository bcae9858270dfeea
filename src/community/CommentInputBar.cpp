#include "community/CommentInputBar.h"

#include <cfloat>

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "widgets/PlaceholderTextView.h"

std::shared_ptr<CommentInputBar> CommentInputBar::create(double y, const char* textAccessibilityId) {
    const double w = DisplayHelpers::screenWidth();
    auto bar = std::make_shared<CommentInputBar>(pf::Rect(0, y, w, kHeight));
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    bar->backgroundColor = pf::Color::white();

    bar->sendButton_ = pf::Button::create();
    bar->sendButton_->setTitle("发送", pf::ControlState::Normal);
    bar->sendButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    bar->sendButton_->titleLabel()->setFont(font);
    bar->sendButton_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    bar->sendButton_->layer().cornerRadius = 5;
    bar->sendButton_->clipsToBounds = true;
    bar->sendButton_->setFrame({w - 54 - 10, 10, 54, 30});
    bar->addSubview(bar->sendButton_);

    auto text = PlaceholderTextView::create(pf::Rect(10, 10, bar->sendButton_->frame().minX() - 17, 30));
    text->setFont(font);
    text->setTextColor(pf::Color::white(115.0 / 255));
    text->backgroundColor = pf::Color::clear();
    text->setPlaceholderColor(pf::Color::white(153.0 / 255));
    text->autocapitalizationType = pf::AutocapitalizationType::None;
    text->returnKeyType = pf::ReturnKeyType::Done;
    text->layer().borderWidth = 1;
    text->layer().borderColor = pf::Color::lightGray();
    text->layer().cornerRadius = 5;
    text->accessibilityIdentifier = textAccessibilityId;
    bar->textViewHeight_ = text->sizeThatFits({text->frame().width(), DBL_MAX}).height;
    const pf::Rect f = text->frame();
    text->setFrame({f.minX(), f.minY(), f.width(), bar->textViewHeight_});
    bar->textView_ = text;
    bar->addSubview(text);
    return bar;
}

CommentInputBar::CommentInputBar(const pf::Rect& frame) : pf::View(frame) {}

void CommentInputBar::observeKeyboard() {
    if (observing_) return;
    observing_ = true;
    auto self = std::static_pointer_cast<CommentInputBar>(shared_from_this());
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &CommentInputBar::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &CommentInputBar::keyboardWillHide);
}

void CommentInputBar::stopObservingKeyboard() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observing_ = false;
}

void CommentInputBar::keyboardWillShow(const pf::Notification& note) {
    const double height = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    auto host = superview();
    if (!host) return;
    if (!mask_) {
        mask_ = pf::Button::create();
        mask_->setFrame(pf::Screen::main().bounds());
        mask_->backgroundColor = pf::Color::black().withAlpha(0.2);
        mask_->addTarget(std::static_pointer_cast<CommentInputBar>(shared_from_this()), &CommentInputBar::removeMask,
                         pf::ControlEvents::TouchUpInside);
    }
    if (!mask_->superview()) host->insertSubviewBelow(mask_, shared_from_this());
    setTransform(pf::AffineTransform::translation(0, -height));
}

void CommentInputBar::keyboardWillHide(const pf::Notification&) {
    removeMask();
    setTransform(pf::AffineTransform::identity());
}

void CommentInputBar::removeMask() {
    if (auto host = superview()) host->endEditing(true);
    if (mask_) mask_->removeFromSuperview();
}
