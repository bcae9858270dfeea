#include "friends/myFriendViewController.h"

#include <cmath>

#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "core/Amounts.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "friends/InviteFriendListModel.h"
#include "friends/PCMNWE+Friends.h"
#include "friends/myInviteFriendTableViewCell.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextUtil.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kSummaryId = "friendsSummary";
constexpr const char* kSummaryReuse = "myFriendSummaryCell";
constexpr const char* kSummaryPicture = "myfriend_topback";
constexpr const char* kRulesTitle = "积分返还规则";
// The points-return rules shown over the window.
constexpr const char* kRulesText =
    "积分返还规则\n"
    "1.好友通过您的邀请码或手机号与您绑定后，一年内在澜享汇上消费，您将获得其消费额同等的积分。\n"
    "2.亲密好友消费返还的积分，同时也将返还给您。\n"
    "3.好友解除绑定后，您将不再获得他/她的消费额积分。";
const pf::Color kInviteColour = pf::Color::hex(0xEB3760);
const pf::Color kHairline = pf::Color::hex(0xDCDCDC);
const pf::Color kSummaryGround = pf::Color::rgb255(46, 160, 90);

int step() { return DisplayHelpers::fontStepForScreen(); }
double scaled(double size) { return DisplayHelpers::widthScale(size); }

// `text` in `font` and `colour`, with the characters from `from` (UTF-16 units, `length` of them)
// in `accent`.
pf::AttributedString accented(const std::string& text, const pf::Font& font, const pf::Color& colour, size_t from,
                              size_t length, const pf::Font& accent) {
    pf::AttributedString styled = pf::styledText(text, font, colour);
    styled.addFont(accent, {from, length});
    return styled;
}

}  // namespace

myFriendViewController::~myFriendViewController() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

void myFriendViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto self = sharedSelf(this);
    std::weak_ptr<myFriendViewController> weak = self;

    const pf::Font inviteFont = pf::Font::system(14 + step());
    auto invite = pf::Button::create();
    invite->setFrame({0, 0, pf::TextMetrics::current().measure(kInviteTitle, inviteFont, 300).width, 30});
    invite->setTitle(kInviteTitle, pf::ControlState::Normal);
    invite->setTitleColor(kInviteColour, pf::ControlState::Normal);
    invite->titleLabel()->setFont(inviteFont);
    invite->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
    invite->showsTouchWhenHighlighted = false;
    invite->accessibilityIdentifier = "inviteBarButton";
    invite->addAction([weak](pf::Control&) {
        auto s = weak.lock();
        if (!s) return;
        pf::Analytics::shared().event("invitation_friends");
        s->openInvite();
    }, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(invite));

    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height), pf::TableViewStyle::Grouped);
    tableView_->accessibilityIdentifier = kListId;
    tableView_->backgroundColor = pf::Color::white();
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->registerClass(kSummaryReuse, [] {
        auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kSummaryReuse);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        return cell;
    });
    myHoneyFriendTableViewCell::registerIn(*tableView_);
    myInviteFriendTableViewCell::registerIn(*tableView_);
    view()->addSubview(tableView_);

    titleArrM_.clear();
    getListData();

    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &myFriendViewController::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &myFriendViewController::keyboardWillHide);
}

void myFriendViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

std::optional<std::string> myFriendViewController::valiMobile(const std::string& entry) {
    if (pf::utf16Length(entry) <= 10) return std::string("手机号长度只能是11位");
    if (!CheckUtils::isValidatePhone(entry)) return std::string("请输入正确的电话号码");
    return std::nullopt;
}

// ---- Loading ----

void myFriendViewController::getListData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::couponListMainMember(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        // A failed load keeps what is shown.
        if (reply.failed()) return;
        s->takeFriends(reply);
    }));
}

void myFriendViewController::takeFriends(const ServiceReply& reply) {
    honey_.reset();
    titleArrM_.clear();
    if (reply.accepted()) {
        if (reply.data["shareBean"].isDict()) {
            honey_ = InviteFriendListModel::fromDictionary(reply.data["shareBean"]);
            honeymemberId_ = honey_->mainMember;
        }
        titleArrM_ = reply.records<InviteFriendListModel>("shareBeanlist");
    }
    scorenumber_ = 0;
    allscorenumber_ = 0;
    for (const auto& invited : titleArrM_) {
        scorenumber_ += Amounts::integerValue(invited->monthScore);
        allscorenumber_ += Amounts::integerValue(invited->allScore);
    }
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_->setFrame({0, 0, screen.width, screen.height - 64});
    tableView_->reloadData();
}

void myFriendViewController::openInvite() { Router::push(*this, Routes::kInviteFriends, {}, true); }

// ---- List ----

long myFriendViewController::numberOfSectionsInTableView(pf::TableView&) { return 3; }

long myFriendViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 2 ? long(titleArrM_.size()) : 1;
}

double myFriendViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.section == 0 ? scaled(120) : scaled(50);
}

double myFriendViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section == 0 ? 0.01 : 40;
}

double myFriendViewController::heightForFooterInSection(pf::TableView&, long section) {
    return section == 1 ? 15 : 0.01;
}

