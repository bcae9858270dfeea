#include "community/questions/ZQPostCommentController.h"

#include <algorithm>

#include "community/KeyboardObserving.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

pf::Font composerFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

void ZQPostCommentController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    const double w = pf::Screen::main().bounds().width();
    if (answering()) {
        setTitle("回答问题");
    } else {
        const auto name = postType_ == 1 ? (model_ ? model_->userName() : std::nullopt)
                                         : (subModel_ ? subModel_->userName() : std::nullopt);
        setTitle(pf::format("回复%s的评论", name.value_or("").c_str()));
    }
    auto submit = pf::Button::create();
    submit->setTitle("提交", pf::ControlState::Normal);
    submit->setTitleColor(pf::Color::rgb255(235, 55, 96), pf::ControlState::Normal);
    submit->titleLabel()->setFont(composerFont(14));
    submit->sizeToFit();
    submit->addTarget(sharedSelf(this), &ZQPostCommentController::postComment, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<pf::BarButtonItem>(submit));

    auto box = std::make_shared<pf::View>();
    box->backgroundColor = pf::Color::rgb255(239, 239, 239);
    auto title = std::make_shared<pf::Label>();
    title->numberOfLines = 3;
    title->setFont(composerFont(14));
    title->setTextColor(pf::Color::black());
    double boxHeight = 0;
    if (answering() && questionModel_) {
        title->setText(questionModel_->questionTitle);
        const auto& metrics = pf::TextMetrics::current();
        const double height = std::min(metrics.measure(questionModel_->questionTitle, title->font(), w - 20).height,
                                       3 * metrics.measure("单行高度", title->font(), w - 20).height);
        title->setFrame({10, 10, w - 20, height});
        boxHeight = height + 20;
    }
    box->setFrame({0, 0, w, boxHeight});
    box->addSubview(title);
    view()->addSubview(box);
    contentView_ = box;

    contentTextView_ = PlaceholderTextView::create({10, boxHeight, w - 20, w * 130 / 320});
    contentTextView_->setFont(composerFont(13));
    contentTextView_->setTextColor(pf::Color::rgb255(115, 115, 115));
    contentTextView_->backgroundColor = pf::Color::clear();
    contentTextView_->setPlaceholderColor(pf::Color::lightGray());
    contentTextView_->returnKeyType = pf::ReturnKeyType::Done;
    contentTextView_->autocapitalizationType = pf::AutocapitalizationType::None;
    contentTextView_->tag = 1001;
    contentTextView_->accessibilityIdentifier = "commentText";
    contentTextView_->setDelegate(sharedSelf(this));
    view()->addSubview(contentTextView_);
    if (pf::Screen::main().bounds().height() == 480) {
        contentTextView_->setPlaceholder("说你想说的");
    } else {
        contentTextView_->becomeFirstResponder();
    }
    textFrame_ = contentTextView_->frame();
    if (answering()) {
        bottomLabel_ = std::make_shared<pf::View>(pf::Rect(0, contentTextView_->frame().maxY(), w, 1));
        bottomLabel_->backgroundColor = pf::Color::rgb255(217, 217, 217);
        view()->addSubview(bottomLabel_);
    }
}

void ZQPostCommentController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    observeKeyboardOnce(this, observingKeyboard_, &ZQPostCommentController::keyboardWillShow,
                        &ZQPostCommentController::keyboardWillHide);
}

void ZQPostCommentController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observingKeyboard_ = false;
}

namespace {
bool composerOnSmallScreen() { return pf::Screen::main().bounds().height() == 480; }
}  // namespace

void ZQPostCommentController::keyboardWillShow(const pf::Notification& note) {
    if (!contentTextView_->isFirstResponder() || !composerOnSmallScreen()) return;
    moveInputBarWithKeyboardHeight(pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height(),
                                   note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble());
}

void ZQPostCommentController::keyboardWillHide(const pf::Notification& note) {
    if (!composerOnSmallScreen()) return;
    moveInputBarWithKeyboardHeight(0, note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble());
}

void ZQPostCommentController::moveInputBarWithKeyboardHeight(double height, double duration) {
    const double offset = answering() ? contentView_->frame().height() - 20 + 60 : 0;
    std::weak_ptr<ZQPostCommentController> weak = sharedSelf(this);
    if (height > 0) {
        if (viewFrame_.isEmpty()) viewFrame_ = view()->frame();
        pf::animate(duration, [weak, offset] {
            auto s = weak.lock();
            if (!s) return;
            s->contentTextView_->setFrame(s->textFrame_.offsetBy(0, -offset));
            if (s->bottomLabel_) s->bottomLabel_->setFrame({0, s->textFrame_.maxY() - offset, s->textFrame_.width() + 20, 1});
            if (auto nav = s->navigationController()) nav->setNavigationBarHidden(true, false);
            if (s->answering()) {
                s->contentView_->hidden = true;
            } else {
                s->view()->setFrame(s->viewFrame_.offsetBy(0, -44));
            }
        });
        return;
    }
    pf::animate(0.25, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->contentTextView_->setFrame(s->textFrame_);
        if (s->bottomLabel_) s->bottomLabel_->setFrame({0, s->textFrame_.maxY(), s->textFrame_.width() + 20, 1});
        if (!s->viewFrame_.isEmpty()) s->view()->setFrame(s->viewFrame_);
        if (auto nav = s->navigationController()) nav->setNavigationBarHidden(false, false);
        s->contentView_->hidden = false;
    });
}

