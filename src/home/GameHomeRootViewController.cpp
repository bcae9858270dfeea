#include "home/GameHomeRootViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "core/AdvertModels.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountScoreModel.h"
#include "core/ResponseCache.h"
#include "core/SharedSelf.h"
#include "core/ZQVNetworkHelper.h"
#include "core/PCMNWE+Payment.h"
#include "home/PCMNWE+Home.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/Analytics.h"

namespace {

const pf::Color kGamesRed = pf::Color::rgb255(255, 0, 79);
constexpr double kGamesBarHeight = 64;

pf::Font stripFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }

}  // namespace

// ---- Set-up

void GameHomeRootViewController::viewDidLoad() {
    ChannelViewController::viewDidLoad();
    // Laid out below the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    view()->backgroundColor = pf::Color::white();
    buildBar();
    buildBackground();
    buildStrip();
    buildTiles();
    showTotalScore();
    if (isPushView) requestGameHomeData();
}

void GameHomeRootViewController::buildBar() {
    bar_ = paneBar(kTitle, kBackArrow);
    bar_->hidden = isPushView;
    view()->addSubview(bar_);
}

pf::Rect GameHomeRootViewController::headerFrame() const {
    const double W = DisplayHelpers::screenWidth();
    return {0, isPushView ? 0 : kGamesBarHeight, W, W / 2};
}

void GameHomeRootViewController::buildBackground() {
    const auto screen = pf::Screen::main().bounds().size;
    const double W = screen.width, H = screen.height;
    backgroundView_ = std::make_shared<pf::ImageView>(
        pf::Rect(0, W / 2 + (isPushView ? 0 : kGamesBarHeight), W, H - W / 2 - kGamesBarHeight));
    backgroundView_->setImage(pf::Image::named(kBackground));
    backgroundView_->userInteractionEnabled = true;
    view()->addSubview(backgroundView_);
}