std::shared_ptr<pf::View> myFriendViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section == 0) return nullptr;
    const double w = pf::Screen::main().bounds().width();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, w, 40));
    header->backgroundColor = pf::Color::white();
    auto label = std::make_shared<pf::Label>(pf::Rect(10, 5, w / 2, 30));
    label->setText(section == 1 ? "我的亲密好友" : "我邀请到的好友");
    label->setFont(pf::Font::boldSystem(14 + step()));
    label->setTextColor(pf::Color::black());
    header->addSubview(label);
    for (double y : {0.0, 39.5}) {
        auto line = std::make_shared<pf::View>(pf::Rect(0, y, w, 0.5));
        line->backgroundColor = kHairline;
        header->addSubview(line);
    }
    if (section == 2) {
        auto invite = pf::Button::create();
        invite->setFrame({w / 2, 0, w / 2 - 10, 40});
        invite->setTitle(kInviteTitle, pf::ControlState::Normal);
        invite->setTitleColor(kInviteColour, pf::ControlState::Normal);
        invite->titleLabel()->setFont(pf::Font::system(14 + step()));
        invite->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
        invite->accessibilityIdentifier = "inviteHeaderButton";
        std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
        invite->addAction([weak](pf::Control&) {
            if (auto s = weak.lock()) s->openInvite();
        }, pf::ControlEvents::TouchUpInside);
        header->addSubview(invite);
    }
    return header;
}

std::shared_ptr<pf::View> myFriendViewController::viewForFooterInSection(pf::TableView&, long section) {
    if (section != 1) return nullptr;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, pf::Screen::main().bounds().width(), 15));
    footer->backgroundColor = pf::Color::hex(0xF0F0F0, 0.3);
    return footer;
}

bool myFriendViewController::shouldHighlightRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return false; }

std::shared_ptr<pf::TableViewCell> myFriendViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                 const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) return summaryCell(tableView);
    if (indexPath.section == 1) {
        auto cell = std::static_pointer_cast<myHoneyFriendTableViewCell>(
            tableView.dequeueReusableCell(myHoneyFriendTableViewCell::kReuseIdentifier, indexPath));
        cell->fill(honey_.get(), indexPath.row);
        cell->delegate = std::weak_ptr<myHoneyFriendTableViewCellDelegate>(sharedSelf(this));
        return cell;
    }
    auto cell = std::static_pointer_cast<myInviteFriendTableViewCell>(
        tableView.dequeueReusableCell(myInviteFriendTableViewCell::kReuseIdentifier, indexPath));
    cell->fill(*titleArrM_[size_t(indexPath.row)]);
    cell->accessibilityIdentifier = "invitedFriend" + std::to_string(indexPath.row);
    return cell;
}

std::shared_ptr<pf::TableViewCell> myFriendViewController::summaryCell(pf::TableView& tableView) {
    auto cell = tableView.dequeueReusableCell(kSummaryReuse);
    auto content = cell->contentView();
    for (const auto& old : std::vector<std::shared_ptr<pf::View>>(content->subviews())) old->removeFromSuperview();
    const double w = pf::Screen::main().bounds().width();
    const double h = scaled(120);
    auto ground = std::make_shared<pf::ImageView>(pf::Image::named(kSummaryPicture));
    ground->setFrame({0, 0, w, h});
    ground->backgroundColor = kSummaryGround;
    ground->accessibilityIdentifier = kSummaryId;
    content->addSubview(ground);

    const size_t count = titleArrM_.size() + (honey_ ? 1 : 0);
    const pf::Font base = pf::Font::boldSystem(17 + step());
    const pf::Font number = pf::Font::boldSystem(40 + step());
    if (count == 0) {
        auto none = std::make_shared<pf::Label>(pf::Rect(0, scaled(55) - scaled(20), w, scaled(40)));
        none->setAttributedText(accented("您有0位好友快去添加好友吧!", base, pf::Color::white(), 2, 1, number));
        none->setTextAlignment(pf::TextAlignment::Center);
        content->addSubview(none);
        return cell;
    }
    const std::string countText = std::to_string(count);
    auto total = std::make_shared<pf::Label>(pf::Rect(0, scaled(20) - scaled(20), w, scaled(40)));
    total->setAttributedText(accented("我已有" + countText + "位好友", base, pf::Color::white(), 3,
                                      pf::utf16Length(countText), number));
    total->setTextAlignment(pf::TextAlignment::Center);
    content->addSubview(total);

    const std::string month = std::to_string(scorenumber_);
    const std::string all = std::to_string(allscorenumber_);
    const std::string head = "帮我赚到的积分";
    const std::string unit = "(本月/总和):";
    pf::AttributedString points = pf::styledText(head, pf::Font::boldSystem(15 + step()), pf::Color::white());
    points.append(pf::styledText(unit, pf::Font::boldSystem(12 + step()), pf::Color::white()));
    const pf::Font figure = pf::Font::boldSystem(28 + step());
    points.append(pf::styledText("\n" + month, figure, pf::Color::hex(0xFD3760)));
    points.append(pf::styledText("/", pf::Font::boldSystem(24 + step()), pf::Color::white()));
    points.append(pf::styledText(all, figure, pf::Color::hex(0x2C66D0)));
    auto sums = std::make_shared<pf::Label>(pf::Rect(5, total->frame().maxY() - 5, w - 10, scaled(60)));
    sums->setAttributedText(points);
    sums->numberOfLines = 2;
    sums->setTextAlignment(pf::TextAlignment::Center);
    content->addSubview(sums);

    const pf::Font rulesFont = pf::Font::boldSystem(11 + step());
    const pf::Size rulesSize = pf::TextMetrics::current().measure(kRulesTitle, rulesFont);
    auto rules = std::make_shared<pf::Label>(
        pf::Rect((w - rulesSize.width) / 2, sums->frame().maxY() + 2, std::ceil(rulesSize.width), std::ceil(rulesSize.height)));
    rules->setText(kRulesTitle);
    rules->setFont(rulesFont);
    rules->setTextColor(pf::Color::white());
    content->addSubview(rules);
    auto icon = pf::Button::create();
    auto iconImage = pf::Image::named(kRulesIcon);
    const pf::Size iconSize = iconImage ? iconImage->size() : pf::Size{12, 12};
    icon->setFrame({rules->frame().x() - 5 - iconSize.width, rules->frame().y() + (rules->frame().height() - iconSize.height) / 2,
                    iconSize.width, iconSize.height});
    icon->setImage(iconImage, pf::ControlState::Normal);
    icon->accessibilityIdentifier = kRulesIcon;
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    icon->addAction([weak](pf::Control&) {
        if (auto s = weak.lock()) s->createCover();
    }, pf::ControlEvents::TouchUpInside);
    content->addSubview(icon);
    return cell;
}

