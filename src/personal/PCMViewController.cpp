#include "personal/PCMViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/WalletScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+MemberInfo.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "core/SharedSelf.h"
#include "personal/MemberAvatar.h"
#include "personal/PCMDownloadViewController.h"
#include "personal/PCMInfoViewController.h"
#include "personal/PCMPersonnelViewController.h"
#include "personal/PCMSetViewController.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kPointsTag = 1011;
constexpr long kCashTag = 1012;
constexpr long kCouponTag = 1013;
constexpr double kStatusBarHeight = 20;
constexpr double kNoHeight = 0.000001;
constexpr const char* kSummaryCell = "PCMMyOrderCell";
constexpr const char* kOrdersCell = "PCMOrdersCell";
constexpr const char* kMenuCell = "PCMMenuCell";
constexpr const char* kPlaceholderCell = "PCMPlaceholderCell";
using PersonalLook::kArrow;

const pf::Color kGrey = pf::Color::rgb255(128, 128, 128);
const pf::Color kLine = pf::Color::rgb255(242, 242, 242);

using PersonalLook::step;
double width() { return DisplayHelpers::screenWidth(); }
double unit() { return width() / 320; }

// "%@" of a number the service sent, with "(null)" read as "0".
std::string tileText(const pf::Value& value) {
    if (value.isNil()) return "0";
    return pf::replaceAll(value.toString(), "(null)", "0");
}

std::shared_ptr<pf::View> line(const pf::Rect& frame, const pf::Color& color) {
    auto view = std::make_shared<pf::View>(frame);
    view->backgroundColor = color;
    return view;
}

void clearContent(pf::TableViewCell& cell) {
    auto subviews = cell.contentView()->subviews();
    for (const auto& view : subviews) view->removeFromSuperview();
}

}  // namespace

// ---- Loading and appearing

void PCMViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::rgb255(3, 193, 154);
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, width(), pf::Screen::main().bounds().size.height - 64));
    tableView_->accessibilityIdentifier = "personalCentreTable";
    tableView_->backgroundColor = pf::Color::white();
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect(0, 0, width(), 20)));
    for (const char* identifier : {kSummaryCell, kOrdersCell, kPlaceholderCell}) {
        tableView_->registerClass(identifier, [identifier] {
            return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, identifier);
        });
    }
    tableView_->registerClass(kMenuCell, [] { return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kMenuCell); });
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    UpdateTitleDate();

    auto& defaults = pf::UserDefaults::standard();
    if (defaults.objectForKey("loginNumber").toString() == "1" && !defaults.boolForKey("isNewConsumer")) {
        defaults.setBool("isNewConsumer", true);
        defaults.synchronize();
        Router::perform(Contracts::kRegistrationCard, {.number = defaults.objectForKey("regisNumber").toString()},
                        nullptr);
    }
}

void PCMViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("firstLoad", "NO");
    defaults.synchronize();
    getTotalScore();
    if (GlobalUtils::isUserLogin()) requestUserInfoData();
    setTableViewHeaderViewLogin();
}

void PCMViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    const std::string name = GlobalUtils::getName();
    setTitle(GlobalUtils::isUserLogin() && !name.empty() ? name + "的世界" : kTitle);
}

void PCMViewController::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}

void PCMViewController::pushScreen(const std::shared_ptr<pf::ViewController>& screen) {
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
}

void PCMViewController::setBackEnabled(bool enabled) {
    if (auto item = navigationItem()->leftBarButtonItem()) {
        item->setEnabled(enabled);
        if (auto button = std::dynamic_pointer_cast<pf::Button>(item->customView())) button->setEnabled(enabled);
    }
}

// ---- Requests

void PCMViewController::getTotalScore() {
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        self->totalScorce_ = PointsBalance::shown(reply.data["usable_score"]);
        self->tableView_->reloadSections({1}, pf::TableViewRowAnimation::Automatic);
    }));
}

void PCMViewController::requestUserInfoData() {
    ViewLoading::beginLoading(view());
    setBackEnabled(false);
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryUserCommonInfo([weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        self->setBackEnabled(true);
        if (!reply.failed()) self->takeUserInfo(reply);
    }));
}

