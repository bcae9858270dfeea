#include "community/trends/ZQTrendMyViewController.h"

#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/PCMNWE+Trends.h"
#include "core/PCMNWE+MemberHome.h"
#include "community/trends/ZQTrendHeaderView.h"
#include "community/trends/ZQTrendMyMessageListViewController.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/ViewLoading.h"
#include "widgets/ZqvCommunityNavigationView.h"

namespace {

constexpr double kPullToReload = 30;
constexpr const char* kEmptyText = "暂无内容,快去炫一炫";

pf::Size memberPageScreen() { return pf::Screen::main().bounds().size; }

}  // namespace

void ZQTrendMyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    if (!personalCenterModel_) getPersonNews();
    const pf::Size screen = memberPageScreen();
    auto self = sharedSelf(this);
    std::weak_ptr<ZQTrendMyViewController> weak = self;

    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height));
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) {
             auto s = weak.lock();
             const std::string member = !s || s->memberId_.empty() ? GlobalUtils::getMemberId() : s->memberId_;
             return PCMNWE::memberTrends(member, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->trendArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply&) {
             if (auto s = weak.lock()) s->requestEnded();
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->trendArray_.size() >= kFullPage; },
         .blankPages = false});
    setupEScrollerView(nullptr);
    initNavgationView();
}

void ZQTrendMyViewController::initNavgationView() {
    std::string title;
    if (ownPage()) {
        title = "我的炫炫";
        pf::Analytics::shared().event("my_comment");
    } else {
        const bool named = personalCenterModel_ && !personalCenterModel_->name.empty();
        title = named ? pf::format("%s的炫炫", personalCenterModel_->name.c_str()) : std::string("TA的炫炫");
        pf::Analytics::shared().event("other_comment");
    }
    setTitle(title);
    navgationView_ = ZqvCommunityNavigationView::create({0, 0, memberPageScreen().width, 64}, title);
    std::weak_ptr<ZQTrendMyViewController> weak = sharedSelf(this);
    navgationView_->leftNavigationButtonClick = [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto nav = s->navigationController()) nav->popViewController(true);
    };
    navgationView_->rightNavigationButtonClick = [weak] {
        auto s = weak.lock();
        if (!s) return;
        auto sheet = pf::ActionSheet::create("", {}, "取消", "", {"消息列表"});
        sheet->onClick = [weak](pf::ActionSheet& sheet, long index) {
            if (auto s = weak.lock(); s && index == sheet.firstOtherButtonIndex()) s->enterToMyMessageListViewController();
        };
        sheet->showInView(s->view());
    };
    view()->addSubview(navgationView_);
    setBarSolid(false);
}

void ZQTrendMyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    if (!noRefresh_) requestPage(0);
}

void ZQTrendMyViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void ZQTrendMyViewController::getPersonNews() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQTrendMyViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::getIndexDetail(memberId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (!reply.accepted()) return;
        s->personalCenterModel_ = PersonalCenterHeadModel::fromDictionary(reply.data);
        // The strip keeps the first post's avatar and count.
        s->setupEScrollerView(s->haveTipMessage_ && !s->trendArray_.empty() ? s->trendArray_.front() : nullptr);
    }));
}

void ZQTrendMyViewController::requestPage(long page) {
    loadViewIfNeeded();
    if (page == 0) {
        paged_->refresh();
    } else {
        paged_->loadMore();
    }
}

void ZQTrendMyViewController::requestEnded() {
    navgationView_->activityView()->stopAnimating();
    navgationView_->activityView()->hidden = true;
    isRequest_ = false;
}