// ---- Binding ----

void myFriendViewController::myHoneyFriend(myHoneyFriendTableViewCell&, pf::Button& action) {
    auto self = sharedSelf(this);
    if (action.tag % 2 == 1) {
        if (!honey_) return;
        auto popup = DeleteMyFriendView::create(honey_->fullName(), std::weak_ptr<DeleteMyFriendViewDelegate>(self));
        view()->addSubview(popup);
        return;
    }
    btntypeStr_ = kIntimateKind;
    view()->addSubview(RelateMyFriendView::create(std::weak_ptr<RelateMyFriendViewDelegate>(self)));
}

void myFriendViewController::relateMyFriend(RelateMyFriendView&, pf::Button&, pf::TextField& textField) {
    const std::string entry = textField.text();
    if (entry.empty()) return customAlert("请输入好友邀请码");
    // Only an entry of a mobile number's length is checked as one; any other is an invitation code.
    if (pf::utf16Length(entry) == 11 && valiMobile(entry)) return customAlert("请输入正确的手机号码");
    if (btntypeStr_ != kIntimateKind) return;
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::couponBindMinorMember(entry, {}, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->getListData();
        if (reply.failed()) return s->customAlert("好友邀请失败");
        if (!reply.handled()) s->customAlert(reply.message);
    }));
}

void myFriendViewController::deleteMyFriend(DeleteMyFriendView&, pf::Button&) {
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::couponListUnbindMember(honeymemberId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->getListData();
        if (reply.refused() && !reply.handled()) s->customAlert(reply.message);
    }));
}

// ---- Points-return rules ----

void myFriendViewController::createCover() {
    if (cover_) return;
    auto window = pf::Application::shared().keyWindow();
    if (!window) return;
    cover_ = std::make_shared<pf::View>(window->bounds());
    cover_->backgroundColor = pf::Color::rgba(0, 0, 0, 0.9);
    cover_->accessibilityIdentifier = kRulesCoverId;
    // A tap anywhere closes it.
    cover_->accessibilityLabel = "关闭";
    const pf::Rect area = view()->bounds();
    auto rules = std::make_shared<pf::Label>(pf::Rect(20, 0, area.width() - 40, area.height()));
    rules->backgroundColor = pf::Color::clear();
    rules->setText(kRulesText);
    rules->setFont(pf::Font::system(14 + step()));
    rules->setTextColor(pf::Color::white());
    rules->numberOfLines = 0;
    cover_->addSubview(rules);
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    cover_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->removecoverView();
    }));
    window->addSubview(cover_);
}

void myFriendViewController::removecoverView() {
    auto cover = cover_;
    if (!cover) return;
    std::weak_ptr<myFriendViewController> weak = sharedSelf(this);
    pf::animate(kCoverFade, [cover] { cover->alpha = 0.1; }, [weak, cover](bool) {
        cover->removeFromSuperview();
        if (auto s = weak.lock()) {
            if (s->cover_ == cover) s->cover_.reset();
        }
    });
}

// ---- Keyboard ----

void myFriendViewController::keyboardWillShow(const pf::Notification& note) {
    const double keyboard = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    const double third = std::floor(view()->bounds().height() / 3);
    if (keyboard <= third) return;
    tableView_->setContentOffset({0, std::floor(keyboard - third + 30)}, true);
}

void myFriendViewController::keyboardWillHide(const pf::Notification&) { tableView_->setContentOffset({0, 0}, true); }