void PCMViewController::takeUserInfo(const ServiceReply& reply) {
    if (reply.code.empty()) return;
    if (!reply.accepted()) {
        tableView_->reloadData();
        return;
    }
    const pf::Value data = reply.data;
    const pf::Value& member = data["dataMember"];
    auto& defaults = pf::UserDefaults::standard();
    if (!DisplayHelpers::isEmptyValue(member) && member.isDict()) {
        pf::Value fields = member;
        // The summary's own figures go into the record kept for the screen, the cash as the
        // service wrote it.
        for (const char* key : {"count", "totalAmount", "contEzyCoupon"}) fields.set(key, data[key]);
        auto record = PCMAccountModel::fromDictionary(fields);
        rank_ = record->mrgrade;
        defaults.setString(GlobalUtils::kTotalAmountKey, data["totalAmount"].toString());
        defaults.setString("userName", record->name);
        defaults.setString("rank", rank_);
        defaults.setString("regisNumber", member["regisNum"].toString());
        defaults.setString("createTime", member["createtime"].toString());
        defaults.synchronize();
        accountModel_ = record;
        UpdateTitleDate();
        GlobalUtils::saveAccountInformation(member);
    }
    if (DisplayHelpers::isEmptyValue(defaults.objectForKey(MemberAvatar::kAvatarUrlKey))) {
        defaults.setObject(MemberAvatar::kAvatarUrlKey, data["headImgPath"]);
        defaults.synchronize();
    }
    if (accountModel_ && accountModel_->count) {
        countStr_ = std::to_string(*accountModel_->count);
        tableView_->reloadSections({1}, pf::TableViewRowAnimation::None);
    }
    setTableViewHeaderViewLogin();
    tableView_->reloadData();
}

// ---- Lists and header

void PCMViewController::UpdateTitleDate() {
    titles_.clear();
    images_.clear();
    auto add = [this](const char* title, const char* image) {
        titles_.push_back(title);
        images_.push_back(image);
    };
    add("我的星享册", "community");
    add("我的好友", "my_friend");
    add("我的权益", "personal_rights");
    if (GlobalUtils::isUserLogin()) add("我的信息", "personal_news");
    if (accountModel_ && Amounts::leadingInteger(accountModel_->msg) == 1) add("员工福利", "fuli");
    add("设置", "set_image_icon");
    add("意见反馈", "feedback_image_icon");
    if (pf::UserDefaults::standard().objectForKey("isAdmin").toString() == "1") add("会员数/下载量", "download_count");
    if (tableView_) tableView_->reloadData();
}

std::string PCMViewController::levelDigit(const std::string& rank) {
    const long r = Amounts::leadingInteger(rank) % 10;
    if (r != 0) return std::to_string(r);
    return rank.empty() ? "1" : "10";
}

void PCMViewController::setTableViewHeaderViewLogin() {
    if (!tableView_) return;
    tableView_->setTableHeaderView(GlobalUtils::isUserLogin() ? loggedInHeader(width()) : loggedOutHeader(width()));
}

std::shared_ptr<pf::View> PCMViewController::loggedOutHeader(double W) {
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, W, kStatusBarHeight + 70));
    header->backgroundColor = pf::Color::rgb255(242, 242, 242);
    const double titleHeight = pf::TextMetrics::current().measure(kWelcome, pf::Font::system(step() + 20)).height;
    auto welcome = pf::Button::create();
    welcome->setFrame(pf::Rect((W - 150) / 2, 20, 150, titleHeight));
    welcome->userInteractionEnabled = false;
    welcome->setTitle(kWelcome, pf::ControlState::Normal);
    welcome->setTitleColor(pf::Color::rgb255(76, 76, 76), pf::ControlState::Normal);
    welcome->titleLabel()->setFont(pf::Font::boldSystem(step() + 18));
    header->addSubview(welcome);
    auto login = pf::Button::create();
    login->setFrame(pf::Rect(W / 2 - 50, 20 + titleHeight / 2 + 35 - 17.5, 100, 35));
    login->setTitle(kLoginTitle, pf::ControlState::Normal);
    login->setTitleColor(PersonalLook::red(), pf::ControlState::Normal);
    login->titleLabel()->setFont(pf::Font::boldSystem(step() + 17));
    login->setBackgroundImage(pf::Image::named("me_home_nologin_button"), pf::ControlState::Normal);
    login->addTarget(sharedSelf(this), &PCMViewController::onLoginAction, pf::ControlEvents::TouchUpInside);
    header->addSubview(login);
    return header;
}

