#include "messages/MessengerWizard.h"

#include "base/BaseViewController.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/MessageSettingModel.h"
#include "messages/MessengerDefaults.h"
#include "messages/MessengerPicturePicker.h"
#include "messages/PCMNWE+Messages.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

// One step of the wizard.
struct WizardStep {
    const char* task;         // isTask of its save
    const char* plain;        // subtitle before the name it shows is known
    const char* named;        // subtitle with that name (nullptr: always the plain one)
    const char* placeholder;  // text field ("": the picture step)
    std::optional<std::string> PCMNWE::PortraitSave::*field;  // the value's field
    const char* emptyText;    // refusal of an empty text (nullptr: none)
};

const WizardStep kSteps[] = {
    {"GHTX", "亲爱的阁下~请赐予我头像吧", "亲爱的%s~请赐予我头像吧", "", &PCMNWE::PortraitSave::PortraitUrl,
     MessengerWizard::kPictureMissing},
    {"XSMC", "亲爱的阁下~请给我起个名字吧", "亲爱的%s~请给我起个名字吧", "请输入信使昵称",
     &PCMNWE::PortraitSave::systemNickName, "信使昵称不能为空"},
    {"HYNC", "阁下~该怎么叫您呢", "阁下~%s该怎么叫您呢", "请输入我的尊称", &PCMNWE::PortraitSave::oneselfNickName,
     "我的尊称不能为空"},
    {"LMMC", "亲爱的阁下~请给我们的家起个名字吧", nullptr, "请输入栏目名称", &PCMNWE::PortraitSave::messageTitle,
     nullptr},
};

const pf::Color kConfirmRed = pf::Color::hex(0xF03C46);
constexpr double kKeyboardMove = 0.3;

}  // namespace

void MessengerWizard::Identity::take(const MessageSettingModel& settings) {
    if (!settings.systemNickName.empty()) systemString = settings.systemNickName;
    if (!settings.oneselfNickName.empty()) oneselfString = settings.oneselfNickName;
    if (!settings.portraitUrl.empty()) portraitUrlString = settings.portraitUrl;
}

std::shared_ptr<MessengerWizard> MessengerWizard::create(std::weak_ptr<BaseViewController> host,
                                                         std::function<void()> refresh) {
    return std::shared_ptr<MessengerWizard>(new MessengerWizard(std::move(host), std::move(refresh)));
}

MessengerWizard::MessengerWizard(std::weak_ptr<BaseViewController> host, std::function<void()> refresh)
    : host_(std::move(host)), refresh_(std::move(refresh)) {}

void MessengerWizard::firstStep() { showStep(1); }
void MessengerWizard::secondStep() { showStep(2); }
void MessengerWizard::thirdStep() { showStep(3); }
void MessengerWizard::fourthStep() { showStep(4); }

void MessengerWizard::showStep(int step) {
    if (step < 1 || step > 4) return;
    createInit(step);
}

