#include "redenvelope/RedEnvelopeFormViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "core/SecurityDetails.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "redenvelope/PCMNWE+RedEnvelope.h"
#include "redenvelope/RedEnvelopeAmounts.h"
#include "redenvelope/RedEnvelopeShare.h"
#include "redenvelope/RedEnvelopeTopBar.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace A = RedEnvelopeAmounts;

namespace {

constexpr double kTopBarHeight = 64;
constexpr double kRowHeight = 50;
constexpr const char* kTooMany = "红包个数不能超过100个";
constexpr const char* kCountAboveTotal = "红包个数必须小于红包总金额";
constexpr const char* kNoCount = "请输入红包个数";
constexpr const char* kShortOfPoints = "您的账户积分不足";
constexpr const char* kTransportFailed = "请求失败";

const pf::Color kGrey = pf::Color::rgb255(153, 153, 153);
// The colour of a row's caption.
const pf::Color kCaption = pf::Color::rgb255(51, 51, 51);

}  // namespace

RedEnvelopeFormViewController::RedEnvelopeFormViewController(Kind kind) : kind_(kind) {}

RedEnvelopeFormViewController::~RedEnvelopeFormViewController() {
    if (observing_) pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void RedEnvelopeFormViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kind_ == Kind::Lucky ? "拼手气红包" : "普通红包");
    edgesForExtendedLayout = pf::RectEdge::All;
    view()->backgroundColor = pf::Color::rgb255(245, 245, 245);
    buildForm();
    observe();
}

std::shared_ptr<pf::TextField> RedEnvelopeFormViewController::addRow(double& y, const std::string& caption,
                                                                     const std::string& placeholder,
                                                                     const std::string& id,
                                                                     std::shared_ptr<pf::Label>* tip,
                                                                     std::shared_ptr<pf::Label>* unit,
                                                                     const std::string& unitText) {
    const double W = DisplayHelpers::screenWidth();
    auto row = std::make_shared<pf::View>(pf::Rect(15, y, W - 30, kRowHeight));
    row->backgroundColor = pf::Color::white();
    row->layer().cornerRadius = 5;
    auto label = std::make_shared<pf::Label>(pf::Rect(12, 0, 90, kRowHeight));
    label->setFont(pf::Font::system(16));
    label->setTextColor(kCaption);
    label->setText(caption);
    row->addSubview(label);
    if (tip) *tip = label;
    // The unit's label holds it whole in the bold font it takes while its row is the active unit
    // ("积分" is wider than the 34 points of the narrowest design); the field gives way.
    const double unitWidth = unitText.empty()
                                 ? 0
                                 : std::max(40.0, std::ceil(pf::TextMetrics::current().widthOf(
                                                      unitText, pf::Font::boldSystem(17))) + 6);
    auto field = std::make_shared<pf::TextField>(pf::Rect(105, 0, W - 30 - 105 - 12 - unitWidth, kRowHeight));
    field->setPlaceholder(placeholder);
    field->setFont(pf::Font::system(17));
    field->textAlignment = pf::TextAlignment::Right;
    field->accessibilityIdentifier = id;
    row->addSubview(field);
    if (!unitText.empty()) {
        auto unitLabel = std::make_shared<pf::Label>(pf::Rect(W - 30 - 12 - unitWidth + 6, 0, unitWidth - 6, kRowHeight));
        unitLabel->setFont(pf::Font::system(17));
        unitLabel->setTextColor(pf::Color::rgb255(51, 51, 51));
        unitLabel->setText(unitText);
        row->addSubview(unitLabel);
        if (unit) *unit = unitLabel;
    }
    contentView_->addSubview(row);
    y += kRowHeight + 12;
    return field;
}

