#include "wallet/PCMImageOnlineFeedbackController.h"

#include <cmath>

#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "wallet/PCMNWE+Feedback.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

const pf::Color kPageGrey = pf::Color::white(247.0 / 255);
constexpr const char* kSixPerEmSpace = "\u2006";

pf::Size screenSize() { return pf::Screen::main().bounds().size; }

}  // namespace

void PCMImageOnlineFeedbackController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = kPageGrey;
    createTableView();
    createTableViewHeaderView();
    auto self = sharedSelf(this);
    auto& centre = pf::NotificationCenter::defaultCenter();
    centre.addObserver(self, pf::Keyboard::kWillShowNotification, &PCMImageOnlineFeedbackController::keyboardWillShow);
    centre.addObserver(self, pf::Keyboard::kWillHideNotification, &PCMImageOnlineFeedbackController::keyboardWillHide);
    observing_ = true;
}

void PCMImageOnlineFeedbackController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (!observing_) return;
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observing_ = false;
}

void PCMImageOnlineFeedbackController::createTableView() {
    const pf::Size screen = screenSize();
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect(0, 0, screen.width, screen.height - 64 - DisplayHelpers::widthScale(50)), pf::TableViewStyle::Grouped);
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->backgroundColor = kPageGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    view()->addSubview(tableView_);
}

void PCMImageOnlineFeedbackController::createTableViewHeaderView() {
    headerView_ = PCMOnlineFeedbackHeaderView::createOnlineFeedbackHeaderView();
    headerView_->setAllowLength(std::to_string(kMaxLength));
    auto self = sharedSelf(this);
    std::weak_ptr<PCMImageOnlineFeedbackController> weak = self;
    kbToolbar_ = KeyboardDoneBar::make(screenSize().width, [weak] {
        if (auto s = weak.lock()) s->closeKeyboard();
    });
    headerView_->descTextView()->setDelegate(std::weak_ptr<pf::TextViewDelegate>(self));
    headerView_->descTextView()->inputAccessoryView = kbToolbar_;
    for (const auto& field : {headerView_->userInfoPhoneTextField(), headerView_->userInfoEmailTextField()}) {
        field->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
        field->inputAccessoryView = kbToolbar_;
    }
    headerView_->delegate = std::weak_ptr<PCMOnlineFeedbackHeaderViewDelegate>(self);
    const auto& title = headerView_->descTitleLabel();
    title->userInteractionEnabled = true;
    title->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->headerView_->descTextView()->becomeFirstResponder();
    }));
    const pf::Rect frame = headerView_->frame();
    headerView_->setFrame({frame.minX(), frame.minY(), frame.width(), PCMOnlineFeedbackHeaderView::headerViewHeight()});
    tableView_->setTableHeaderView(headerView_);
}

std::shared_ptr<pf::TableViewCell> PCMImageOnlineFeedbackController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                         const pf::IndexPath&) {
    auto cell = tableView.dequeueReusableCell("cell");
    return cell ? cell : std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "cell");
}

// ---- Typing

bool PCMImageOnlineFeedbackController::shouldChangeTextInRange(pf::TextView& view, pf::Range range,
                                                               const std::string& replacement) {
    const std::string text = pf::replaceRange(view.text(), range, replacement);
    const long room = long(kMaxLength) - long(pf::utf16Length(text));
    if (room >= 0) return true;
    // What the change would add past the limit is cut: the text ends at exactly 200.
    const long keep = long(pf::utf16Length(replacement)) + room;
    if (keep >= 1) {
        view.setText(pf::replaceRange(view.text(), range, pf::substringTo(replacement, size_t(keep))));
        textViewDidChange(view);
    }
    return false;
}

void PCMImageOnlineFeedbackController::textViewDidChange(pf::TextView& view) {
    headerView_->descTextView()->textDidChanged();
    if (pf::utf16Length(view.text()) > kMaxLength) view.setText(pf::substringTo(view.text(), kMaxLength));
    headerView_->setAllowLength(std::to_string(kMaxLength - pf::utf16Length(view.text())));
}

bool PCMImageOnlineFeedbackController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                                     const std::string& replacement) {
    const std::string cleaned = pf::replaceAll(pf::replaceRange(field.text(), range, replacement), kSixPerEmSpace, "");
    const size_t limit = field.tag == PCMOnlineFeedbackHeaderView::kPhoneTag ? kPhoneLimit : kEmailLimit;
    if (pf::utf16Length(cleaned) < limit) return true;
    field.setText(pf::substringTo(cleaned, limit));
    return false;
}

