#include "messages/PCMNickNameViewController.h"

#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "messages/MessengerDefaults.h"
#include "messages/PCMNWE+Messages.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

using Editor = PCMNickNameViewController;

constexpr const char* kBusyText = "更新中...";
constexpr const char* kUpdatedText = "更新成功";

// The names the editor edits: its title, the user default that keeps it and the field that saves it.
struct Name {
    const char* title;
    const char* key;
    std::optional<std::string> PCMNWE::PortraitSave::*field;
};
const Name kNames[] = {
    {"信使昵称", MessengerDefaults::kSystemNickNameKey, &PCMNWE::PortraitSave::systemNickName},
    {"栏目名称", MessengerDefaults::kTitleKey, &PCMNWE::PortraitSave::messageTitle},
    {"我的尊称", MessengerDefaults::kOneselfNickNameKey, &PCMNWE::PortraitSave::oneselfNickName},
};

const Name* nameOf(const std::string& titleName) {
    for (const Name& name : kNames) {
        if (titleName == name.title) return &name;
    }
    return nullptr;
}

}  // namespace

std::string Editor::fieldForTitle(const std::string& titleName) {
    const Name* name = nameOf(titleName);
    return name ? name->key : std::string();
}

void Editor::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = pf::Color::white();
    setTitle(titleName_);
    auto self = sharedSelf(this);
    std::weak_ptr<Editor> weak = self;

    auto closeButton = pf::Button::create();
    closeButton->setFrame({0, 0, 15, 15});
    closeButton->setBackgroundImage(pf::Image::named(kCloseImage), pf::ControlState::Normal);
    closeButton->setBackgroundImage(pf::Image::named(kCloseImage), pf::ControlState::Highlighted);
    closeButton->accessibilityLabel = "关闭";
    closeButton->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->close(); },
                           pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(closeButton));

    const double W = DisplayHelpers::screenWidth();
    const double fieldHeight = DisplayHelpers::widthScale(44);
    field_ = std::make_shared<pf::TextField>(pf::Rect{10, 10, W - 20, fieldHeight});
    field_->backgroundColor = pf::Color::clear();
    auto left = std::make_shared<pf::Label>(pf::Rect{0, 0, 76, fieldHeight});
    left->backgroundColor = pf::Color::clear();
    left->setText(titleName_);
    field_->setLeftView(left);
    field_->leftViewMode = pf::TextFieldViewMode::Always;
    field_->setPlaceholder("请输入" + titleName_);
    field_->clearButtonMode = pf::TextFieldViewMode::Always;
    const std::string key = fieldForTitle(titleName_);
    field_->setText(key.empty() ? std::string() : MessengerDefaults::stored(key.c_str()));
    field_->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
    view()->addSubview(field_);

    auto line = std::make_shared<pf::View>(pf::Rect{10, fieldHeight + 10, W - 20, 0.5});
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    view()->addSubview(line);

    auto hint = std::make_shared<pf::Label>(pf::Rect{15, fieldHeight + 11, W - 30, DisplayHelpers::widthScale(20)});
    hint->setText(kHint);
    hint->setFont(pf::Font::system(10 + DisplayHelpers::fontStepForScreen()));
    hint->setTextColor(pf::Color::rgb255(128, 128, 128));
    view()->addSubview(hint);

    auto saveButton = pf::Button::create();
    saveButton->setFrame({15, DisplayHelpers::widthScale(100), W - 30, DisplayHelpers::widthScale(40)});
    saveButton->setBackgroundImage(pf::Image::named(kSaveImage), pf::ControlState::Normal);
    saveButton->setBackgroundImage(pf::Image::named(kSaveImage), pf::ControlState::Highlighted);
    auto saveLabel = std::make_shared<pf::Label>(pf::Rect{0, 0, W - 30, DisplayHelpers::widthScale(40)});
    saveLabel->setText(kSaveTitle);
    saveLabel->setFont(pf::Font::boldSystem(18));
    saveLabel->setTextColor(pf::Color::white());
    saveLabel->setTextAlignment(pf::TextAlignment::Center);
    saveLabel->userInteractionEnabled = false;
    saveButton->addSubview(saveLabel);
    saveButton->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->save(); },
                          pf::ControlEvents::TouchUpInside);
    view()->addSubview(saveButton);
}

void Editor::viewDidAppear(bool animated) {
    pf::ViewController::viewDidAppear(animated);
    field_->becomeFirstResponder();
}

void Editor::viewWillDisappear(bool animated) {
    pf::ViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

void Editor::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    view()->endEditing(true);
    pf::ViewController::touchesBegan(touches);
}

bool Editor::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void Editor::close() {
    auto presenter = navigationController() ? navigationController()->presentingViewController() : presentingViewController();
    if (presenter) presenter->dismissViewController(true);
}

void Editor::save() {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    const std::string text = field_->text();
    auto refuse = [](const std::string& title, const std::string& message, const std::string& button) {
        ProgressOverlayPCM::hideHUDPCM();
        pf::AlertView::create(title, message, {}, button)->show();
    };
    if (text.empty()) return refuse("", "您还没有填写" + titleName_, "确认");
    if (!CheckUtils::isPermitInputString(text)) return refuse("提示", kPermittedCharacters, "确定");
    if (pf::utf16Length(text) > kMostCharacters) return refuse("提示", kTooLong, "确定");
    PCMNWE::PortraitSave fields;
    if (const Name* name = nameOf(titleName_)) fields.*(name->field) = text;
    std::weak_ptr<Editor> weak = sharedSelf(this);
    requests_.add(PCMNWE::savePortrait(fields, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            ProgressOverlayPCM::showSuccess(kUpdatedText);
            s->close();
        } else if (reply.refused() && !reply.handled()) {
            ProgressOverlayPCM::showError(reply.message);
        }
    }));
}