std::shared_ptr<pf::View> PCMViewController::loggedInHeader(double W) {
    const double height = kStatusBarHeight + 104;
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, W, height));
    header->backgroundColor = pf::Color::white();
    auto avatar = std::make_shared<pf::ImageView>(pf::Rect(W / 2 - 45, height / 2 - 45, 90, 90));
    avatar->accessibilityIdentifier = "personalAvatar";
    avatar->layer().cornerRadius = 45;
    avatar->layer().masksToBounds = true;
    avatar->userInteractionEnabled = true;
    MemberAvatar::show(avatar);
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    avatar->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->didSelectInfo();
    }));
    header->addSubview(avatar);

    rank_ = levelDigit(rank_);
    const pf::Font digitFont = pf::Font::boldSystem(step() + 10);
    const double digitWidth = pf::TextMetrics::current().widthOf(rank_, digitFont);
    auto badge = pf::Button::create();
    badge->accessibilityIdentifier = "levelBadge";
    badge->setFrame(pf::Rect(W / 2 + 45, kStatusBarHeight - 5, digitWidth + 15, 20));
    badge->setBackgroundImage(pf::Image::named("圆角矩形-2"), pf::ControlState::Normal);
    auto rankIcon = std::make_shared<pf::ImageView>(pf::Rect(3, 3, 14, 14));
    rankIcon->setImage(pf::Image::named("rank"));
    badge->addSubview(rankIcon);
    auto digit = std::make_shared<pf::Label>(pf::Rect(13, 10 - 3.5, digitWidth, 7));
    digit->setFont(digitFont);
    digit->setTextColor(pf::Color::rgb255(253, 232, 55));
    digit->setText(rank_);
    badge->addSubview(digit);
    header->addSubview(badge);
    return header;
}

// ---- Table

long PCMViewController::numberOfSectionsInTableView(pf::TableView&) { return 4; }

long PCMViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 3 ? long(titles_.size()) : 1;
}

double PCMViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.section) {
    case 0: return 0;
    case 1: return unit() * (GlobalUtils::isUserLogin() ? 50 : 30);
    case 2: return unit() * 60;
    default: return unit() * 45;
    }
}

double PCMViewController::heightForHeaderInSection(pf::TableView&, long) { return kNoHeight; }
double PCMViewController::heightForFooterInSection(pf::TableView&, long) { return kNoHeight; }

std::shared_ptr<pf::TableViewCell> PCMViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                         const pf::IndexPath& indexPath) {
    static const char* const kIdentifiers[] = {kPlaceholderCell, kSummaryCell, kOrdersCell, kMenuCell};
    auto cell = tableView.dequeueReusableCell(kIdentifiers[indexPath.section], indexPath);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    switch (indexPath.section) {
    case 1: fillSummaryCell(*cell); break;
    case 2: fillOrdersCell(*cell); break;
    case 3: fillMenuCell(*cell, indexPath.row); break;
    default: break;
    }
    return cell;
}