void GameHomeRootViewController::buildStrip() {
    const double W = DisplayHelpers::screenWidth();
    const double height = DisplayHelpers::widthScale(36);
    scoreView_ = std::make_shared<pf::View>(pf::Rect(0, 0, W, height));
    scoreView_->backgroundColor = pf::Color::white();
    backgroundView_->addSubview(scoreView_);

    scoreLabel_ = std::make_shared<pf::Label>(pf::Rect(DisplayHelpers::widthScale(10), 0, W / 2, height));
    scoreLabel_->setFont(stripFont());
    scoreLabel_->setTextColor(kGamesRed);
    scoreView_->addSubview(scoreLabel_);

    const double bw = DisplayHelpers::widthScale(64), bh = DisplayHelpers::widthScale(24);
    auto button = std::make_shared<pf::Button>(pf::Rect(W - 10 - bw, (height - bh) / 2, bw, bh));
    button->backgroundColor = kGamesRed;
    button->layer().cornerRadius = 3;
    button->layer().masksToBounds = true;
    button->clipsToBounds = true;
    button->setTitle(kRechargeTitle, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->titleLabel()->setFont(stripFont());
    button->addTarget(sharedSelf(this), &GameHomeRootViewController::recharge, pf::ControlEvents::TouchUpInside);
    scoreView_->addSubview(button);

    const double pw = DisplayHelpers::widthScale(100);
    auto prompt = std::make_shared<pf::Label>(pf::Rect(button->frame().minX() - pw, 0, pw, height));
    prompt->setFont(stripFont());
    prompt->setTextAlignment(pf::TextAlignment::Right);
    prompt->setTextColor(pf::Color::rgb255(128, 128, 128));
    prompt->setText(kRechargePrompt);
    scoreView_->addSubview(prompt);
}

void GameHomeRootViewController::buildTiles() {
    const auto screen = pf::Screen::main().bounds().size;
    const double W = screen.width, H = screen.height;
    const bool small = H == 480;
    const double S = small ? H - W / 2 - kGamesBarHeight : W;
    const double X = small ? (W - S) / 2 : 0;
    contentView_ = std::make_shared<pf::View>(pf::Rect(X, scoreView_->frame().maxY(), S, S));
    backgroundView_->addSubview(contentView_);
    const double L = small ? 15 : DisplayHelpers::widthScale(25), R = DisplayHelpers::widthScale(20);
    const double top = small ? 12 : DisplayHelpers::widthScale(25), bottom = small ? 0 : DisplayHelpers::widthScale(5);
    const double T = S / 2 - L - R;
    for (long i = 0; i < 4; ++i) {
        const long column = i % 2, row = i / 2;
        auto cell = std::make_shared<pf::View>(pf::Rect(double(column) * S / 2, double(row) * S / 2, S / 2, S / 2));
        auto tile = std::make_shared<pf::Button>(pf::Rect(column == 0 ? L : R, row == 0 ? top : bottom, T, T));
        const std::string picture = "game_home_image" + std::to_string(i);
        tile->setBackgroundImage(pf::Image::named(picture), pf::ControlState::Normal);
        tile->accessibilityIdentifier = picture;
        tile->adjustsImageWhenHighlighted = false;
        tile->tag = kFirstTileTag + i;
        std::weak_ptr<GameHomeRootViewController> weak = sharedSelf(this);
        tile->addAction(
            [weak, tag = tile->tag](pf::Control&) {
                if (auto s = weak.lock()) s->tileTapped(tag);
            },
            pf::ControlEvents::TouchUpInside);
        cell->addSubview(tile);
        contentView_->addSubview(cell);
    }
}

void GameHomeRootViewController::viewDidLayoutSubviews() {
    ChannelViewController::viewDidLayoutSubviews();
    if (auto floating = gestureView_.lock()) view()->bringSubviewToFront(floating);
}

// ---- Points

std::string GameHomeRootViewController::storedScore() {
    const std::string stored = pf::replaceAll(GlobalUtils::getTotalScore(), "(null)", "0");
    return stored.empty() ? "0" : stored;
}

void GameHomeRootViewController::showTotalScore() {
    if (!scoreLabel_) return;
    const std::string score = totalScore_.empty() ? "0" : totalScore_;
    pf::AttributedString text(kBalancePrefix + score);
    text.addForegroundColor(pf::Color::black(), {0, 5});
    text.addFont(stripFont(), {0, 5});
    scoreLabel_->setAttributedText(text);
}

void GameHomeRootViewController::viewWillAppear(bool animated) {
    ChannelViewController::viewWillAppear(animated);
    if (isPushView) {
        if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    }
    // The container shows its five panes together; a pane off the screen has not come into view.
    const pf::Rect shown = view()->convertRectTo(view()->bounds(), nullptr);
    if (isPushView || shown.intersects(pf::Screen::main().bounds())) refreshBalance();
}

void GameHomeRootViewController::refreshBalance() {
    if (GlobalUtils::getMemberId().empty()) {
        totalScore_ = "0";
        showTotalScore();
        return;
    }
    // The stored balance shows at once: a reply that is refused or fails leaves it there.
    totalScore_ = storedScore();
    showTotalScore();
    getTotalScore();
}

void GameHomeRootViewController::walletLogin() {
    // Also before the view is built: the balance asked for now is shown when it is.
    totalScore_ = storedScore();
    showTotalScore();
    getTotalScore();
}

void GameHomeRootViewController::getTotalScore() {
    std::weak_ptr<GameHomeRootViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        // A refused or empty reply keeps the stored and shown balance (as on the home pane), a
        // failure changes nothing; the query itself keeps an accepted balance.
        auto model = reply.accepted() ? reply.record<PCMAccountScoreModel>() : nullptr;
        if (!model || model->usable_score.empty()) return;
        s->totalScore_ = DisplayHelpers::zeroIfNullText(pf::Value(model->usable_score));
        s->showTotalScore();
    }));
}

// ---- Banner header