void PCMImageOnlineFeedbackController::closeKeyboard() {
    const auto& desc = headerView_->descTextView();
    if (desc->isFirstResponder()) desc->resignFirstResponder();
    for (const auto& field : {headerView_->userInfoPhoneTextField(), headerView_->userInfoEmailTextField()}) {
        if (field->isFirstResponder()) field->resignFirstResponder();
    }
}

// ---- The keyboard

void PCMImageOnlineFeedbackController::keyboardWillShow(const pf::Notification& notification) {
    keyboardVisible_ = true;
    const double height = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]).height();
    if (headerView_->descTextView()->isFirstResponder() && screenSize().width == 320) {
        moveInputBarWithKeyboardHeight(height);
    }
    if (headerView_->userInfoPhoneTextField()->isFirstResponder() ||
        headerView_->userInfoEmailTextField()->isFirstResponder()) {
        textFieldMoveInputBarWithKeyboardHeight(height);
    }
}

void PCMImageOnlineFeedbackController::keyboardWillHide(const pf::Notification&) {
    keyboardVisible_ = false;
    if (screenSize().height == 480) {
        moveInputBarWithKeyboardHeight(0);
    } else {
        textFieldMoveInputBarWithKeyboardHeight(0);
    }
}

void PCMImageOnlineFeedbackController::moveInputBarWithKeyboardHeight(double height) {
    const double H = screenSize().height;
    if (H == 480) {
        tellDelegate(height > 0 ? -100 : 0, height > 0);
    } else if (H == 568) {
        tellDelegate(height > 0 ? -40 : 0, false);
    }
}

void PCMImageOnlineFeedbackController::textFieldMoveInputBarWithKeyboardHeight(double height) {
    if (height <= 0) {
        tellDelegate(0, false);
        return;
    }
    // The keyboard over the room under the submit button's top, with 88 points to spare.
    const double buttonTop = headerView_->commitButton()->frame().minY();
    tellDelegate(-long(std::trunc(height - (screenSize().height - buttonTop) + 88)), false);
}

void PCMImageOnlineFeedbackController::tellDelegate(long offset, bool hidden) {
    if (auto d = delegate.lock()) d->imageOnlineFeedbackController(*this, offset, hidden);
}

// ---- Sending

void PCMImageOnlineFeedbackController::onlineFeedbackHeaderViewDidClickedCommitButton(PCMOnlineFeedbackHeaderView&) {
    view()->endEditing(true);
    pf::Analytics::shared().event(kEvent);
    if (!keyboardVisible_) {
        httpRequest();
        return;
    }
    std::weak_ptr<PCMImageOnlineFeedbackController> weak = sharedSelf(this);
    pf::dispatchAfter(kCheckDelay, [weak] {
        if (auto s = weak.lock()) s->httpRequest();
    });
}

void PCMImageOnlineFeedbackController::httpRequest() {
    const std::string& desc = headerView_->descTextView()->text();
    const std::string& mobile = headerView_->userInfoPhoneTextField()->text();
    const std::string& email = headerView_->userInfoEmailTextField()->text();
    if (desc.empty()) {
        customAlert(kEmptyText);
    } else if (pf::utf16Length(desc) < kMinLength) {
        customAlert(kShortText);
    } else if (!mobile.empty() && !CheckUtils::isMobileNumber(mobile)) {
        customAlert(kBadMobileText);
    } else if (!email.empty() && !CheckUtils::isValidateEmail(email)) {
        customAlert(kBadEmailText);
    } else {
        commitHttpRequest();
    }
}

void PCMImageOnlineFeedbackController::commitHttpRequest() {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    std::weak_ptr<PCMImageOnlineFeedbackController> weak = sharedSelf(this);
    requests().add(PCMNWE::feedback(headerView_->descTextView()->text(), headerView_->userInfoPhoneTextField()->text(),
                                    headerView_->userInfoEmailTextField()->text(), GlobalUtils::getName(),
                                    [weak](const ServiceReply& reply) {
                                        ProgressOverlayPCM::hideHUDPCM();
                                        auto s = weak.lock();
                                        if (!s) return;
                                        if (reply.failed()) {
                                            s->customAlert(kFailureText);
                                        } else if (!reply.accepted()) {
                                            s->customAlert(reply.message);
                                        } else {
                                            s->formSent();
                                        }
                                    }));
}

void PCMImageOnlineFeedbackController::formSent() {
    const auto& desc = headerView_->descTextView();
    desc->setText("");
    desc->textDidChanged();
    headerView_->userInfoPhoneTextField()->setText("");
    headerView_->userInfoEmailTextField()->setText("");
    headerView_->setAllowLength(std::to_string(kMaxLength));
    customAlert(kThanksText);
}