void MessengerWizard::createInit(int step) {
    auto host = host_.lock();
    if (!host) return;
    dealRightBtn();  // a new card each time
    step_ = step;
    const WizardStep& st = kSteps[step - 1];
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width(), H = screen.height(), s = W / 320;
    const int fs = DisplayHelpers::fontStepForScreen();
    std::weak_ptr<MessengerWizard> weak = weak_from_this();

    dimLayer_ = pf::Button::create();
    dimLayer_->setFrame({0, 0, W, H});
    dimLayer_->backgroundColor = pf::Color::white(100 / 255.0, 0.5);
    dimLayer_->accessibilityLabel = "关闭";
    dimLayer_->addAction([weak](pf::Control&) { if (auto w = weak.lock()) w->dealRightBtn(); },
                         pf::ControlEvents::TouchUpInside);
    host->view()->addSubview(dimLayer_);

    auto picture = pf::Image::named(kCardImage);
    const double cw = W - 40;
    const double ch = picture && picture->size().width > 0 ? cw * picture->size().height / picture->size().width : cw;
    auto card = std::make_shared<pf::ImageView>(pf::Rect{20, kCardTop, cw, ch});
    card->setImage(picture);
    card->userInteractionEnabled = true;
    card_ = card;
    dimLayer_->addSubview(card_);

    const double mw = cw, mh = ch * 3 / 4;
    auto main = std::make_shared<pf::View>(pf::Rect{0, ch / 4, mw, mh});
    card_->addSubview(main);

    auto title = std::make_shared<pf::Label>(pf::Rect{40, 30 - 15 * s, mw - 80, 30 * s});
    title->setText(kTitle);
    title->setTextColor(pf::Color::white());
    title->setFont(pf::Font::system(18 + fs));
    title->setTextAlignment(pf::TextAlignment::Center);
    main->addSubview(title);

    subtitle_ = std::make_shared<pf::Label>(pf::Rect{10, title->frame().maxY() + 20, mw - 20, 40 * s});
    const std::string& name = step == 3 ? identity.systemString : identity.oneselfString;
    subtitle_->setText(st.named && !name.empty() ? pf::format(st.named, name.c_str()) : st.plain);
    subtitle_->setTextColor(pf::Color::hex(0x808080));
    subtitle_->setFont(pf::Font::boldSystem(16 + fs));
    subtitle_->setTextAlignment(pf::TextAlignment::Center);
    main->addSubview(subtitle_);

    auto line = std::make_shared<pf::View>(pf::Rect{0, mh - 45 * s - 0.5, mw, 0.5});
    line->backgroundColor = pf::Color::white(240 / 255.0);
    main->addSubview(line);

    auto confirm = pf::Button::create();
    confirm->setFrame({10, mh - 45 * s, mw - 20, 40 * s});
    confirm->setTitle(kConfirmTitle, pf::ControlState::Normal);
    confirm->setTitleColor(kConfirmRed, pf::ControlState::Normal);
    confirm->titleLabel()->setFont(pf::Font::boldSystem(18 + fs));
    confirm->addAction([weak](pf::Control&) { if (auto w = weak.lock()) w->dealNextBtn(); },
                       pf::ControlEvents::TouchUpInside);
    main->addSubview(confirm);

    pictureButton_.reset();
    pictureView_.reset();
    textField_.reset();
    if (step == 1) {
        addPicture(*main, s);
    } else {
        addField(*main, st.placeholder, s);
    }
}

// The picture of step 1 under the subtitle: a round button showing the messenger's picture, and
// the hint above the confirm button.
void MessengerWizard::addPicture(pf::View& main, double s) {
    const double W = pf::Screen::main().bounds().width();
    const double mw = main.frame().width(), mh = main.frame().height();
    const int fs = DisplayHelpers::fontStepForScreen();
    std::weak_ptr<MessengerWizard> weak = weak_from_this();
    const double side = W / 8;
    pictureButton_ = pf::Button::create();
    pictureButton_->setFrame({(mw - side) / 2, subtitle_->frame().maxY() + 5, side, side});
    pictureButton_->layer().cornerRadius = side / 2;
    pictureButton_->clipsToBounds = true;
    pictureButton_->accessibilityLabel = "信使头像";
    pictureButton_->addAction([weak](pf::Control&) { if (auto w = weak.lock()) w->dealIcon(); },
                              pf::ControlEvents::TouchUpInside);
    pictureView_ = std::make_shared<pf::ImageView>(pf::Rect{0, 0, side, side});
    pictureView_->userInteractionEnabled = false;
    pf::ImageLoader::shared().setImage(pictureView_, identity.portraitUrlString, MessengerDefaults::kPlaceholderImage);
    pictureButton_->addSubview(pictureView_);
    main.addSubview(pictureButton_);
    auto hint = std::make_shared<pf::Label>(pf::Rect{15, mh - 75 * s - 5.5, mw - 30, 30 * s});
    hint->setText(kHint);
    hint->setTextColor(pf::Color::gray());
    hint->setFont(pf::Font::system(14 + fs));
    hint->setTextAlignment(pf::TextAlignment::Center);
    main.addSubview(hint);
    picturePresent_ = !identity.portraitUrlString.empty();
}

// The text field of steps 2 to 4 under the subtitle, in a rounded box, showing what is kept.
void MessengerWizard::addField(pf::View& main, const char* placeholder, double s) {
    const double mw = main.frame().width();
    auto box = std::make_shared<pf::View>(pf::Rect{15, subtitle_->frame().maxY() + 10, mw - 30, 40 * s});
    box->layer().cornerRadius = 5;
    box->layer().borderWidth = 1;
    box->layer().borderColor = pf::Color::white(128 / 255.0);
    main.addSubview(box);
    textField_ = std::make_shared<pf::TextField>(pf::Rect{5, (box->frame().height() - 30 * s) / 2, mw - 40, 30 * s});
    textField_->borderStyle = pf::TextBorderStyle::None;
    textField_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    textField_->setPlaceholder(placeholder);
    const std::string prefill = step_ == 2 ? identity.systemString : step_ == 3 ? identity.oneselfString : "";
    if (!prefill.empty()) textField_->setText(prefill);
    textField_->setDelegate(std::weak_ptr<MessengerWizard>(weak_from_this()));
    box->addSubview(textField_);
}

