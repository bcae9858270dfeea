#include "points/ScoreRechargeViewController.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "points/PCMNWE+Points.h"
#include "points/ScoreRechargeCells.h"
#include "points/ScoreRechargeModels.h"
#include "points/ScoreRechargePayViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QRVCaptchaView.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kPointsTabTag = 1001;
constexpr long kCashTabTag = 1002;
const pf::Color kTabRed = pf::Color::rgb255(240, 60, 70);

constexpr const char* kHelpLines[] = {
    "澜享汇充值说明",
    "1.你的澜享汇资产分为积分和现金钱包两大类。",
    "2.积分充值方式可以选择现金充值或积分卡券充值。",
    "3.现金钱包充值为等值金额充值。",
    "4.积分充值比例是1元=500积分。",
    "5.充值操作时，弹出确认信息框，核对充值信息无误后点击确定。",
    "6.按提示完成支付，提示充值成功，充值完成。",
    "7.充值积分和现金永久有效，请放心使用。",
};

double rechargeWidth() { return pf::Screen::main().bounds().size.width; }
double tabBarHeight() { return 45 * rechargeWidth() / 320; }
int fontStep() { return DisplayHelpers::fontStepForScreen(); }

}  // namespace

ScoreRechargeViewController::~ScoreRechargeViewController() = default;

// ---- Loading ----

void ScoreRechargeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    getLogoList();
    const pf::Size screen = pf::Screen::main().bounds().size;
    rechargeTableView_ = std::make_shared<pf::TableView>(
        pf::Rect(0, tabBarHeight(), screen.width, screen.height - tabBarHeight() - 64), pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    rechargeTableView_->setDataSource(self);
    rechargeTableView_->setDelegate(self);
    rechargeTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    buildFooter();
    view()->addSubview(rechargeTableView_);
    setTitle(kTitle);
    scoreRechargeType_ = 0;
    buildTabs();
}

void ScoreRechargeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    getGiftRules();
}

void ScoreRechargeViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &ScoreRechargeViewController::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &ScoreRechargeViewController::keyboardWillHide);
}

void ScoreRechargeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// The card row's field being typed in stays above the keyboard.
void ScoreRechargeViewController::keyboardWillShow(const pf::Notification& note) {
    if (scoreRechargeType_ != 2) return;
    auto field = codeTextField_ && codeTextField_->isFirstResponder() ? codeTextField_ : cardPasswordTextField_;
    if (!field || !field->window()) return;
    const pf::Rect keyboard =
        view()->convertRectFrom(pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]), nullptr);
    const double fieldTop = field->convertRectTo(field->bounds(), view().get()).y();
    const double d = fieldTop - keyboard.y();
    if (d <= 0) return;
    const pf::Point offset = rechargeTableView_->contentOffset();
    rechargeTableView_->setContentOffset(pf::Point(offset.x, offset.y + d + 64 - 25), true);
}

void ScoreRechargeViewController::keyboardWillHide(const pf::Notification&) {
    std::weak_ptr<pf::TableView> list = rechargeTableView_;
    pf::animate(0.35, [list] {
        if (auto l = list.lock()) l->setContentOffset(pf::Point(0, 0));
    });
}

void ScoreRechargeViewController::buildTabs() {
    const double w = rechargeWidth();
    const double h = tabBarHeight();
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, w, h));
    bar->backgroundColor = pf::Color::white();
    auto self = sharedSelf(this);
    auto makeTab = [&](long tag, const char* title, double x) {
        auto tab = std::make_shared<pf::Button>(pf::Rect(x, 0, w / 2, h));
        tab->tag = tag;
        tab->setTitle(title, pf::ControlState::Normal);
        tab->titleLabel()->setFont(pf::Font::system(16 + fontStep()));
        tab->setTitleColor(pf::Color::lightGray(), pf::ControlState::Normal);
        tab->setTitleColor(kTabRed, pf::ControlState::Selected);
        tab->setTitleColor(kTabRed, pf::ControlState::Highlighted);
        tab->addTarget(self, &ScoreRechargeViewController::onType, pf::ControlEvents::TouchUpInside);
        bar->addSubview(tab);
        return tab;
    };
    pointsTabButton_ = makeTab(kPointsTabTag, kPointsTab, 0);
    cashTabButton_ = makeTab(kCashTabTag, kCashTab, w / 2);
    pointsTabButton_->setSelected(!isBack_);
    cashTabButton_->setSelected(isBack_);
    auto divider = std::make_shared<pf::View>(pf::Rect(w / 2, (h - 20) / 2, 1, 20));
    divider->backgroundColor = pf::Color::rgb255(188, 188, 188);
    bar->addSubview(divider);
    auto bottom = std::make_shared<pf::View>(pf::Rect(0, h - 1, w, 1));
    bottom->backgroundColor = pf::Color::rgb255(202, 202, 202);
    bar->addSubview(bottom);
    underline_ = std::make_shared<pf::ImageView>(pf::Rect(isBack_ ? w / 2 : 0, h - 2, w / 2, 2));
    underline_->backgroundColor = kTabRed;
    bar->addSubview(underline_);
    view()->addSubview(bar);
}