bool ZQTrendMyViewController::takePage(long page, const ServiceReply& reply) {
    requestEnded();
    if (page == 0) trendArray_.clear();
    for (const auto& item : reply.data.arr()) {
        auto trend = ZqvTrendModel::make(item);
        if (!trend) continue;
        trend->likeCount = pf::format("%s人喜欢", trend->likeCount.c_str());
        trend->commentCount = pf::format("%s条评论", trend->commentCount.c_str());
        trend->isLimitContent = true;
        trend->refreshFrame();
        trendArray_.push_back(trend);
    }
    auto first = trendArray_.empty() ? nullptr : trendArray_.front();
    if (first && first->dtCount >= 1) {
        haveTipMessage_ = true;
        setupEScrollerView(first);
    } else if (haveTipMessage_) {
        haveTipMessage_ = false;
        setupEScrollerView(first);
    }
    return reply.data.size() == kFullPage;
}

void ZQTrendMyViewController::setupEScrollerView(const std::shared_ptr<ZqvTrendModel>& post) {
    const double w = memberPageScreen().width;
    const double height = w * 2 / 3 + (haveTipMessage_ ? 125 : 55);
    auto container = std::make_shared<pf::View>(pf::Rect(0, 0, w, height));
    tableHeaderView_ = ZQTrendHeaderView::zQTrendHeaderView({0, 0, w, height});
    tableHeaderView_->setHeaderImageViewHeight(w * 2 / 3);
    if (personalCenterModel_) {
        if (!headerImageURL_.empty()) {
            pf::ImageLoader::shared().setImage(tableHeaderView_->headerImageView(), headerImageURL_, "personalCenterDefault");
        }
        pf::ImageLoader::shared().setImage(tableHeaderView_->icon(), personalCenterModel_->headImgUrl, "personalCenterDefault");
        tableHeaderView_->memberName()->setText(personalCenterModel_->name);
    }
    tableHeaderView_->tipView()->hidden = !haveTipMessage_;
    if (haveTipMessage_) {
        if (post) {
            pf::ImageLoader::shared().setImage(tableHeaderView_->tipIcon(), post->dtheadportrait,
                                               ImageCommon::imageWithColor(pf::Color::rgb255(229, 229, 229)));
            tableHeaderView_->tipContent()->setText(pf::format("%lld条新消息", (long long)post->dtCount));
        }
        std::weak_ptr<ZQTrendMyViewController> weak = sharedSelf(this);
        tableHeaderView_->tipClick = [weak] {
            if (auto s = weak.lock()) s->enterToMyMessageListViewController();
        };
    }
    container->addSubview(tableHeaderView_);
    orginTableHeaderFrame_ = tableHeaderView_->frame();
    tableView_->setTableHeaderView(container);
}

void ZQTrendMyViewController::setBarSolid(bool solid) {
    auto& bar = *navgationView_;
    bar.backgroundColor = solid ? pf::Color::white() : pf::Color::clear();
    bar.setTitleColor(solid ? pf::Color::black() : pf::Color::white());
    bar.rightBackBtn()->setImage(pf::Image::named("dian_icon_image"), pf::ControlState::Normal);
    bar.rightBackBtn()->hidden = !(solid && ownPage());
    bar.leftBackBtn()->setImage(pf::Image::named(solid ? "home_arrow_right" : "leftNavArrow"), pf::ControlState::Normal);
    bar.navgationLineView()->hidden = !solid;
}

void ZQTrendMyViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (!tableHeaderView_ || !navgationView_) return;
    const double w = memberPageScreen().width;
    const double y = scrollView.contentOffset().y;
    if (y < 0) {
        tableHeaderView_->setFrame({0, y, w, orginTableHeaderFrame_.height() - y});
        tableHeaderView_->setHeaderImageViewHeight(w * 2 / 3 - y);
        if (!isRequest_ && pullArmed_ && y < -kPullToReload) {
            navgationView_->activityView()->hidden = false;
            navgationView_->activityView()->startAnimating();
            if (!scrollView.isTracking()) {
                pullArmed_ = false;
                isRequest_ = true;
                requestPage(0);
            }
        }
    } else {
        tableHeaderView_->setFrame(orginTableHeaderFrame_);
        tableHeaderView_->setHeaderImageViewHeight(w * 2 / 3);
    }
    const bool fits = scrollView.contentSize().height <= memberPageScreen().height;
    setBarSolid(y > w * 2 / 3 - 64 - 45 || fits);
}