void RedEnvelopeFormViewController::buildForm() {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width();
    auto self = sharedSelf(this);
    std::weak_ptr<RedEnvelopeFormViewController> weak = self;

    scrollView_ = std::make_shared<pf::ScrollView>(pf::Rect(0, kTopBarHeight, W, screen.height() - kTopBarHeight));
    scrollView_->accessibilityIdentifier = "redEnvelopeForm";
    view()->addSubview(scrollView_);
    contentView_ = std::make_shared<pf::View>(pf::Rect(0, 0, W, 520));
    scrollView_->addSubview(contentView_);

    double y = 20;
    const bool lucky = kind_ == Kind::Lucky;
    countTextField_ = addRow(y, "红包个数", "填写个数", kCountId, nullptr, nullptr, "个");
    countTextField_->keyboardType = pf::KeyboardType::NumberPad;
    amountTextField_yuan_ = addRow(y, lucky ? "总金额" : "单个金额", "0.00", kYuanId, &amountTipLabel_yuan_,
                                   &amountUnitLabel_yuan_, "元");
    amountTextField_yuan_->keyboardType = pf::KeyboardType::DecimalPad;
    amountTextField_score_ = addRow(y, lucky ? "总积分" : "单个积分", "0", kScoreId, &amountTipLabel_score_,
                                    &amountUnitLabel_score_, "积分");
    amountTextField_score_->keyboardType = pf::KeyboardType::DecimalPad;
    desckTextField_ = addRow(y, "留言", redEnvelopeMark_, kWishId, nullptr, nullptr, "");

    scoreLabel_ = std::make_shared<pf::Label>(pf::Rect(0, y + 10, W, 60));
    scoreLabel_->setTextAlignment(pf::TextAlignment::Center);
    scoreLabel_->setTextColor(pf::Color::rgb255(51, 51, 51));
    scoreLabel_->setFont(pf::Font::system(40));
    scoreLabel_->accessibilityIdentifier = kTotalId;
    scoreLabel_->setText("0");
    contentView_->addSubview(scoreLabel_);
    y += 90;

    sureButton_ = std::make_shared<pf::Button>(pf::Rect(15, y, W - 30, 44));
    sureButton_->setBackgroundImage(pf::Image::named("sendRedEnvolope_ invalid"), pf::ControlState::Disabled);
    sureButton_->setBackgroundImage(pf::Image::named("sendRedEnvolope_h"), pf::ControlState::Highlighted);
    sureButton_->setBackgroundImage(pf::Image::named("sendRedEnvolope_n"), pf::ControlState::Normal);
    sureButton_->setTitle("塞进红包", pf::ControlState::Normal);
    sureButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    sureButton_->accessibilityIdentifier = kSendId;
    sureButton_->setEnabled(false);
    sureButton_->addTarget(self, &RedEnvelopeFormViewController::sureButtonAction, pf::ControlEvents::TouchUpInside);
    contentView_->addSubview(sureButton_);
    scrollView_->setContentSize({W, y + 44 + 40});

    auto done = KeyboardDoneBar::make(W, [weak] {
        if (auto s = weak.lock()) s->scrollView_->endEditing(true);
    });
    for (const auto& field : {countTextField_, amountTextField_yuan_, amountTextField_score_, desckTextField_}) {
        field->inputAccessoryView = done;
    }
    for (const auto& field : {countTextField_, amountTextField_yuan_, amountTextField_score_}) field->setDelegate(self);
    greyUnits();

    // The top bar: the navigation bar is hidden on this screen.
    topBar_ = RedEnvelopeTopBar::make(*this);
    view()->addSubview(topBar_);

    bgView_ = std::make_shared<pf::View>(pf::Rect(0, kTopBarHeight, W, screen.height() - kTopBarHeight));
    bgView_->backgroundColor = view()->backgroundColor;
    view()->addSubview(bgView_);
}

void RedEnvelopeFormViewController::observe() {
    auto& center = pf::NotificationCenter::defaultCenter();
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    observing_ = true;
    center.addObserver(this, pf::Keyboard::kWillShowNotification, [weak](const pf::Notification& note) {
        if (auto s = weak.lock()) s->keyboardWillShow(note.userInfo);
    });
    center.addObserver(this, pf::Keyboard::kWillHideNotification, [weak](const pf::Notification&) {
        if (auto s = weak.lock()) s->keyboardWillHide();
    });
    center.addObserver(this, pf::kApplicationWillEnterForegroundNotification, [weak](const pf::Notification&) {
        if (auto s = weak.lock()) s->getTotalScore();
    });
}

void RedEnvelopeFormViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    if (kind_ == Kind::Lucky) {
        getTotalScore();
        getInForMation();
    } else {
        getInForMation();
        getTotalScore();
    }
    getWishWords();
}

void RedEnvelopeFormViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

// ---- Requests

void RedEnvelopeFormViewController::getInForMation() {
    requests().add(PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [](const ServiceReply& reply) {
        if (reply.accepted()) SecurityDetails::save(reply.data);
    }));
}

void RedEnvelopeFormViewController::getWishWords() {
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryConstant(kWishCode, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        const pf::Value& value = reply.data["value"];
        const std::string wish = reply.accepted() && value.isString() ? value.asString() : std::string();
        s->redEnvelopeMark_ = wish.empty() ? kDefaultWish : wish;
        s->desckTextField_->setPlaceholder(s->redEnvelopeMark_);
    }));
}

void RedEnvelopeFormViewController::getTotalScore() {
    scrollView_->hidden = true;
    bgView_->hidden = false;
    ViewLoading::beginLoading(bgView_);
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->balanceReplied(reply);
    }));
}

void RedEnvelopeFormViewController::balanceReplied(const ServiceReply& reply) {
    // A return from the top-up or the password set-up does not resume the send by itself.
    readyToShare_ = false;
    ViewLoading::endLoading(bgView_);
    if (!reply.accepted()) {
        std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
        ViewLoading::configBlankPage(bgView_, 4, false, true, [weak] {
            if (auto s = weak.lock()) s->getTotalScore();
        });
        return;
    }
    totalScore_ = PointsBalance::shown(reply.data["usable_score"]);
    scrollView_->hidden = false;
    bgView_->hidden = true;
    ViewLoading::configBlankPage(bgView_, 4, true, false, {});
}

// ---- Units and the input filter

bool RedEnvelopeFormViewController::yuanActive() const {
    return scoreTextField_ && scoreTextField_ == amountTextField_yuan_;
}

RedEnvelopeFormViewController::Limits RedEnvelopeFormViewController::limits() const {
    if (!scoreTextField_) return {};
    if (yuanActive()) return {200, 2000, "单个红包金额不可超过200元", "红包总金额不可超过2000元"};
    return {100000, 1000000, "单个红包金额不可超过10万积分", "红包总金额不可超过100万积分"};
}

void RedEnvelopeFormViewController::setScoreTextField(const std::shared_ptr<pf::TextField>& field) {
    scoreTextField_ = field;
    const bool yuan = yuanActive();
    (yuan ? amountTextField_score_ : amountTextField_yuan_)->setText("");
    const pf::Color black = pf::Color::black();
    // The active row keeps its caption in its own colour, the other row's turns grey: a row
    // always says what it holds.
    amountTipLabel_yuan_->setTextColor(yuan ? kCaption : kGrey);
    amountTipLabel_score_->setTextColor(yuan ? kGrey : kCaption);
    amountUnitLabel_yuan_->setTextColor(yuan ? black : kGrey);
    amountUnitLabel_yuan_->setFont(yuan ? pf::Font::boldSystem(17) : pf::Font::system(17));
    amountUnitLabel_score_->setTextColor(yuan ? kGrey : black);
    amountUnitLabel_score_->setFont(yuan ? pf::Font::system(17) : pf::Font::boldSystem(17));
    amountTextField_yuan_->setFont(yuan ? pf::Font::boldSystem(17) : pf::Font::system(17));
    amountTextField_score_->setFont(yuan ? pf::Font::system(17) : pf::Font::boldSystem(17));
}

void RedEnvelopeFormViewController::greyUnits() {
    for (const auto& label : {amountTipLabel_yuan_, amountUnitLabel_yuan_, amountTipLabel_score_, amountUnitLabel_score_}) {
        label->setTextColor(kGrey);
    }
    amountUnitLabel_yuan_->setFont(pf::Font::system(17));
    amountUnitLabel_score_->setFont(pf::Font::system(17));
    amountTextField_yuan_->setFont(pf::Font::system(17));
    amountTextField_score_->setFont(pf::Font::system(17));
}