void ScoreRechargeViewController::buildFooter() {
    const double w = rechargeWidth();
    const int step = fontStep();
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, w, 0));
    footer->backgroundColor = pf::Color::white();
    auto button = std::make_shared<pf::Button>(pf::Rect(20, 30, w - 40, 45));
    button->backgroundColor = pf::Color::rgb255(253, 55, 96);
    button->setTitle(kRechargeTitle, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::system(18 + step));
    button->layer().cornerRadius = 5;
    button->addTarget(sharedSelf(this), &ScoreRechargeViewController::recharge, pf::ControlEvents::TouchUpInside);
    footer->addSubview(button);

    std::string text;
    for (const char* line : kHelpLines) text += (text.empty() ? "" : "\n") + std::string(line);
    const pf::Font font = pf::Font::system(14 + step);
    pf::AttributedString help(text);
    help.addFont(font, {0, help.length()});
    help.addForegroundColor(pf::Color::rgb255(112, 112, 112), {0, help.length()});
    help.addFont(pf::Font::system(16 + step), {0, 7});
    help.addForegroundColor(pf::Color::black(), {0, 7});
    const double textHeight = pf::TextMetrics::current().measure(help, font, w - 30).height;
    auto label = std::make_shared<pf::Label>(pf::Rect(15, 105, w - 30, textHeight + 10));
    label->numberOfLines = 0;
    label->setAttributedText(help);
    footer->addSubview(label);
    footer->setFrame(pf::Rect(0, 0, w, textHeight + 135));
    rechargeTableView_->setTableFooterView(footer);
}

// ---- Tabs and methods ----

bool ScoreRechargeViewController::pointsTab() const { return pointsTabButton_ ? pointsTabButton_->isSelected() : !isBack_; }

void ScoreRechargeViewController::onType(pf::Button& tab) {
    if (tab.isSelected()) return;
    const double x = rechargeWidth() / 2 * double(tab.tag - kPointsTabTag);
    std::weak_ptr<pf::ImageView> line = underline_;
    pf::animate(0.25, [line, x] {
        if (auto l = line.lock()) l->setFrame(pf::Rect(x, l->frame().origin.y, l->frame().size.width, l->frame().size.height));
    });
    pointsTabButton_->setSelected(tab.tag == kPointsTabTag);
    cashTabButton_->setSelected(tab.tag == kCashTabTag);
    if (moneyTextField_) {
        moneyTextField_->setText("10");
        moneyTextField_->setPlaceholder(pointsTab() ? "1元等于500积分" : "请输入充值金额");
    }
    rechargeTableView_->reloadData();
}

long ScoreRechargeViewController::numberOfSectionsInTableView(pf::TableView&) { return pointsTab() ? 2 : 1; }

long ScoreRechargeViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (!pointsTab()) return 1;
    if (section == 0) return scoreRechargeType_ == 1 ? (introduceArray_.empty() ? 1 : 2) : 0;
    return scoreRechargeType_ == 2 ? 1 : 0;
}

double ScoreRechargeViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (pointsTab() && indexPath.section == 1) return ScoreRechargeCardCell::height();
    if (indexPath.row == 1) return ScoreRechargeRulesCell::heightFor(introduceArray_.size());
    return ScoreRechargeCell::kHeight;
}

double ScoreRechargeViewController::heightForHeaderInSection(pf::TableView&, long) {
    return pointsTab() ? ScoreRechargeSectionHeader::kHeight : 0;
}

std::shared_ptr<pf::View> ScoreRechargeViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (!pointsTab() || section > 1) return nullptr;
    auto& header = headers_[section];
    if (!header) {
        header = ScoreRechargeSectionHeader::create(pf::Rect(0, 0, rechargeWidth(), ScoreRechargeSectionHeader::kHeight),
                                                    section);
        std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
        header->tapHandle = [weak](ScoreRechargeSectionHeader& tapped) {
            auto s = weak.lock();
            if (!s) return;
            s->scoreRechargeType_ = tapped.isSelected() ? tapped.section() + 1 : 0;
            s->rechargeTableView_->reloadData();
        };
    }
    header->setSelected(scoreRechargeType_ == section + 1);
    header->setNeedsLayout();
    return header;
}