void PCMViewController::fillSummaryCell(pf::TableViewCell& cell) {
    clearContent(cell);
    const double W = width();
    const auto& content = cell.contentView();
    if (!GlobalUtils::isUserLogin()) {
        auto offer = std::make_shared<pf::Label>(pf::Rect(0, 0, W, unit() * 30));
        offer->setText(kRegisterOffer);
        offer->setFont(pf::Font::system(step() + 14));
        offer->setTextColor(kGrey);
        offer->setTextAlignment(pf::TextAlignment::Center);
        offer->backgroundColor = pf::Color::rgb255(242, 242, 242);
        content->addSubview(offer);
        return;
    }
    content->addSubview(line(pf::Rect(W / 3, 10, 0.5, 40), PersonalLook::red()));
    content->addSubview(line(pf::Rect(2 * W / 3, 10, 0.5, 40), PersonalLook::red()));
    content->addSubview(line(pf::Rect(0, 74.5, W, 0.5), pf::Color::rgb255(222, 222, 222)));
    // The cash as the service wrote it ("88.555", "-88.5"); none (or what was neither a text nor a
    // number) shows "0".
    const pf::Value cash = accountModel_ && !accountModel_->totalAmount.empty() ? pf::Value(accountModel_->totalAmount) : pf::Value();
    const pf::Value coupons =
        accountModel_ && accountModel_->contEzyCoupon ? pf::Value(*accountModel_->contEzyCoupon) : pf::Value();
    const struct {
        long tag;
        std::string value;
        const char* caption;
    } tiles[] = {{kPointsTag, totalScorce_.empty() ? "0" : totalScorce_, "积分"},
                 {kCashTag, tileText(cash), "现金"},
                 {kCouponTag, tileText(coupons), "代金券"}};
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    for (int index = 0; index < 3; ++index) {
        const auto& tile = tiles[index];
        const double tileWidth = W / 3;
        auto view = std::make_shared<pf::View>(pf::Rect(index * tileWidth, 0, tileWidth, 75));
        view->tag = tile.tag;
        view->accessibilityIdentifier = std::string("summaryTile") + std::to_string(index);
        view->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak, tag = tile.tag](pf::GestureRecognizer&) {
            if (auto self = weak.lock()) self->onTap(tag);
        }));
        auto value = pf::Button::create();
        value->setFrame(pf::Rect(tileWidth / 2 - 50, 20 - 12.5, 100, 25));
        value->setEnabled(false);
        value->setTitle(tile.value, pf::ControlState::Normal);
        value->setTitleColor(PersonalLook::red(), pf::ControlState::Normal);
        value->setTitleColor(PersonalLook::red(), pf::ControlState::Disabled);
        value->titleLabel()->setFont(pf::Font::system(step() + 15));
        value->userInteractionEnabled = false;
        view->addSubview(value);
        auto caption = std::make_shared<pf::Label>(pf::Rect(tileWidth / 2 - 30, 20 + 12.5, 60, 12));
        caption->setText(tile.caption);
        caption->setFont(pf::Font::system(step() + 11));
        caption->setTextColor(kGrey);
        caption->setTextAlignment(pf::TextAlignment::Center);
        view->addSubview(caption);
        content->addSubview(view);
    }
}

void PCMViewController::fillOrdersCell(pf::TableViewCell& cell) {
    clearContent(cell);
    const double W = width();
    const auto& content = cell.contentView();
    auto button = pf::Button::create();
    button->setFrame(pf::Rect(20, unit() * 10, W - 40, unit() * 40));
    button->layer().cornerRadius = 5;
    button->layer().masksToBounds = true;
    button->accessibilityIdentifier = "ordersButton";
    button->addTarget(sharedSelf(this), &PCMViewController::queryBtn_click, pf::ControlEvents::TouchUpInside);
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, W - 40, unit() * 40));
    title->backgroundColor = pf::Color::rgb255(249, 25, 78);
    title->setText(kOrdersTitle);
    title->setTextColor(pf::Color::white());
    title->setFont(pf::Font::boldSystem(step() + 18));
    title->setTextAlignment(pf::TextAlignment::Center);
    title->userInteractionEnabled = false;
    button->addSubview(title);
    if (Amounts::leadingInteger(countStr_) > 0) {
        const pf::Font font = pf::Font::system(step() + 10);
        const pf::Size size = pf::TextMetrics::current().measure(countStr_, font);
        const double titleWidth = pf::TextMetrics::current().widthOf(kOrdersTitle, pf::Font::boldSystem(step() + 17));
        auto badge = std::make_shared<pf::Label>(
            pf::Rect((W - 40) / 2 + titleWidth / 2 + 2, unit() * 40 / 8, size.width + 8, size.height));
        badge->accessibilityIdentifier = "ordersBadge";
        badge->backgroundColor = pf::Color::white();
        badge->layer().cornerRadius = 3;
        badge->layer().masksToBounds = true;
        badge->setText(countStr_);
        badge->setTextColor(PersonalLook::red());
        badge->setFont(font);
        badge->setTextAlignment(pf::TextAlignment::Center);
        badge->userInteractionEnabled = false;
        button->addSubview(badge);
    }
    content->addSubview(button);
    content->addSubview(line(pf::Rect(10, unit() * 60 - 1, W - 20, 1), kLine));
}