void ZQTrendMyViewController::scrollViewWillBeginDragging(pf::ScrollView&) { pullArmed_ = true; }

void ZQTrendMyViewController::enterToMyMessageListViewController() {
    if (auto nav = navigationController()) nav->pushViewController(std::make_shared<ZQTrendMyMessageListViewController>(), true);
}

void ZQTrendMyViewController::deleteTableViewCellAtIndexPath(const pf::IndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= trendArray_.size()) return;
    trendArray_.erase(trendArray_.begin() + indexPath.row);
    tableView_->deleteRows({indexPath}, pf::TableViewRowAnimation::None);
}

long ZQTrendMyViewController::numberOfRowsInSection(pf::TableView&, long) {
    return trendArray_.empty() ? 1 : long(trendArray_.size());
}

std::shared_ptr<pf::TableViewCell> ZQTrendMyViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                const pf::IndexPath& indexPath) {
    if (trendArray_.empty()) {
        auto cell = tableView.dequeueReusableCell("defaultCell");
        if (cell) return cell;
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "defaultCell");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        const double w = memberPageScreen().width;
        auto image = std::make_shared<pf::ImageView>(pf::Image::named("blankpage_image_loadFail"));
        const pf::Size size = image->image() ? image->image()->size() : pf::Size{};
        image->setFrame({(w - size.width) / 2, 20, size.width, size.height});
        cell->contentView()->addSubview(image);
        const pf::Font font = pf::Font::system(18 + DisplayHelpers::fontStepForScreen());
        auto label = std::make_shared<pf::Label>(
            pf::Rect(0, image->frame().maxY() + 10, w, pf::TextMetrics::current().lineHeight(font)));
        label->setText(kEmptyText);
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setTextColor(pf::Color::rgb255(222, 222, 222));
        label->setFont(font);
        cell->contentView()->addSubview(label);
        return cell;
    }
    auto cell = ZQTrendMyTableViewCell::zQTrendMyTableViewCellWithTableView(tableView);
    auto trend = trendArray_[size_t(indexPath.row)];
    cell->setTrendModel(trend);
    // Read-only counts.
    for (const auto& [button, text] : {std::pair{cell->likeButton(), trend->likeCount},
                                       std::pair{cell->commiteButton(), trend->commentCount}}) {
        button->setImage(nullptr, pf::ControlState::Normal);
        button->setImage(nullptr, pf::ControlState::Highlighted);
        button->setTitle(text, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        button->setTitleColor(pf::Color::black(), pf::ControlState::Disabled);
        button->setTitle(text, pf::ControlState::Disabled);
        button->setEnabled(false);
    }
    cell->deletebutton()->hidden = true;
    cell->itemClick = ZQTrendMyTableViewCell::openPhotoBrowser;
    return cell;
}

double ZQTrendMyViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (trendArray_.empty()) return memberPageScreen().height - memberPageScreen().width * 2 / 3;
    return trendArray_[size_t(indexPath.row)]->trendFrames.cellHeight;
}

void ZQTrendMyViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (trendArray_.empty()) return;
    auto detail = std::make_shared<ZQTrendsDetailViewController>();
    detail->setHiddenBottomYes(true);
    detail->setTrendModel(trendArray_[size_t(indexPath.row)]);
    detail->setIndexPath(indexPath);
    detail->setVCType(1);
    std::weak_ptr<ZQTrendMyViewController> weak = sharedSelf(this);
    detail->returnTableView = [weak]() -> std::shared_ptr<pf::TableView> {
        auto s = weak.lock();
        return s ? s->tableView_ : nullptr;
    };
    detail->deleteTableViewCell = [weak](const pf::IndexPath& path) {
        auto s = weak.lock();
        if (!s) return;
        s->noRefresh_ = true;
        s->deleteTableViewCellAtIndexPath(path);
    };
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}
