#include "friends/PersonCenterFriendListViewController.h"

#include "base/Router.h"
#include "base/screens/PersonalScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+MemberHome.h"
#include "core/SharedSelf.h"
#include "friends/PCMNWE+Friends.h"
#include "friends/ZqvFriendListModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kTitle = "关注与粉丝";
constexpr const char* kLoadingTip = "加载中...";
// A first page of more rows than this shows the load-more footer.
constexpr size_t kMoreAfter = 9;
constexpr double kBarHeight = 64;
constexpr double kUnderlineHeight = 3;
constexpr double kTabAnimation = 0.25;

const pf::Color kTabTitle = pf::Color::rgb255(102, 102, 102);
const pf::Color kTabSelected = pf::Color::hex(0xEB3760);
const pf::Color kFooterTip = pf::Color::rgb255(139, 139, 139);
const pf::Color kFooterStrip = pf::Color::rgb255(239, 239, 239);

double tabHeaderHeight() { return DisplayHelpers::widthScale(50); }

}  // namespace

PersonCenterFriendListViewController::~PersonCenterFriendListViewController() = default;

void PersonCenterFriendListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double listsTop = kBarHeight + tabHeaderHeight();
    const double listsHeight = screen.height - tabHeaderHeight() - kBarHeight;
    scrollview_ = std::make_shared<pf::ScrollView>(pf::Rect(0, listsTop, screen.width, listsHeight));
    scrollview_->setContentSize({screen.width * 2, listsHeight});
    // The lists change with the tab buttons only.
    scrollview_->scrollEnabled = false;
    scrollview_->showsHorizontalScrollIndicator = false;
    view()->addSubview(scrollview_);
    buildTab(follows_, 0, listsHeight);
    buildTab(fans_, screen.width, listsHeight);
    buildHeader();
}

void PersonCenterFriendListViewController::buildHeader() {
    const double w = pf::Screen::main().bounds().width();
    auto self = sharedSelf(this);
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, w, kBarHeight));
    bar->backgroundColor = pf::Color::white();
    auto back = pf::Button::create();
    back->setFrame({10, 27, 30, 30});
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addAction([weak = std::weak_ptr<PersonCenterFriendListViewController>(self)](pf::Control&) {
        if (auto s = weak.lock()) {
            if (auto nav = s->navigationController()) nav->popViewController(true);
        }
    }, pf::ControlEvents::TouchUpInside);
    bar->addSubview(back);
    auto title = std::make_shared<pf::Label>(pf::Rect(60, 20, w - 120, 44));
    title->setText(kTitle);
    title->setFont(pf::Font::boldSystem(19));
    title->setTextAlignment(pf::TextAlignment::Center);
    bar->addSubview(title);
    view()->addSubview(bar);

    const double tabs = tabHeaderHeight();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, kBarHeight, w, tabs));
    strip->backgroundColor = pf::Color::white();
    const bool own = memberId_.empty();
    auto makeButton = [&](const char* title, long tag, double x, const char* id) {
        auto button = pf::Button::create();
        button->setFrame({x, 0, w / 2, tabs});
        button->setTitle(title, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(16 + DisplayHelpers::fontStepForScreen()));
        button->setTitleColor(kTabTitle, pf::ControlState::Normal);
        button->setTitleColor(kTabSelected, pf::ControlState::Selected);
        button->tag = tag;
        button->accessibilityIdentifier = id;
        button->addTarget(self, &PersonCenterFriendListViewController::attentionOrFriendButtonClick,
                          pf::ControlEvents::TouchUpInside);
        strip->addSubview(button);
        return button;
    };
    attentionButton_ = makeButton(own ? "我的关注" : "Ta的关注", kAttentionTag, 0, "attentionButton");
    friendButton_ = makeButton(own ? "我的粉丝" : "Ta的粉丝", kFansTag, w / 2, "friendButton");
    topSelectLineView_ = std::make_shared<pf::View>(pf::Rect(0, tabs - kUnderlineHeight, w / 2, kUnderlineHeight));
    topSelectLineView_->backgroundColor = kTabSelected;
    strip->addSubview(topSelectLineView_);
    view()->addSubview(strip);
}