bool RedEnvelopeFormViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                                  const std::string& replacement) {
    if (&field == desckTextField_.get()) return true;
    // The count is a whole number of envelopes: digits only.
    if (&field == countTextField_.get() &&
        !std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // An amount, as its decimal pad types it: digits and one point.
    const bool amount = &field == amountTextField_yuan_.get() || &field == amountTextField_score_.get();
    if (amount && !std::all_of(replacement.begin(), replacement.end(),
                               [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
        return false;
    }
    const std::string candidate = A::edited(field.text(), range.location, range.length, replacement);
    if (amount && std::count(candidate.begin(), candidate.end(), '.') > 1) return false;
    return kind_ == Kind::Lucky ? filterLucky(field, candidate) : filterNormal(field, candidate);
}

bool RedEnvelopeFormViewController::filterNormal(pf::TextField& field, const std::string& candidate) {
    const bool count = &field == countTextField_.get();
    if (&field == amountTextField_yuan_.get()) setScoreTextField(amountTextField_yuan_);
    else if (&field == amountTextField_score_.get()) setScoreTextField(amountTextField_score_);
    else if (scoreTextField_) setScoreTextField(scoreTextField_);
    if (A::hasMoreThanTwoDecimals(candidate)) return false;
    const Limits limit = limits();
    if (count && Amounts::leadingInteger(candidate) >= 101) {
        ProgressOverlayPCM::showError(kTooMany);
        return false;
    }
    if (!count && A::hundredths(candidate) > limit.single * 100) {
        ProgressOverlayPCM::showError(limit.singleWarn);
        return false;
    }
    // The total: the count times one envelope's amount, in hundredths of the active unit.
    const int64_t envelopes = Amounts::leadingInteger(count ? candidate : countTextField_->text());
    const int64_t amount = count ? (scoreTextField_ ? A::hundredths(scoreTextField_->text()) : 0) : A::hundredths(candidate);
    int64_t total = 0;
    if (envelopes > 0 && amount > 0) {
        sureButton_->setEnabled(true);
        total = envelopes * amount;
    } else if (A::hundredths(candidate) <= 0) {
        sureButton_->setEnabled(false);
        greyUnits();
    }
    if (scoreTextField_ && total / 100 > limit.total) {
        ProgressOverlayPCM::showError(limit.totalWarn);
        return false;
    }
    updateScoreLabelWithAmount(A::decimalText(total), yuanActive());
    return true;
}

bool RedEnvelopeFormViewController::filterLucky(pf::TextField& field, const std::string& candidate) {
    const bool count = &field == countTextField_.get();
    if (&field == amountTextField_yuan_.get()) setScoreTextField(amountTextField_yuan_);
    else if (&field == amountTextField_score_.get()) setScoreTextField(amountTextField_score_);
    if (A::hasMoreThanTwoDecimals(candidate)) return false;
    const Limits limit = limits();
    const int64_t value = A::hundredths(candidate);
    if (count) {
        if (Amounts::leadingInteger(candidate) >= 101) {
            ProgressOverlayPCM::showError(kTooMany);
            return false;
        }
        if (scoreTextField_ && !scoreTextField_->text().empty() &&
            value > Amounts::leadingInteger(scoreTextField_->text()) * 100) {
            ProgressOverlayPCM::showError(kCountAboveTotal);
            return false;
        }
        if (value > 0 && scoreTextField_ && A::hundredths(scoreTextField_->text()) > 0) sureButton_->setEnabled(true);
        return true;
    }
    // The average share: the total over the count (an empty count counts as one envelope).
    const std::string countText = countTextField_->text();
    const int64_t envelopes = countText.empty() ? 100 : A::hundredths(countText);
    const bool aboveSingle = envelopes == 0 ? value > 0 : value > limit.single * envelopes;
    if (aboveSingle || value > limit.total * 100) {
        const bool wasAtTotal = Amounts::leadingInteger(field.text()) == limit.total;
        ProgressOverlayPCM::showError(aboveSingle && !wasAtTotal ? limit.singleWarn : limit.totalWarn);
        int64_t whole = limit.total;
        if (aboveSingle) {
            const int64_t n = std::max<int64_t>(Amounts::leadingInteger(countText), 1);
            whole = std::min(n * limit.single, limit.total);
        }
        field.setText(std::to_string(whole));
        updateScoreLabelWithAmount(std::to_string(whole), yuanActive());
        return false;
    }
    updateScoreLabelWithAmount(A::decimalText(value), yuanActive());
    if (value > 0 && A::hundredths(countText) > 0) sureButton_->setEnabled(true);
    if (value <= 0) {
        sureButton_->setEnabled(false);
        greyUnits();
    }
    return true;
}

void RedEnvelopeFormViewController::updateScoreLabelWithAmount(const std::string& total, bool isMoney) {
    const double step = 0;  // the total line keeps fixed sizes
    if (isMoney) {
        // n cents are 5n points: exact, nothing to round.
        const int64_t points = A::hundredths(total) * A::kPointsPerYuan / 100;
        scoreLabel_->setAttributedText(A::yuanWorth(total, points, 40 + step, 21 + step, 18 + step));
        totalScoreWillShare_ = points;
        return;
    }
    scoreLabel_->setAttributedText(A::pointsWorth(total, 40 + step, 21 + step, 18 + step));
    // What the envelope costs: past the ceiling more than any balance pays.
    totalScoreWillShare_ = Amounts::requiredValue(total);
}

// ---- Sending

void RedEnvelopeFormViewController::sureButtonAction() {
    scrollView_->endEditing(true);
    const bool lucky = kind_ == Kind::Lucky;
    if (countTextField_->text().empty()) {
        ProgressOverlayPCM::showError(kNoCount);
        return;
    }
    if (amountTextField_yuan_->text().empty() && amountTextField_score_->text().empty()) {
        ProgressOverlayPCM::showError(lucky ? "请输入总金额" : "请输入红包金额");
        return;
    }
    if (totalScoreWillShare_ <= 999) {
        ProgressOverlayPCM::showError(yuanActive() ? "红包总金额不可小于2元" : "红包总金额不可小于1000积分");
        return;
    }
    if (lucky) {
        const int64_t envelopes = Amounts::leadingInteger(countTextField_->text());
        if (envelopes == 0 || totalScoreWillShare_ > 100000 * envelopes) {
            ProgressOverlayPCM::showError(limits().singleWarn);
            return;
        }
        if (totalScoreWillShare_ < envelopes) {
            ProgressOverlayPCM::showError(kCountAboveTotal);
            return;
        }
    }
    if (!totalScore_) return;
    const int64_t balance = Amounts::integerValue(*totalScore_);
    if (balance < totalScoreWillShare_) {
        showShortage(totalScoreWillShare_ - balance);
        return;
    }
    if (!GlobalUtils::hasSetZhiFuPwd()) {
        std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
        Router::perform(Contracts::kSetPasswordWarn, {}, sharedSelf(this), [weak](const NoParams&) {
            auto s = weak.lock();
            if (!s) return;
            s->readyToShare_ = true;
            if (auto nav = s->navigationController()) nav->setNavigationBarHidden(false, false);
            Router::push(*s, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        });
        return;
    }
    if (GlobalUtils::openOrClose()) {
        askPassword();
        return;
    }
    sendRedEnvelope();
}

void RedEnvelopeFormViewController::showShortage(int64_t shortfall) {
    auto prompt = LotteryAlertView::create(kShortOfPoints, "取消", "立即充值");
    prompt->setLeftButtonClick([] {});
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    prompt->setRightButtonClick([weak, shortfall] {
        auto s = weak.lock();
        if (!s) return;
        s->readyToShare_ = true;
        if (auto nav = s->navigationController()) nav->setNavigationBarHidden(false, false);
        Router::pushForReturn(*s, Routes::kScoreRechargeForShortfall, {.rechargeType = 0, .shortfall = long(shortfall)});
    });
    if (auto key = pf::Window::keyWindow()) key->addSubview(prompt);
}

void RedEnvelopeFormViewController::askPassword() {
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kPayPasswordKeypad, {}, sharedSelf(this),
                    [weak](const Contracts::PayPasswordOutcome& outcome) {
                        if (auto s = weak.lock()) s->passwordOutcome(int(outcome.kind));
                    });
}

void RedEnvelopeFormViewController::passwordOutcome(int kind) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    switch (Kind(kind)) {
    case Kind::Accepted: sendRedEnvelope(); break;
    case Kind::Wrong: ProgressOverlayPCM::showError("密码输入错误"); break;
    case Kind::Forgotten: Router::push(*this, Routes::kSetPayPassword, {.titleName = "找回密码"}); break;
    case Kind::Closed: break;
    }
}

void RedEnvelopeFormViewController::sendRedEnvelope() {
    const bool lucky = kind_ == Kind::Lucky;
    hud_ = ProgressOverlay::showAddedTo(scrollView_, true);
    if (hud_) hud_->setLabelText(lucky ? "加载中..." : "");
    const std::string wish = desckTextField_->text().empty() ? desckTextField_->placeholder() : desckTextField_->text();
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::sendingRedEnvelope({.memberId = GlobalUtils::getMemberId(),
                                               .redptAmount = std::to_string(totalScoreWillShare_),
                                               .redptCount = countTextField_->text(),
                                               .type = lucky ? "0" : "1",
                                               .remark = wish},
                                              [weak](const ServiceReply& reply) {
                                                  if (auto s = weak.lock()) s->sendReplied(reply);
                                              }));
}

void RedEnvelopeFormViewController::sendReplied(const ServiceReply& reply) {
    auto hud = std::move(hud_);
    if (auto content = RedEnvelopeShare::contentOf(reply)) {
        if (hud) hud->hide(true, ProgressOverlayPCM::kResultDuration);
        shareToWeChat(*content);
        return;
    }
    const std::string text =
        RedEnvelopeShare::refusalText(reply, kind_ == Kind::Normal ? kTransportFailed : RedEnvelopeShare::kRequestFailed);
    if (!hud) return;
    hud->setMode(ProgressOverlayMode::Text);
    hud->setLabelText(text);
    hud->hide(true, ProgressOverlayPCM::kResultDuration);
}

void RedEnvelopeFormViewController::shareToWeChat(const ShareDataModel& content) {
    scoreLabel_->setText("0");
    countTextField_->setText("");
    if (scoreTextField_) scoreTextField_->setText("");
    desckTextField_->setText("");
    sureButton_->setEnabled(false);
    greyUnits();
    std::weak_ptr<RedEnvelopeFormViewController> weak = sharedSelf(this);
    RedEnvelopeShare::offer(*this, content, [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto nav = s->navigationController()) nav->popViewController(true);
    });
}