std::shared_ptr<pf::TableViewCell> ScoreRechargeViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                      const pf::IndexPath& indexPath) {
    if (pointsTab() && indexPath.section == 1) {
        if (!cardRow_) cardRow_ = std::make_shared<ScoreRechargeCardCell>();
        configureCardRow(*cardRow_);
        return cardRow_;
    }
    if (indexPath.row == 1) {
        if (!rulesRow_) rulesRow_ = std::make_shared<ScoreRechargeRulesCell>();
        rulesRow_->setRules(introduceArray_);
        return rulesRow_;
    }
    if (!amountRow_) amountRow_ = std::make_shared<ScoreRechargeCell>();
    configureAmountRow(*amountRow_);
    return amountRow_;
}

std::string ScoreRechargeViewController::presetAmount() const {
    return needScore_ >= 5000 ? pf::format("%ld", std::min(needScore_, kMostPoints) / kPointsPerYuan) : std::string("10");
}

void ScoreRechargeViewController::configureAmountRow(ScoreRechargeCell& cell) {
    moneyTextField_ = cell.moneyTextField();
    cell.setMobile(GlobalUtils::getMobile());
    moneyTextField_->setPlaceholder(pointsTab() ? "1元等于500积分" : "请输入充值金额");
    moneyTextField_->setText(presetAmount());
    moneyTextField_->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
}

void ScoreRechargeViewController::configureCardRow(ScoreRechargeCardCell& cell) {
    cell.setMobile(GlobalUtils::getMobile());
    cardPasswordTextField_ = cell.cardPasswordTextField();
    codeTextField_ = cell.codeTextField();
    auto self = sharedSelf(this);
    cardPasswordTextField_->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    codeTextField_->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    if (captchaView_ != cell.captchaView()) {
        captchaView_ = cell.captchaView();
        captchaView_->addTarget(self, &ScoreRechargeViewController::changeCode, pf::ControlEvents::TouchUpInside);
    }
    changeCode();
    static const auto kNone = std::make_shared<const std::vector<std::shared_ptr<PartnerInfo>>>();
    cell.setPartners(partners_ ? partners_ : kNone);
}

bool ScoreRechargeViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                                 const std::string& replacement) {
    size_t limit = 0;
    if (&field == moneyTextField_.get()) limit = 7;
    if (&field == cardPasswordTextField_.get()) limit = 30;
    if (&field == codeTextField_.get()) limit = 4;
    if (limit == 0) return true;
    const std::string edited = pf::replaceRange(field.text(), range, replacement);
    if (pf::utf16Length(edited) > limit) return false;
    // Points are bought for no amount whose points pass the ceiling (the amount read as the
    // top-up reads it).
    return &field != moneyTextField_.get() || !pointsTab() ||
           Amounts::integerValue(edited) <= kMostPoints / kPointsPerYuan;
}

bool ScoreRechargeViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return false;
}

// ---- Requests of the page ----

void ScoreRechargeViewController::getLogoList() {
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::supplierImgList([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        s->partners_ = std::make_shared<const std::vector<std::shared_ptr<PartnerInfo>>>(reply.records<PartnerInfo>());
        s->rechargeTableView_->reloadData();
    }));
}

void ScoreRechargeViewController::getGiftRules() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::giftScoreRule([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) return;
        if (reply.accepted()) s->introduceArray_ = reply.records<ScoreRecoIntroduceModel>();
        s->rechargeTableView_->reloadData();
    }));
}

void ScoreRechargeViewController::changeCode() {
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::graphVerify(GlobalUtils::getMobile(), GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.failed()) {
            ViewTips::showTips(s->view(), "验证码获取失败，请检查网络");
            return;
        }
        if (!reply.accepted()) {
            ViewTips::showTips(s->view(), "验证码获取失败，点击重试");
            return;
        }
        const pf::Value& captcha = reply.data;
        if (s->captchaView_ && captcha.isString() && !captcha.asString().empty()) s->captchaView_->setCaptcha(captcha.asString());
    }));
}

// ---- Topping up ----