void PersonCenterFriendListViewController::buildTab(Tab& tab, double x, double height) {
    const double w = pf::Screen::main().bounds().width();
    auto self = sharedSelf(this);
    std::weak_ptr<PersonCenterFriendListViewController> weak = self;
    const bool follows = tab.follows;
    tab.table = std::make_shared<pf::TableView>(pf::Rect(x, 0, w, height), pf::TableViewStyle::Plain);
    tab.table->accessibilityIdentifier = follows ? kFollowsListId : kFansListId;
    tab.table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tab.table->setDataSource(self);
    tab.table->setDelegate(self);
    FriendListTableViewCell::registerIn(*tab.table);
    scrollview_->addSubview(tab.table);
    auto tabOf = [weak, follows]() -> Tab* {
        auto s = weak.lock();
        return s ? (follows ? &s->follows_ : &s->fans_) : nullptr;
    };
    tab.paged = PagedList::attach(
        tab.table, view(),
        {.fetch = [weak, follows](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s) return nullptr;
             // The rows are made off the main thread.
             auto mapper = ZqvNetAPIClient::mapping<Rows>([](ReplyData& data) { return data.records<ZqvFriendListModel>(); });
             return follows ? PCMNWE::searchFocus(s->listedMember(), page, std::move(mapper), std::move(done))
                            : PCMNWE::searchFans(s->listedMember(), page, std::move(mapper), std::move(done));
         },
         .takePage = [weak, tabOf](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(*tabOf(), page, reply);
         },
         .rowCount = [tabOf] {
             const Tab* t = tabOf();
             return t ? t->rows.size() : size_t(0);
         },
         .reload = [tabOf] {
             if (const Tab* t = tabOf()) t->table->reloadData();
         },
         .onRefusal = [weak, tabOf](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(*tabOf(), reply);
         },
         .pullToRefresh = false,
         .showsFooter = [tabOf] {
             const Tab* t = tabOf();
             return t && t->footerShown;
         },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         // The loading view lies over the lists: the tab buttons stay in reach.
         .loadingFrame = scrollview_->frame()});
    if (auto footer = tab.paged->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setShowSepLine(true);
        footer->setTipMessage(kLoadingTip);
        footer->setEndTipString(follows ? kFollowsEnd : kFansEnd);
        footer->setTipcolor(kFooterTip);
        footer->setGrayColor(kFooterStrip);
    }
}

void PersonCenterFriendListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
    pf::Analytics::shared().event(isShow_ ? "follow_list" : "fans_list");
    selectAttentionOrFriendButtonClickWith(isShow_, false);
    loadFirstPage(currentTab());
}

void PersonCenterFriendListViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PersonCenterFriendListViewController::attentionOrFriendButtonClick(pf::Button& sender) {
    isShow_ = sender.tag == kAttentionTag;
    loadFirstPage(currentTab());
    selectAttentionOrFriendButtonClickWith(isShow_, true);
}

void PersonCenterFriendListViewController::selectAttentionOrFriendButtonClickWith(bool follows, bool animated) {
    attentionButton_->setSelected(follows);
    friendButton_->setSelected(!follows);
    const double w = pf::Screen::main().bounds().width();
    std::weak_ptr<pf::View> line = topSelectLineView_;
    std::weak_ptr<pf::ScrollView> container = scrollview_;
    auto place = [line, container, follows, w] {
        if (auto v = line.lock()) {
            pf::Rect frame = v->frame();
            frame.origin.x = follows ? 0 : w / 2;
            v->setFrame(frame);
        }
        if (auto c = container.lock()) c->setContentOffset({follows ? 0 : w, 0});
    };
    if (animated) {
        pf::animate(kTabAnimation, place);
    } else {
        place();
    }
}

void PersonCenterFriendListViewController::loadFirstPage(Tab& tab) {
    // The other tab's first page on its way is given up with its loading view.
    Tab& other = tab.follows ? fans_ : follows_;
    if (other.paged->isLoading()) other.paged->cancel();
    tab.rows.clear();
    tab.table->reloadData();
    ViewLoading::configBlankPage(view(), tab.follows ? kFollowsBlankKind : kFansBlankKind, true, false, {});
    if (auto footer = tab.paged->infiniteFooter()) {
        footer->rightLabel()->setText(kLoadingTip);
        footer->rightLabel()->hidden = false;
    }
    tab.paged->loadFirstPage();
}

bool PersonCenterFriendListViewController::takePage(Tab& tab, long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    const Rows* mapped = reply.mappedAs<Rows>();
    Rows rows = mapped ? *mapped : Rows();
    if (page > 0) {
        if (rows.empty()) {
            if (auto footer = tab.paged->infiniteFooter()) footer->rightLabel()->setText(tab.follows ? kFollowsEnd : kFansEnd);
            return false;
        }
        tab.rows.insert(tab.rows.end(), rows.begin(), rows.end());
        return true;
    }
    tab.footerShown = rows.size() > kMoreAfter;
    tab.rows = std::move(rows);
    ViewLoading::configBlankPage(view(), tab.follows ? kFollowsBlankKind : kFansBlankKind, !tab.rows.empty(), false,
                                 [] {});
    tab.table->setContentOffset({0, 0});
    return tab.footerShown;
}