// ---- The keyboard

void RedEnvelopeFormViewController::keyboardWillShow(const pf::Value& userInfo) {
    const pf::Rect keyboard = pf::Keyboard::rectFromValue(userInfo[pf::Keyboard::kFrameEndKey]);
    // The keyboard and its bar cover the foot of the form: while they are up, what they cover is
    // the form's bottom inset, so that the send button scrolls clear of them.
    const pf::Rect form = scrollView_->convertRectTo(scrollView_->bounds(), nullptr);
    scrollView_->setContentInset({.bottom = std::max(0.0, form.maxY() - keyboard.minY())});
    std::shared_ptr<pf::TextField> edited;
    if (amountTextField_score_->isFirstResponder()) edited = amountTextField_score_;
    if (desckTextField_->isFirstResponder()) edited = desckTextField_;
    if (!edited) return;
    const pf::Rect field = edited->convertRectTo(edited->bounds(), view().get());
    const double overlap = field.maxY() - keyboard.minY();
    if (overlap <= 0) return;
    std::weak_ptr<pf::ScrollView> scroll = scrollView_;
    pf::animate(0.25, [scroll, overlap] {
        if (auto s = scroll.lock()) s->setContentOffset({0, overlap + 10});
    });
}

void RedEnvelopeFormViewController::keyboardWillHide() {
    scrollView_->setContentInset({});
    std::weak_ptr<pf::ScrollView> scroll = scrollView_;
    pf::animate(0.25, [scroll] {
        if (auto s = scroll.lock()) s->setContentOffset({0, 0});
    });
}