void PCMViewController::fillMenuCell(pf::TableViewCell& cell, long row) {
    for (const auto& view : cell.contentView()->subviews()) {
        if (view->tag == 1) view->removeFromSuperview();
    }
    cell.imageView()->setImage(pf::Image::named(images_[size_t(row)]));
    cell.textLabel()->setText(titles_[size_t(row)]);
    cell.textLabel()->setFont(pf::Font::system(step() + 15));
    cell.setAccessoryView(std::make_shared<pf::ImageView>(pf::Image::named(kArrow)));
    auto separator = line(pf::Rect(10, unit() * 45 - 1, width() - 20, 1), kLine);
    separator->tag = 1;
    cell.contentView()->addSubview(separator);
}

void PCMViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section == 3 && size_t(indexPath.row) < images_.size()) openMenuRow(images_[size_t(indexPath.row)]);
}

// ---- Taps

void PCMViewController::openMenuRow(const std::string& image) {
    auto& analytics = pf::Analytics::shared();
    if (image == "fuli") {
        goMessageCenter();
    } else if (image == "community") {
        analytics.event("my_community");
        didSelctCommunity();
    } else if (image == "my_friend") {
        analytics.event("my_friends");
        didSelctRank();
    } else if (image == "personal_rights") {
        analytics.event("my_power");
        didPersonalRights();
    } else if (image == "personal_news") {
        analytics.event("my_information");
        didSelectInfo();
    } else if (image == "set_image_icon") {
        analytics.event("login_setting_aboutUs");
        didSelctSet();
    } else if (image == "feedback_image_icon") {
        didSelctOnline();
    } else if (image == "download_count") {
        didDownload();
    }
}

void PCMViewController::whenLoggedIn(bool loggedIn, const std::function<void(PCMViewController&)>& open) {
    if (loggedIn) return open(*this);
    onLoginAction();
}

void PCMViewController::onLoginAction() {
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    // After a login the member starts again from the root, the tapped entry left unopened.
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = self->navigationController()) nav->popToRootViewController(false);
    });
}

void PCMViewController::onTap(long tag) {
    if (tag == kCouponTag) {
        Router::push(*this, Routes::kCoupons, {});
        return;
    }
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    Router::push(*this, Routes::kWallet, {.isPushView = true});
}

void PCMViewController::queryBtn_click() {
    pf::Analytics::shared().event("login_myOrder");
    whenLoggedIn(!GlobalUtils::getMemberId().empty(), [](PCMViewController& self) {
        Router::push(self, Routes::kOrderListWaitPay, {.orderStatus = "1", .title = kOrdersTitle});
    });
}

void PCMViewController::didSelctCommunity() {
    whenLoggedIn(!GlobalUtils::getMemberId().empty(), [](PCMViewController& self) {
        Router::push(self, Routes::kMemberHomePage, {.isSelfHomePage = true, .isFromPCM = true});
    });
}

void PCMViewController::didSelctRank() {
    whenLoggedIn(!GlobalUtils::getMemberId().empty(),
                 [](PCMViewController& self) { Router::push(self, Routes::kMyFriends, {}); });
}

void PCMViewController::didPersonalRights() {
    whenLoggedIn(!GlobalUtils::getMemberId().empty(), [](PCMViewController& self) {
        const pf::Value limit = pf::UserDefaults::standard().objectForKey("consumers_limit");
        Router::push(self, Routes::kMemberLevel,
                     {.memberLevel = self.rank_, .costPrice = limit.isNil() ? "0" : limit.toString()});
    });
}

void PCMViewController::didSelectInfo() { pushScreen(std::make_shared<PCMInfoViewController>()); }

void PCMViewController::goMessageCenter() {
    whenLoggedIn(!GlobalUtils::getMemberId().empty(), [](PCMViewController& self) {
        self.pushScreen(std::make_shared<PCMPersonnelViewController>());
    });
}

void PCMViewController::didSelctSet() {
    pf::Analytics::shared().event("login_setting");
    pushScreen(std::make_shared<PCMSetViewController>());
}

void PCMViewController::didSelctOnline() {
    pf::Analytics::shared().event("login_feedback");
    whenLoggedIn(GlobalUtils::isUserLogin(),
                 [](PCMViewController& self) { Router::push(self, Routes::kFeedbackList, {}); });
}

void PCMViewController::didDownload() { pushScreen(std::make_shared<PCMDownloadViewController>()); }