void PersonCenterFriendListViewController::settleRefusal(Tab& tab, const ServiceReply& reply) {
    // A later page that fails only stops the footer; the rows stay.
    if (tab.paged->requestedPage() != 0) return;
    tab.rows.clear();
    tab.table->reloadData();
    const long kind = tab.follows ? kFollowsBlankKind : kFansBlankKind;
    if (!reply.failed()) {
        ViewLoading::configBlankPage(view(), kind, false, false, [] {});
        tab.table->setContentOffset({0, 0});
        return;
    }
    if (auto footer = tab.paged->infiniteFooter()) footer->rightLabel()->hidden = true;
    std::weak_ptr<PersonCenterFriendListViewController> weak = sharedSelf(this);
    const bool follows = tab.follows;
    ViewLoading::configBlankPage(view(), kind, false, true, [weak, follows] {
        if (auto s = weak.lock()) s->loadFirstPage(follows ? s->follows_ : s->fans_);
    });
}

PersonCenterFriendListViewController::Tab& PersonCenterFriendListViewController::tabOf(const pf::TableView& tableView) {
    return &tableView == fans_.table.get() ? fans_ : follows_;
}

std::string PersonCenterFriendListViewController::listedMember() const {
    return memberId_.empty() ? GlobalUtils::getMemberId() : memberId_;
}

const std::string& PersonCenterFriendListViewController::rowMember(const Tab& tab, const ZqvFriendListModel& row) {
    return tab.follows ? row.focusMemberId : row.memberId;
}

long PersonCenterFriendListViewController::numberOfRowsInSection(pf::TableView& tableView, long) {
    return long(tabOf(tableView).rows.size());
}

std::shared_ptr<pf::TableViewCell> PersonCenterFriendListViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const Tab& tab = tabOf(tableView);
    auto cell = std::static_pointer_cast<FriendListTableViewCell>(
        tableView.dequeueReusableCell(FriendListTableViewCell::kReuseIdentifier, indexPath));
    const auto& row = *tab.rows[size_t(indexPath.row)];
    const std::string own = GlobalUtils::getMemberId();
    // On another member's lists the viewer's own row has no button.
    const bool ownRow = row.memberId == own || row.focusMemberId == own;
    cell->fill(row, indexPath.row, memberId_.empty() || !ownRow);
    cell->delegate = std::weak_ptr<FriendListTableViewCellDelegate>(sharedSelf(this));
    return cell;
}

double PersonCenterFriendListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return FriendListTableViewCell::kRowHeight;
}

void PersonCenterFriendListViewController::didSelectRowAtIndexPath(pf::TableView& tableView,
                                                                   const pf::IndexPath& indexPath) {
    const Tab& tab = tabOf(tableView);
    if (size_t(indexPath.row) >= tab.rows.size()) return;
    const std::string member = rowMember(tab, *tab.rows[size_t(indexPath.row)]);
    if (member == GlobalUtils::getMemberId()) {
        Router::push(*this, Routes::kMemberHomePage, {.isSelfHomePage = true, .isFromPCM = true}, true);
    } else {
        Router::push(*this, Routes::kMemberHomePage, {.memberId = member}, true);
    }
}

void PersonCenterFriendListViewController::cancleAttentionFriendIndex(long tag) {
    Tab& tab = attentionButton_->isSelected() ? follows_ : fans_;
    const long index = tag - FriendListTableViewCell::kFirstTag;
    if (index < 0 || size_t(index) >= tab.rows.size()) return;
    const auto& row = *tab.rows[size_t(index)];
    const std::string member = rowMember(tab, row);
    std::weak_ptr<PersonCenterFriendListViewController> weak = sharedSelf(this);
    auto done = [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            s->loadFirstPage(s->attentionButton_->isSelected() ? s->follows_ : s->fans_);
        } else if (!reply.failed() && !reply.code.empty()) {
            s->customAlert(reply.message);
        }
    };
    // Following and unfollowing agree with the button's title: only "1" and "2" unfollow.
    const bool followed = row.focusState == "1" || row.focusState == "2";
    requests().add(followed ? PCMNWE::deleteFocus(member, std::move(done)) : PCMNWE::focusOther(member, std::move(done)));
}
