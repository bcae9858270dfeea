#include "personal/ProfileFieldEditor.h"

#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

using PersonalLook::step;

}  // namespace

// ---- The editor

void ProfileFieldEditor::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(look_.title);
    const double W = DisplayHelpers::screenWidth();
    const double u = W / 320;
    auto self = sharedSelf(this);

    auto closeButton = pf::Button::create();
    closeButton->setFrame(pf::Rect(0, 0, 15, 15));
    closeButton->setImage(pf::Image::named("me_home_delete"), pf::ControlState::Normal);
    closeButton->accessibilityLabel = "关闭";
    closeButton->addTarget(self, &ProfileFieldEditor::close, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(closeButton));

    const pf::Font font = pf::Font::system(15 + step());
    field_ = std::make_shared<pf::TextField>(pf::Rect(10, 10, W - 20, 44 * u));
    field_->backgroundColor = pf::Color::clear();
    field_->clearButtonMode = pf::TextFieldViewMode::Always;
    field_->setFont(font);
    auto label = std::make_shared<pf::Label>(pf::Rect(0, 0, 54, 44 * u));
    label->setText(look_.label);
    label->setFont(font);
    field_->setLeftView(label);
    field_->leftViewMode = pf::TextFieldViewMode::Always;
    field_->setPlaceholder(look_.placeholder);
    field_->accessibilityIdentifier = kFieldId;
    if (look_.emailKeyboard) {
        field_->keyboardType = pf::KeyboardType::EmailAddress;
        field_->autocapitalizationType = pf::AutocapitalizationType::None;
        field_->contentVerticalAlignment = pf::ContentVerticalAlignment::Center;
    }
    field_->setText(savedValue());
    field_->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
    view()->addSubview(field_);

    auto line = std::make_shared<pf::View>(pf::Rect(10, 44 * u + 10, W - 20, 0.5));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    view()->addSubview(line);
    if (look_.hint) {
        auto hint = std::make_shared<pf::Label>(pf::Rect(15, 44 * u + 11, W - 30, 20 * u));
        hint->setText(look_.hint);
        hint->setFont(pf::Font::system(10 + step()));
        hint->setTextColor(pf::Color::rgb255(128, 128, 128));
        view()->addSubview(hint);
    }

    auto saveButton = pf::Button::create();
    saveButton->setFrame(pf::Rect(15, 100 * u, W - 30, 40 * u));
    saveButton->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    saveButton->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    saveButton->setTitle(kSaveTitle, pf::ControlState::Normal);
    saveButton->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    saveButton->titleLabel()->setFont(pf::Font::boldSystem(18));
    saveButton->addTarget(self, &ProfileFieldEditor::save, pf::ControlEvents::TouchUpInside);
    view()->addSubview(saveButton);
    field_->becomeFirstResponder();
}

void ProfileFieldEditor::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

bool ProfileFieldEditor::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void ProfileFieldEditor::close() { dismissViewController(true); }

PCMNWE::MemberInfoUpdate ProfileFieldEditor::savedProfile() const {
    return {.memberId = GlobalUtils::getMemberId(),
            .email = GlobalUtils::getEmail().value_or(""),
            .name = GlobalUtils::getName(),
            .sex = GlobalUtils::getSex(),
            .birthday = GlobalUtils::getBirthday(),
            .isTask = isTask_};
}

void ProfileFieldEditor::save() {
    const std::string text = field_->text();
    const Verdict verdict = check(text);
    if (verdict.refusal) return customAlert(*verdict.refusal);
    if (verdict.close) return close();
    view()->endEditing(true);
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<ProfileFieldEditor> weak = sharedSelf(this);
    requests().add(PCMNWE::memberInfoUpdate(updateWith(text), [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto self = weak.lock();
        if (!self || reply.failed() || reply.code.empty()) return;
        if (!reply.accepted()) return self->customAlert(reply.message);
        ProgressOverlayPCM::showSuccess(kSavedText);
        GlobalUtils::saveAccountInformation(reply.body.value());
        self->close();
    }));
}

// ---- The nickname

PCMNameEditViewController::PCMNameEditViewController()
    : ProfileFieldEditor({.title = "昵称",
                          .label = "昵称",
                          .placeholder = "请输入昵称",
                          .hint = "可由中英文字母、数字、\"-\"、\"_\"、\".\"组成",
                          .emailKeyboard = false}) {}

std::string PCMNameEditViewController::savedValue() const { return GlobalUtils::getName(); }

ProfileFieldEditor::Verdict PCMNameEditViewController::check(const std::string& text) const {
    if (GlobalUtils::filterSqlStr(text)) return {.refusal = kForbidden};
    if (text == GlobalUtils::getName()) return {.close = true};
    if (text.empty()) return {.refusal = "请输入昵称"};
    if (!CheckUtils::isPermitInputString(text)) return {.refusal = "可输入中文、字母、数字、\"-\"、\"_\"、\".\""};
    if (pf::utf16Length(text) >= 9) return {.refusal = "最多输入8个字符"};
    return {};
}

PCMNWE::MemberInfoUpdate PCMNameEditViewController::updateWith(const std::string& text) const {
    auto update = savedProfile();
    update.name = text;
    return update;
}

// ---- The e-mail address

PCMEmailEditViewController::PCMEmailEditViewController()
    : ProfileFieldEditor({.title = "我的邮箱",
                          .label = "邮箱",
                          .placeholder = "请输入邮箱",
                          .hint = nullptr,
                          .emailKeyboard = true}) {}

std::string PCMEmailEditViewController::savedValue() const { return GlobalUtils::getEmail().value_or(""); }

ProfileFieldEditor::Verdict PCMEmailEditViewController::check(const std::string& text) const {
    // The blocked words of the nickname are not applied here: "or", "and", "+" and "%" stand in
    // valid addresses; the address pattern alone decides.
    if (text.empty()) return {.refusal = "请输入邮箱"};
    if (!CheckUtils::isValidateEmail(text)) return {.refusal = "请输入有效的邮箱"};
    return {};
}

PCMNWE::MemberInfoUpdate PCMEmailEditViewController::updateWith(const std::string& text) const {
    auto update = savedProfile();
    update.email = text;
    return update;
}
