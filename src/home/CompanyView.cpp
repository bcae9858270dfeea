#include "home/CompanyView.h"

#include <algorithm>
#include <set>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/AppSettings.h"
#include "core/CompanyModel.h"
#include "core/DisplayHelpers.h"
#include "core/NotificationManager.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "home/CompanyIntroModel.h"
#include "home/PCMNWE+Home.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebView.h"
#include "widgets/EScrollerView.h"
#include "widgets/RootViewHost.h"

namespace {

bool showsBareNumber(const std::string& typeCode) {
    static const std::set<std::string> codes = {"1008", "1017", "1020", "1021"};
    return codes.count(typeCode) > 0;
}

bool isSearch(const std::string& typeCode) { return typeCode == "1001" || typeCode == "1004" || typeCode == "1005"; }

}  // namespace

std::string CompanyView::buttonTitle(const std::string& typeCode, const std::string& tel) {
    if (typeCode == "1001") return kFlightTitle;
    if (typeCode == "1004" || typeCode == "1005") return kHotelTitle;
    if (showsBareNumber(typeCode)) return tel;
    return "联系电话： " + tel;
}

std::shared_ptr<CompanyView> CompanyView::create(std::shared_ptr<CompanyModel> company, const std::string& typeCode) {
    auto card = std::make_shared<CompanyView>(std::move(company), typeCode);
    card->build();
    card->requestPictures();
    return card;
}

CompanyView::CompanyView(std::shared_ptr<CompanyModel> company, const std::string& typeCode)
    : pf::View(pf::Screen::main().bounds()), companyModel_(std::move(company)) {
    if (!companyModel_) companyModel_ = std::make_shared<CompanyModel>();
    typeCode_ = typeCode.empty() ? companyModel_->typeCode : typeCode;
    iphone_ = companyModel_->tel;
}

void CompanyView::build() {
    const auto screen = pf::Screen::main().bounds().size;
    const double W = screen.width, H = screen.height;
    const int k = DisplayHelpers::fontStepForScreen();
    const pf::Font font = pf::Font::system(15 + k);
    auto self = sharedSelf(this);

    maskButton_ = std::make_shared<pf::Button>(pf::Rect(0, 0, W, H));
    maskButton_->backgroundColor = pf::Color::black().withAlpha(0.5);
    maskButton_->addTarget(self, &CompanyView::closeView, pf::ControlEvents::TouchUpInside);
    addSubview(maskButton_);

    const std::string& text = companyModel_->introDesc;
    const pf::Size measured = StringCommon::sizeForFont(text, font, {W - 70, 1e9});
    labelHight_ = measured.height;
    const double cardWidth = W - 50, contentHeight = labelHight_ + W * 260 / 320;
    mainView_ = std::make_shared<pf::ScrollView>(
        pf::Rect(25, W * 0.25, cardWidth, std::min(contentHeight, H - W * 0.25 - 15)));
    mainView_->tag = kMainViewTag;
    mainView_->backgroundColor = pf::Color::white();
    mainView_->showsVerticalScrollIndicator = true;
    mainView_->bounces = false;
    mainView_->layer().cornerRadius = 5;
    mainView_->layer().masksToBounds = true;
    mainView_->clipsToBounds = true;
    mainView_->setContentSize({cardWidth, contentHeight});
    addSubview(mainView_);

    auto close = std::make_shared<pf::Button>(pf::Rect(cardWidth + 25 - 12.5, W * 0.25 - 12.5, 25, 25));
    close->setImage(pf::Image::named(kCloseImage), pf::ControlState::Normal);
    close->accessibilityLabel = "关闭";
    close->addTarget(self, &CompanyView::closeView, pf::ControlEvents::TouchUpInside);
    addSubview(close);

    containView_ = std::make_shared<pf::View>(pf::Rect(0, 0, cardWidth, W * 200 / 320));
    auto placeholder = std::make_shared<pf::ImageView>(containView_->bounds());
    placeholder->setImage(pf::Image::named(kPlaceholder));
    containView_->addSubview(placeholder);
    mainView_->addSubview(containView_);

    auto label = std::make_shared<pf::Label>(
        pf::Rect(10, containView_->frame().maxY() + W * 10 / 320, measured.width, labelHight_));
    label->tag = kLabelTag;
    label->numberOfLines = 100;
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setFont(font);
    label->setTextColor(pf::Color::rgb255(77, 77, 77));
    label->setText(text);
    mainView_->addSubview(label);

    auto action = std::make_shared<pf::Button>(
        pf::Rect(0, label->frame().maxY() + W * 10 / 320, cardWidth, W * 40 / 320), pf::ButtonType::System);
    action->titleLabel()->setFont(pf::Font::boldSystem(15 + k));
    action->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    action->backgroundColor = pf::Color::rgb255(240, 60, 70);
    action->setTitle(buttonTitle(typeCode_, companyModel_->tel), pf::ControlState::Normal);
    if (isSearch(typeCode_)) {
        action->addTarget(self, &CompanyView::clickRed, pf::ControlEvents::TouchUpInside);
    } else {
        action->tag = kDialTag;
        action->addTarget(self, &CompanyView::clickgary, pf::ControlEvents::TouchUpInside);
    }
    mainView_->addSubview(action);
}

