#include "home/updateVersionView.h"

#include "home/AppVersionModel.h"

#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "home/PCMNWE+Home.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kSideMargin = 30;

struct Hooks {
    std::function<void()> processEnd;
    std::string ownVersion;
};

ProcessValue<Hooks> versionHooks;

Hooks& hooks() { return *versionHooks; }

// A reply value as text; a missing or null value (and the text "(null)") is empty.
// A reply text; "(null)" and "<null>" read as empty.
std::string text(const std::string& s) { return s == "(null)" || s == "<null>" ? std::string() : s; }

// The reply as its record (an empty one when the reply is not a dictionary).
std::shared_ptr<AppVersionModel> versionOf(const pf::Value& reply) {
    auto version = AppVersionModel::fromDictionary(reply);
    return version ? version : std::make_shared<AppVersionModel>();
}

void showAlert(const std::string& message, std::function<void()> afterDismiss) {
    auto alert = pf::AlertView::create("提示", message, {}, "确定");
    if (afterDismiss) {
        alert->onDismiss = [afterDismiss = std::move(afterDismiss)](pf::AlertView&, long) { afterDismiss(); };
    }
    alert->show();
}

}  // namespace

updateVersionView::updateVersionView(const pf::Rect& frame) : View(frame) {}

std::shared_ptr<updateVersionView> updateVersionView::create(const pf::Rect& frame) {
    auto view = std::make_shared<updateVersionView>(frame);
    view->build();
    return view;
}

void updateVersionView::build() {
    pf::Rect b = bounds();
    auto backdrop = std::make_shared<pf::View>(b);
    backdrop->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    // A tap on the backdrop does nothing (and reaches nothing below).
    backdrop->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([](pf::GestureRecognizer&) {}));
    addSubview(backdrop);

    double width = b.width() - 2 * kSideMargin;
    double height = width * 756 / 492;
    card_ = std::make_shared<pf::ImageView>(pf::Rect(kSideMargin, (b.height() - height) / 2, width, height));
    card_->setImage(pf::Image::named("upBg1"));
    card_->userInteractionEnabled = true;
    addSubview(card_);
}

void updateVersionView::addimageSubViewWithV(const std::string& version, const std::string& /*second*/,
                                             const std::string& notes) {
    int step = DisplayHelpers::fontStepForScreen();
    pf::Rect c = card_->frame();
    double w = c.width();
    double h = c.height();

    versionLabel_ = std::make_shared<pf::Label>(pf::Rect((w - 90) / 2, h * 0.36, 90, 24));
    versionLabel_->setText(version);
    versionLabel_->setTextColor(pf::Color::white());
    versionLabel_->setFont(pf::Font::system(14 + step));
    versionLabel_->setTextAlignment(pf::TextAlignment::Center);
    versionLabel_->backgroundColor = pf::Color::rgb255(66, 193, 234);
    versionLabel_->layer().cornerRadius = 5;
    versionLabel_->clipsToBounds = true;
    card_->addSubview(versionLabel_);

    notesView_ = std::make_shared<pf::TextView>(pf::Rect(20, h * 0.45, w - 40, h * 0.30));
    notesView_->editable = false;
    notesView_->backgroundColor = pf::Color::clear();
    pf::TextAttributes attributes;
    attributes.font = pf::Font::system(14 + step);
    attributes.foregroundColor = pf::Color::rgb255(102, 102, 102);
    pf::ParagraphStyle paragraph;
    paragraph.lineSpacing = 10;
    attributes.paragraphStyle = paragraph;
    notesView_->setAttributedText(pf::AttributedString(notes, attributes));
    card_->addSubview(notesView_);

    closeButton_ = std::make_shared<pf::Button>();
    closeButton_->setImage(pf::Image::named("updel"), pf::ControlState::Normal);
    closeButton_->accessibilityLabel = "关闭";
    closeButton_->setFrame(pf::Rect(c.maxX() - 44, c.y(), 44, 44));
    addSubview(closeButton_);

    upgradeButton_ = std::make_shared<pf::Button>();
    upgradeButton_->setBackgroundImage(pf::Image::named("upBtn"), pf::ControlState::Normal);
    upgradeButton_->setTitle(kUpgradeTitle, pf::ControlState::Normal);
    upgradeButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    upgradeButton_->titleLabel()->setFont(pf::Font::boldSystem(16 + step));
    upgradeButton_->setFrame(pf::Rect(30, h * 0.78, w - 60, 40));
    card_->addSubview(upgradeButton_);

    wifiLabel_ = std::make_shared<pf::Label>(pf::Rect(0, h * 0.78 + 46, w, 18));
    wifiLabel_->setText(kWifiNote);
    wifiLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    wifiLabel_->setFont(pf::Font::system(12 + step));
    wifiLabel_->setTextAlignment(pf::TextAlignment::Center);
    card_->addSubview(wifiLabel_);

    auto self = sharedSelf(this);
    closeButton_->addTarget(self, &updateVersionView::closeTapped, pf::ControlEvents::TouchUpInside);
    upgradeButton_->addTarget(self, &updateVersionView::upgradeTapped, pf::ControlEvents::TouchUpInside);
}