void ScoreRechargeViewController::recharge() {
    rechargeTableView_->endEditing(true);
    long amount = 0;
    if (scoreRechargeType_ == 1 || !pointsTab()) {
        // The amount is the integer value of the text ("12.5" tops up 12; "-5" or none reads 0).
        amount = moneyTextField_ ? Amounts::integerValue(moneyTextField_->text()) : 0;
        if (amount <= 0) {
            showAlertViewWithTitle("提示", "充值金额必须大于0", {}, "确定", nullptr);
            if (moneyTextField_) moneyTextField_->setText("1");
            return;
        }
        moneyTextField_->setText(pf::format("%ld", amount));
    }
    if (!pointsTab()) return createCashOrder(amount);
    switch (scoreRechargeType_) {
        case 1: return createPointsOrder(amount);
        case 2: break;
        default: showAlertViewWithTitle("提示", "请选择充值方式", {}, "确定", nullptr); return;
    }
    // The card coupon: the captcha is checked here, the service checks nothing of it.
    const std::string password = cardPasswordTextField_ ? cardPasswordTextField_->text() : std::string();
    const std::string code = codeTextField_ ? codeTextField_->text() : std::string();
    std::string problem;
    if (password.empty()) {
        problem = "请输入卡券密码";
    } else if (code.empty()) {
        problem = "请输入验证码";
    } else {
        bool matches = false;
        if (captchaView_) captchaView_->chack(code, [&matches](bool ok) { matches = ok; });
        if (!matches) problem = "你输入的验证码错误！\n请核对后输入...";
    }
    if (!problem.empty()) {
        showAlertViewWithTitle("提示", problem, {}, "确定", nullptr);
        return;
    }
    rechargeScoreWithCardPassword(password);
}

void ScoreRechargeViewController::createPointsOrder(long amount) {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::integralTopUp(GlobalUtils::getMemberId(), std::to_string(amount * kPointsPerYuan),
                                         [weak, amount](const ServiceReply& reply) {
                                             auto s = weak.lock();
                                             if (!s) return;
                                             ViewLoading::endLoading(s->view());
                                             if (reply.accepted()) s->payOrder(reply.data.toString(), "10", amount);
                                         }));
}

void ScoreRechargeViewController::createCashOrder(long amount) {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::addPayRecord(GlobalUtils::getMemberId(), std::to_string(amount),
                                        [weak, amount](const ServiceReply& reply) {
                                            auto s = weak.lock();
                                            if (!s) return;
                                            ViewLoading::endLoading(s->view());
                                            if (reply.accepted()) s->payOrder(reply.data.toString(), "4", amount);
                                        }));
}

// The payment screen pays the amount the order was made for: the field may have gone back to the
// preset since (a reload between the tap and the order's reply).
void ScoreRechargeViewController::payOrder(const std::string& orderNum, const std::string& prodType, long amount) {
    auto nav = navigationController();
    if (!nav) return;
    ScoreRechargePayViewController::Order order;
    order.orderNum = orderNum;
    order.prodType = prodType;
    order.money = pf::format("%ld", amount);
    order.ismoney = !pointsTab();
    if (returnAfterAnyPayment_ || (prodType == "10" && needScore_ != 0)) order.returnToOpener = returnToOpener_;
    nav->pushViewController(std::make_shared<ScoreRechargePayViewController>(std::move(order)), true);
}

void ScoreRechargeViewController::rechargeScoreWithCardPassword(const std::string& cardPassword) {
    pf::Analytics::shared().event("card_payment");
    ProgressOverlayPCM::showMessage("正在加载...", view());
    std::weak_ptr<ScoreRechargeViewController> weak = sharedSelf(this);
    PCMNWE::CardExchange exchange{.mobile = GlobalUtils::getMobile(),
                                  .memberId = GlobalUtils::getMemberId(),
                                  .graphCode = captchaView_ ? captchaView_->captcha() : std::string(),
                                  .cardcPwd = cardPassword};
    requests().add(PCMNWE::exchangeCard(exchange, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            ProgressOverlayPCM::hideHUDForView(s->view(), "充值成功", true);
            std::weak_ptr<ScoreRechargeViewController> later = s;
            pf::dispatchAfter(1.1, [later] {
                auto screen = later.lock();
                auto nav = screen ? screen->navigationController() : nullptr;
                if (nav && nav->topViewController() == screen) nav->popViewController(true);
            });
            return;
        }
        ProgressOverlayPCM::hideHUDForView(s->view());
        if (reply.failed()) {
            s->showAlertViewWithTitle("提示", "请求失败，请检查网络", {}, "确定", nullptr);
        } else {
            s->showAlertViewWithTitle("提示", reply.message.empty() ? "充值失败" : reply.message, {}, "确定", nullptr);
        }
    }));
}