void MessengerWizard::dealRightBtn() {
    if (textField_) textField_->resignFirstResponder();
    if (dimLayer_) dimLayer_->removeFromSuperview();
    dimLayer_.reset();
    card_.reset();
}

void MessengerWizard::dealIcon() {
    if (!picturePicker_) {
        std::weak_ptr<MessengerWizard> weak = weak_from_this();
        picturePicker_ = MessengerPicturePicker::create(host_, {}, [weak](const std::string& base64) {
            auto self = weak.lock();
            if (!self) return;
            self->requestPortal(base64);
            self->picturePresent_ = false;
        });
    }
    picturePicker_->choose();
}

void MessengerWizard::dealNextBtn() {
    auto host = host_.lock();
    if (!host || step_ < 1) return;
    const WizardStep& st = kSteps[step_ - 1];
    if (step_ == 1 && !picturePresent_) {
        if (refresh_) refresh_();
        dealRightBtn();
        return;
    }
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    const std::string text = step_ == 1 ? identity.portraitUrlString : textField_ ? textField_->text() : "";
    if (step_ != 4) {
        if (text.empty()) {
            ProgressOverlayPCM::hideHUDPCM();
            host->customAlert(st.emptyText);
            return;
        }
        if (step_ != 1 && !CheckUtils::isPermitInputString(text)) {
            ProgressOverlayPCM::hideHUDPCM();
            host->customAlert(kPermittedCharacters);
            return;
        }
    }
    PCMNWE::PortraitSave fields;
    fields.*(st.field) = text;
    fields.isTask = st.task;
    save(fields);
    dealRightBtn();
}

void MessengerWizard::save(const PCMNWE::PortraitSave& fields) {
    const std::optional<std::string> nickname = fields.systemNickName;  // kept once the service has it
    std::weak_ptr<MessengerWizard> weak = weak_from_this();
    requests_.add(PCMNWE::savePortrait(fields, [weak, nickname](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto self = weak.lock();
        if (!self) return;
        if (reply.accepted()) {
            if (nickname) MessengerDefaults::store(MessengerDefaults::kSystemNickNameKey, *nickname);
            if (self->refresh_) self->refresh_();
        } else if (reply.refused() && !reply.handled()) {
            ProgressOverlayPCM::showError(reply.message);
        } else if (reply.failed()) {
            self->dealRightBtn();
        }
    }));
}

void MessengerWizard::requestPortal(const std::string& base64) {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<MessengerWizard> weak = weak_from_this();
    requests_.add(PCMNWE::savePortrait(
        {.PortraitUrl = base64, .isTask = kSteps[0].task}, [weak, base64](const ServiceReply& reply) {
            ProgressOverlayPCM::hideHUDPCM();
            auto self = weak.lock();
            if (!self) return;
            if (reply.accepted()) {
                MessengerDefaults::store(MessengerDefaults::kIconImageKey, base64);
                if (self->pictureView_) {
                    pf::ImageLoader::shared().cancel(self->pictureView_);
                    self->pictureView_->setImage(MessengerDefaults::pictureFromBase64(base64));
                }
                ProgressOverlayPCM::showSuccess(kSavedText);
            } else if (reply.refused() && !reply.handled()) {
                ProgressOverlayPCM::showError(reply.message);
            } else if (reply.failed()) {
                self->dealRightBtn();
            }
        }));
}

void MessengerWizard::keyboardWillShow() {
    if (!card_) return;
    const double H = pf::Screen::main().bounds().height();
    if (H >= 600) return;
    const double y = H < 500 ? -70 : 10;
    auto card = card_;
    pf::animate(kKeyboardMove, [card, y] {
        pf::Rect f = card->frame();
        card->setFrame({f.x(), y, f.width(), f.height()});
    });
}

void MessengerWizard::keyboardWillHide() {
    if (!card_ || pf::Screen::main().bounds().height() >= 600) return;
    auto card = card_;
    pf::animate(kKeyboardMove, [card] {
        pf::Rect f = card->frame();
        card->setFrame({f.x(), kCardTop, f.width(), f.height()});
    });
}

bool MessengerWizard::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}