void updateVersionView::upgradeTapped() {
    if (updateBlock_) updateBlock_();
}

void updateVersionView::closeTapped() {
    std::shared_ptr<pf::Window> window;
    if (pf::Window* mine = this->window()) {
        for (auto& w : pf::Window::windows()) {
            if (w.get() == mine) window = w;
        }
    }
    auto keepAlive = shared_from_this();
    removeFromSuperview();
    if (type_ != 1) return;
    // A forced update was refused: the program ends. What the member changed is on disk first.
    pf::UserDefaults::standard().synchronize();
    auto end = [] {
        if (auto& handler = hooks().processEnd) {
            auto run = handler;
            run();
        }
    };
    if (!window) {
        end();
        return;
    }
    pf::animate(kFadeOutDuration, [window] { window->alpha = 0; }, [end](bool) { end(); });
}

void updateVersionView::setProcessEndHandler(std::function<void()> handler) { hooks().processEnd = std::move(handler); }

std::string updateVersionView::ownVersion() {
    auto& v = hooks().ownVersion;
    return v.empty() ? AppSettings::appVersion() : v;
}

void updateVersionView::setOwnVersionForTesting(const std::string& version) { hooks().ownVersion = version; }

int updateVersionView::compareVersions(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t si = i, sj = j;
            while (i < a.size() && digit(a[i])) ++i;
            while (j < b.size() && digit(b[j])) ++j;
            std::string x = a.substr(si, i - si), y = b.substr(sj, j - sj);
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (int c = x.compare(y)) return c < 0 ? -1 : 1;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
            ++i;
            ++j;
        }
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool updateVersionView::isOpenableUpdateAddress(const std::string& url) {
    std::string l = pf::toLower(url);
    for (std::string_view prefix : {"https://", "itms-apps://"}) {
        if (l.size() > prefix.size() && pf::hasPrefix(l, prefix)) return true;
    }
    return false;
}

std::shared_ptr<ServiceRequest> updateVersionView::getUserAppVersion(std::weak_ptr<const void> owner) {
    return PCMNWE::queryUserAppVersion(AppSettings::appVersion(), [owner](const ServiceReply& reply) {
        if (owner.expired() || reply.failed()) return;
        handleVersionReply(reply);
    });
}

void updateVersionView::handleVersionReply(const ServiceReply& reply) {
    const pf::Value body = reply.body;
    auto version = versionOf(body);
    std::string announcement = text(version->alert);
    if (!reply.accepted()) {
        if (!announcement.empty()) showAlert(announcement, nullptr);
        return;
    }
    if (announcement.empty()) return;
    std::string times = text(version->alertTimes);
    if (times == "1") {
        showAlert(announcement, [body] { updataVergain(body); });
    } else if (times == "0") {
        if (pf::UserDefaults::standard().boolForKey(kShownOnceKey)) {
            updataVergain(body);
            return;
        }
        showAlert(announcement, [] {
            auto& defaults = pf::UserDefaults::standard();
            defaults.setBool(kShownOnceKey, true);
            defaults.synchronize();
        });
    }
}

std::shared_ptr<updateVersionView> updateVersionView::updataVergain(const pf::Value& reply) {
    auto version = versionOf(reply);
    std::string notes = pf::replaceAll(text(version->remark), "\\n", "\n");
    if (notes.empty()) notes = kDefaultNotes;
    if (text(version->is_status) != "1") return nullptr;
    std::string offered = text(version->updateToVersion);
    if (offered.empty() || compareVersions(ownVersion(), offered) >= 0) return nullptr;
    std::string force = text(version->isForceUpdate);
    int type;
    if (force == "C") {
        type = 0;
    } else if (force == "Y") {
        type = 1;
    } else {
        return nullptr;
    }
    auto window = pf::Window::keyWindow();
    if (!window) return nullptr;
    auto prompt = create(pf::Device::current().screenBounds());
    prompt->addimageSubViewWithV("V" + offered, kSecondText, notes);
    prompt->setType(type);
    std::string url = text(version->url);
    prompt->setUpdateBlack([url] {
        if (isOpenableUpdateAddress(url)) pf::Application::shared().openURL(url);
    });
    window->addSubview(prompt);
    return prompt;
}