void GameHomeRootViewController::requestGameHomeData() {
    loadViewIfNeeded();
    if (!isPushView) refreshBalance();  // the pane comes into view
    if (!defaultHeader_.lock() && !carousel_.lock() && !view()->viewWithTag(kDefaultHeaderTag)) {
        auto header = std::make_shared<pf::ImageView>(headerFrame());
        header->setImage(pf::Image::named(kDefaultHeader));
        header->tag = kDefaultHeaderTag;
        addBottomLine(header);
        view()->addSubview(header);
        defaultHeader_ = header;
    }
    if (!ZQVNetworkHelper::isConnectedToNetwork()) {
        const pf::Value ads = ResponseCache::loadResponseWithPath(kAdvertCache);
        if (!DisplayHelpers::isEmptyValue(ads)) fillAdverts(ads);
        buildHeader();
        return;
    }
    std::weak_ptr<GameHomeRootViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::advertListWithScope("3", [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            const auto list = reply.record<AdvertList>();
            const pf::Value ads = list ? list->ads : pf::Value();
            ResponseCache::saveResponseData(ads, kAdvertCache);
            s->fillAdverts(ads);
        }
        s->buildHeader();
    }));
}

void GameHomeRootViewController::buildHeader() {
    if (!adImageArr().empty()) {
        auto carousel = EScrollerView::create(headerFrame(), adImageArr());
        carousel->setDelegate(std::weak_ptr<EScrollerViewDelegate>(sharedSelf(this)));
        addBottomLine(carousel);
        if (auto old = carousel_.lock()) old->removeFromSuperview();
        view()->addSubview(carousel);
        carousel_ = carousel;
        if (auto header = defaultHeader_.lock()) header->removeFromSuperview();
    }
    setupFloatingButton();
}

void GameHomeRootViewController::EScrollerViewDidClicked(size_t index) {
    pf::Analytics::shared().event("enter_banner");
    if (index < advertArr().size()) openBanner(advertArr()[index]);
}

// ---- Tiles, recharge, the floating button

void GameHomeRootViewController::willOpenSlotGame() { pf::Analytics::shared().event("entertainment_transport"); }

void GameHomeRootViewController::tileTapped(long tag) {
    switch (tag - kFirstTileTag) {
    case 0: pushToWebViewController(); break;
    case 1:
    case 2:
        pushCountrollerNeedLogin(
            Router::screen(Routes::kLotteryHall, {.gametype = tag == kFirstTileTag + 1 ? 1 : 0}));
        break;
    default: break;
    }
}

void GameHomeRootViewController::recharge() {
    pushCountrollerNeedLogin(Router::screen(Routes::kScoreRecharge, {.rechargeType = 0}));
}

void GameHomeRootViewController::setupFloatingButton() {
    if (gestureView_.lock()) return;
    const auto screen = pf::Screen::main().bounds().size;
    const double F = DisplayHelpers::widthScale(58);
    auto floating = std::make_shared<pf::ImageView>(pf::Rect(screen.width - F, screen.height * 2 / 3 + pushMargin(), F, F));
    floating->setImage(pf::Image::named(kFloatingImage));
    floating->contentMode = pf::ContentMode::ScaleAspectFit;
    floating->userInteractionEnabled = true;
    std::weak_ptr<GameHomeRootViewController> weak = sharedSelf(this);
    floating->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        if (auto s = weak.lock()) s->handlePan(g);
    }));
    floating->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->pushCountrollerNeedLogin(Router::screen(Routes::kRedEnvelope));
    }));
    view()->addSubview(floating);
    gestureView_ = floating;
}

void GameHomeRootViewController::handlePan(pf::GestureRecognizer& g) {
    auto floating = gestureView_.lock();
    if (!floating) return;
    const auto screen = pf::Screen::main().bounds().size;
    const pf::Point p = g.locationIn(view().get());
    const double w = floating->frame().width(), h = floating->frame().height(), m = pushMargin();
    pf::Point c;
    c.x = std::min(std::max(p.x, w / 2), screen.width - w / 2);
    c.y = p.y <= h / 2 + kGamesBarHeight + m ? h / 2 + kGamesBarHeight + m : p.y >= screen.height - h / 2 + m ? screen.height - h / 2 + m : p.y;
    floating->setCenter(c);
    floating->alpha = 1;
}

// ---- Back home

void GameHomeRootViewController::backHome() { leavePane(); }

void GameHomeRootViewController::gestureTap() { returnToHomePane(); }