bool ZQPostCommentController::shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) {
    if (replacement == "\n") {
        view.resignFirstResponder();
        return false;
    }
    const size_t current = pf::utf16Length(view.text());
    const size_t added = pf::utf16Length(replacement);
    if (current - range.length + added <= kMaxLength) return true;
    const size_t room = kMaxLength - std::min(kMaxLength, current - range.length);
    if (room > 0) {
        view.setText(pf::replaceRange(view.text(), range, pf::substringTo(replacement, room)));
        didChange(view);
    }
    return false;
}

void ZQPostCommentController::didChange(pf::TextView& view) {
    if (pf::utf16Length(view.text()) > kMaxLength) view.setText(pf::substringTo(view.text(), kMaxLength));
    if (view.text().empty()) contentTextView_->setPlaceholder("");
    contentTextView_->textDidChanged();
}

PCMNWE::ReplyToSave ZQPostCommentController::replyToSave(const std::string& text) const {
    const bool toAnswer = postType_ == 1;
    PCMNWE::ReplyToSave reply;
    reply.answerId = model_ ? model_->answerId : "";
    reply.answerContent = text;
    reply.toComment = !toAnswer;
    if (toAnswer && model_) {
        reply.qtId = model_->questionId;
        reply.anMemberId = model_->memberId;
        reply.frontContent = model_->answerContent;
    } else if (!toAnswer && subModel_) {
        reply.qtId = subModel_->questionId;
        reply.anMemberId = subModel_->memberId;
        reply.frontContent = subModel_->answerContent;
    }
    return reply;
}

void ZQPostCommentController::postComment() {
    const std::string text = contentTextView_->text();
    if (text.empty()) {
        customAlert(answering() ? "请输入内容!" : "请输入评价!");
        return;
    }
    contentTextView_->resignFirstResponder();
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<ZQPostCommentController> weak = sharedSelf(this);
    auto done = [weak, text](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->replied(reply, text);
    };
    if (answering()) {
        requests().add(PCMNWE::saveAnswer({.memberId = GlobalUtils::getMemberId(),
                                           .qtId = questionModel_ ? questionModel_->qtId : "",
                                           .answerContent = text,
                                           .askerId = questionModel_ ? questionModel_->memberId : ""},
                                          done));
    } else {
        requests().add(PCMNWE::saveReply(replyToSave(text), done));
    }
}

void ZQPostCommentController::replied(const ServiceReply& reply, const std::string& text) {
    if (reply.handled()) {
        ProgressOverlayPCM::hideHUDPCM();
        return;
    }
    if (!reply.accepted()) {
        ProgressOverlayPCM::hideHUDPCMWithText(answering() ? "回答失败" : "评论失败", false);
        return;
    }
    if (answering()) {
        ProgressOverlayPCM::hideHUDPCMWithText("回答成功", true);
        if (auto nav = navigationController()) nav->popViewController(true);
        refreshContentTextView();
        if (const auto* saved = reply.mappedAs<PCMNWE::SavedAnswer>(); saved && saved->earnedPoints) addPointWith("2");
        return;
    }
    ProgressOverlayPCM::hideHUDPCMWithText("评论成功", true);
    const auto* saved = reply.mappedAs<PCMNWE::SavedReply>();
    setupAnswerCellWithAnswerId(saved ? saved->answerId : "", text);
    refreshContentTextView();
}

void ZQPostCommentController::setupAnswerCellWithAnswerId(const std::string& answerId, const std::string& text) {
    if (model_) {
        auto comment = std::make_shared<ZQQuestionSubAnswerModel>();
        comment->headportrait = pf::UserDefaults::standard().stringForKey("avatarUrl").value_or("");
        comment->setUserName(GlobalUtils::getName());
        comment->answerContent = text;
        comment->answerDate_ = pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd HH:mm:ss");
        comment->memberId = GlobalUtils::getMemberId();
        comment->answerId = answerId;
        const bool toAnswer = postType_ == 1;
        comment->anUserName = (toAnswer ? model_->userName() : (subModel_ ? subModel_->userName() : std::nullopt)).value_or("");
        comment->anMemberId = toAnswer ? model_->memberId : (subModel_ ? subModel_->memberId : "");
        comment->answerType = toAnswer ? "1" : "2";
        model_->awList.insert(model_->awList.begin(), comment);
    }
    if (auto nav = navigationController()) nav->popViewController(true);
}

void ZQPostCommentController::refreshContentTextView() {
    contentTextView_->setText("");
    didChange(*contentTextView_);
    contentTextView_->setPlaceholder("");
}

void ZQPostCommentController::addPointWith(const std::string& value) {
    pf::dispatchAfter(1.0, [value] {
        const auto windows = pf::Window::windows();
        if (windows.empty()) return;
        const auto window = windows.back();
        auto label = std::make_shared<pf::Label>();
        label->setText("+ " + value);
        label->setFont(composerFont(24));
        label->setTextColor(pf::Color::rgb255(255, 55, 96));
        label->setTextAlignment(pf::TextAlignment::Center);
        const pf::Size size = pf::TextMetrics::current().measure(label->text(), label->font(), window->bounds().width());
        const pf::Rect b = window->bounds();
        label->setFrame({(b.width() - size.width) / 2, (b.height() - size.height) / 2, size.width, size.height});
        window->addSubview(label);
        const pf::Rect start = label->frame();
        pf::animate(1.0, [label, start] { label->setFrame(start.offsetBy(0, -10)); },
                    [label](bool) { label->removeFromSuperview(); });
    });
}
