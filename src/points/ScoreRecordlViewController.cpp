#include "points/ScoreRecordlViewController.h"

#include <unordered_map>

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "points/PCMNWE+Points.h"
#include "points/ScoreDetialCell.h"
#include "points/ScoreRecordModel.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"

namespace {

struct RecordKind {
    long tag;
    const char* title;
    long productType;
    const char* event;
};
constexpr RecordKind kKinds[] = {
    {1001, "基础积分", 0, "points_list_base"},
    {1002, "游戏积分", 7, "points_list_game"},
    {1003, "星享册积分", 17, "points_list_community"},
};

const pf::Color kRecordGrey = pf::Color::rgb255(242, 242, 244);
const pf::Color kRecordRed = pf::Color::rgb255(240, 60, 70);

double recordWidth() { return pf::Screen::main().bounds().size.width; }
double stripHeight() { return recordWidth() / 320 * 45; }
pf::Rect listFrame() {
    const double h = stripHeight();
    return {0, h, recordWidth(), pf::Screen::main().bounds().size.height - h - 64};
}

}  // namespace

ScoreRecordlViewController::~ScoreRecordlViewController() = default;

void ScoreRecordlViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    tableView_ = std::make_shared<pf::TableView>(listFrame(), pf::TableViewStyle::Plain);
    tableView_->accessibilityIdentifier = kListId;
    tableView_->backgroundColor = kRecordGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    setTitle(kTitle);
    view()->backgroundColor = kRecordGrey;
    buildTabs();

    std::weak_ptr<ScoreRecordlViewController> weak = self;
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
             auto s = weak.lock();
             if (!s) return nullptr;
             // The movements are made off the main thread.
             auto mapper = ZqvNetAPIClient::mapping<Records>(
                 [](ReplyData& data) { return data.records<ScoreRecordModel>({"root"}); });
             return PCMNWE::queryMemList(
                 {.memberId = GlobalUtils::getMemberId(), .productType = s->scoretype_, .toPage = page},
                 std::move(mapper), std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->scoreDataList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->footerShown_; },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         .loadingFrame = listFrame()});
    if (auto footer = paged_->infiniteFooter()) {
        footer->setFirtstSOrN(false);
        footer->setTipMessage("加载中...");
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
        footer->setGrayColor(pf::Color::white());
    }
    paged_->loadFirstPage();
}

void ScoreRecordlViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The loading view stays in front of the list and the strip.
    auto loading = ViewLoading::loadingView(view());
    if (loading && loading->superview() == view() && view()->subviews().back() != loading) {
        view()->bringSubviewToFront(loading);
    }
}

void ScoreRecordlViewController::buildTabs() {
    const double w = recordWidth();
    const double h = stripHeight();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, 0, w, h));
    strip->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect(0, h - 1, w, 1));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    strip->addSubview(line);
    auto self = sharedSelf(this);
    for (const auto& kind : kKinds) {
        auto tab = std::make_shared<pf::Button>(pf::Rect(w / 3 * double(kind.tag - 1001), 0, w / 3, h));
        tab->tag = kind.tag;
        tab->backgroundColor = pf::Color::clear();
        tab->setTitle(kind.title, pf::ControlState::Normal);
        tab->titleLabel()->setFont(pf::Font::system(16));
        tab->setTitleColor(pf::Color::lightGray(), pf::ControlState::Normal);
        tab->setTitleColor(kRecordRed, pf::ControlState::Highlighted);
        tab->setTitleColor(kRecordRed, pf::ControlState::Selected);
        tab->setSelected(kind.tag == 1001);
        tab->addTarget(self, &ScoreRecordlViewController::onType, pf::ControlEvents::TouchUpInside);
        strip->addSubview(tab);
        tabs_.push_back(tab);
    }
    underline_ = std::make_shared<pf::ImageView>(pf::Rect(0, h - 2, w / 3, 2));
    underline_->setImage(pf::Image::named("PCM_ORDER_BANNAER"));
    underline_->backgroundColor = kRecordRed;
    strip->addSubview(underline_);
    view()->addSubview(strip);
}

void ScoreRecordlViewController::onType(pf::Button& tab) {
    auto loading = ViewLoading::loadingView(view());
    if (loading && loading->isLoading()) return;
    if (tab.isSelected()) return;
    const double x = recordWidth() / 3 * double(tab.tag - 1001);
    std::weak_ptr<pf::ImageView> line = underline_;
    pf::animate(0.25, [line, x] {
        if (auto l = line.lock()) l->setFrame(pf::Rect(x, l->frame().origin.y, l->frame().size.width, l->frame().size.height));
    });
    for (const auto& kind : kKinds) {
        if (kind.tag != tab.tag) continue;
        scoretype_ = kind.productType;
        pf::Analytics::shared().event(kind.event);
    }
    for (const auto& other : tabs_) other->setSelected(other->tag == tab.tag);
    if (auto footer = paged_->infiniteFooter()) footer->rightLabel()->setText("加载中...");
    paged_->loadFirstPage();
}

bool ScoreRecordlViewController::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    static const Records kNoRecords;
    const Records* mapped = reply.mappedAs<Records>();
    const Records& records = mapped ? *mapped : kNoRecords;
    if (page == 0) {
        scoreDataList_.clear();
        // A first page of ten shows the footer (again, after a kind that hid it).
        footerShown_ = records.size() >= 10;
    }
    const bool more = page == 0 || !records.empty();
    for (const auto& record : records) {
        if (record) scoreDataList_.push_back(record);
    }
    scoreTimeDataList_ = siftArray(scoreDataList_);
    if (page == 0) tableView_->setContentOffset(tableView_->minimumContentOffset());
    return more;
}

std::vector<ScoreRecordlViewController::Records> ScoreRecordlViewController::siftArray(const Records& records) {
    std::vector<Records> groups;
    // Each day's group, found by its day (a pass over the days for every movement grew with the
    // square of a long list's days).
    std::unordered_map<std::string, size_t> groupOfDay;
    for (const auto& record : records) {
        const auto [day, added] = groupOfDay.try_emplace(record->expense_time.substr(0, 10), groups.size());
        if (added) groups.emplace_back();
        groups[day->second].push_back(record);
    }
    return groups;
}

long ScoreRecordlViewController::numberOfSectionsInTableView(pf::TableView&) {
    return scoreTimeDataList_.empty() ? 1 : long(scoreTimeDataList_.size());
}

long ScoreRecordlViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return section < long(scoreTimeDataList_.size()) ? long(scoreTimeDataList_[size_t(section)].size()) : 0;
}

double ScoreRecordlViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return ScoreDetialCell::kHeight;
}

std::shared_ptr<pf::TableViewCell> ScoreRecordlViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ScoreDetialCell>(tableView.dequeueReusableCell(ScoreDetialCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<ScoreDetialCell>();
    cell->setRecordModel(scoreTimeDataList_[size_t(indexPath.section)][size_t(indexPath.row)]);
    cell->setShowsDay(indexPath.row == 0);
    return cell;
}