void CompanyView::requestPictures() {
    const std::string task = NotificationManager::shareManager()->isTask().value_or("");
    std::weak_ptr<CompanyView> weak = sharedSelf(this);
    requests_.add(PCMNWE::logoListWithTypeCode(companyModel_->typeCode, task, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted() || !reply.data.isArray() || reply.data.value().arr().empty()) return;
        s->showPictures(CompanyIntroModel::fromDictionary(reply.data.value().arr().back()));
    }));
}

void CompanyView::showPictures(std::shared_ptr<CompanyIntroModel> intro) {
    if (!intro) return;
    introModel_ = std::move(intro);
    imageArr_.clear();
    for (const std::string* pic : {&introModel_->pic1, &introModel_->pic2, &introModel_->pic3}) {
        if (!pic->empty()) imageArr_.push_back(*pic);
    }
    if (imageArr_.empty()) return;
    introModel_->introDesc = companyModel_->introDesc;
    const double W = pf::Screen::main().bounds().size.width;
    containView_->addSubview(EScrollerView::create({0, 0, W - 50, W * 200 / 320}, imageArr_));
    setNeedsLayout();
}

void CompanyView::showInView() {
    if (auto host = RootViewHost::view()) host->addSubview(self());
}

void CompanyView::closeView() { removeFromSuperview(); }

void CompanyView::clickRed() {
    std::shared_ptr<pf::ViewController> search;
    if (typeCode_ == "1001") search = Router::screen(Routes::kFlightSearch);
    if (typeCode_ == "1004" || typeCode_ == "1005") search = Router::screen(Routes::kHotelSearch);
    auto nav = controller_ ? controller_->navigationController() : nullptr;
    if (!search || !nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(search, true);
    hidden = true;
}

void CompanyView::clickgary() { callTel(iphone_); }

bool CompanyView::isPhone() {
    const std::string& model = pf::Device::current().model;
    return pf::contains(model, "iPhone") && !pf::contains(model, "Simulator");
}

void CompanyView::callTel(const std::string& number) {
    if (!isPhone()) {
        pf::AlertView::create("", kNoPhoneMessage, {}, "确定")->show();
        return;
    }
    if (!dialView_) {
        dialView_ = std::make_shared<pf::WebView>();
        addSubview(dialView_);
    }
    dialView_->loadRequest("tel://" + number);
    const std::string spaced = AppSettings::shared().spacedCompanyTelephone();
    if (!spaced.empty() && number == spaced) pf::Application::shared().openURL("tel://" + pf::replaceAll(number, " ", ""));
}
