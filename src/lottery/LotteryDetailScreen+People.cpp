// LotteryDetailScreen: the honour roll, the participation history and the members they open, the
// winner's records and the rules screen of a revealed draw.
#include "base/Router.h"
#include "base/screens/LotteryScreens.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailScreen.h"
#include "lottery/LotteryDetailsModel.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryHistoryModel.h"
#include "lottery/LotteryResultShowViewController.h"
#include "lottery/LotteryTopListTableViewController.h"
#include "lottery/PCMNWE+LotteryPeople.h"
#include "platform/controllers/NavigationController.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace {

constexpr int kHonorRollTag = 9999;
constexpr int kHistoryTag = 8888;
constexpr const char* kHistoryIdentifier = "LotteryHistoryCell";

// The entries of a list reply, in reply order; an element that is not a record stays as a gap
// (nullptr) so that the places after it keep their rows.
std::vector<std::shared_ptr<LotteryDrawModel>> rollEntries(const pf::Value& data) {
    std::vector<std::shared_ptr<LotteryDrawModel>> entries;
    if (!data.isArray()) return entries;
    for (size_t i = 0; i < data.size(); ++i) entries.push_back(LotteryDrawModel::fromDictionary(data[i]));
    return entries;
}

}  // namespace

// ---- The honour roll

void LotteryDetailScreen::resquestSortData() {
    if (!isTreasure()) return;
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    requests().add(PCMNWE::searchGameStobDetailsChampion(gameId_, [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->sortDataReplied(reply);
    }));
}

void LotteryDetailScreen::sortDataReplied(const ServiceReply& reply) {
    if (reply.failed()) {
        // A failure empties the roll; an empty one stays as it is.
        if (sortlotteryList_.empty()) return;
        sortlotteryList_.clear();
    } else if (reply.accepted()) {
        sortlotteryList_ = rollEntries(reply.data.value());
    }
    detailTableView_->reloadRows({{0, 3}}, pf::TableViewRowAnimation::None);
}

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::honourRollRow(pf::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<LotteryHonorRollTableViewCell>(
        tableView.dequeueReusableCell(LotteryHonorRollTableViewCell::kIdentifier));
    if (!cell) cell = LotteryHonorRollTableViewCell::create();
    auto self = sharedSelf(this);
    cell->delegate = std::static_pointer_cast<LotteryHonorRollTableViewCellDelegate>(self);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->hidden = false;
    if (auto old = cell->contentView()->viewWithTag(kHonorRollTag)) old->removeFromSuperview();
    auto roll = std::make_shared<LotteryHonorRollView>(pf::Rect(0, 50, width_, 300));
    roll->tag = kHonorRollTag;
    roll->setDelegate(std::static_pointer_cast<LotteryHonorRollViewDelegate>(self));
    if (!sortlotteryList_.empty()) roll->setDataArray(sortlotteryList_);
    cell->contentView()->addSubview(roll);
    roll->initSubViews();
    return cell;
}

void LotteryDetailScreen::pushToViewControllerFromLotteryHonorRollView(const std::shared_ptr<LotteryHistoryModel>& member) {
    if (!member || member->memberId.empty()) return;
    Router::push(*this, Routes::kLotteryOtherPerson,
                 {.memberId = member->memberId,
                  .name = member->name,
                  .mobile = member->mobile,
                  .headportrait = member->headportrait,
                  .gameTypes = 0});
}

void LotteryDetailScreen::pushToLotterTopListViewController() {
    if (auto nav = navigationController()) nav->pushViewController(std::make_shared<LotteryTopListTableViewController>(), true);
}

void LotteryDetailScreen::vipIMageClick() {
    if (status_ != 0 || !currentmodel_) return;
    const bool named = !currentmodel_->name.empty();
    Router::push(*this, Routes::kLotteryOtherPerson,
                 {.memberId = currentmodel_->memberId,
                  .name = named ? currentmodel_->name : std::string(),
                  .mobile = named ? std::string() : currentmodel_->mobile,
                  .headportrait = currentmodel_->headportrait,
                  .gameTypes = kind_ == Kind::Happy ? 1 : 0});
}

// ---- The participation history

void LotteryDetailScreen::resquestMoreData() {
    if (historyList_ || !detailTableView_) return;
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    const bool happy = kind_ == Kind::Happy;
    const std::string gameId = gameId_;
    historyList_ = PagedList::attach(
        detailTableView_, view(),
        {.fetch = [happy, gameId](long page, ZqvNetAPIClient::Handler done) {
             return happy ? PCMNWE::searchScoreGameDetailsList(gameId, page, std::move(done))
                          : PCMNWE::searchGameStobDetailsList(gameId, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takeHistoryPage(page, reply);
         },
         .rowCount = [weak] {
             auto s = weak.lock();
             return s ? s->lotteryHistoryArr_.size() : size_t(0);
         },
         .reload = [weak] {
             if (auto s = weak.lock()) s->detailTableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->historyRefused(reply);
         },
         .onAccepted = [weak](long page, const ServiceReply&) {
             auto s = weak.lock();
             if (!s || page != 0) return;
             // The first reply after the screen came into view leaves the table where it is.
             if (s->recordCount_ != 0) s->detailTableView_->scrollRectToVisible({0, 0, 1, 1}, false);
             ++s->recordCount_;
         },
         .pullToRefresh = false,
         .showsFooter = [weak] {
             auto s = weak.lock();
             return s && s->historyFooterShown_;
         },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         // An empty next page says "已显示全部内容"; the next pull asks for the page after it.
         .asksPastAnEmptyPage = true});
    if (auto footer = historyList_->infiniteFooter()) {
        footer->setTipMessage(QKSVInfiniteScrollingView::kDefaultTipMessage);
        footer->setTipcolor(pf::Color::rgb255(139, 139, 139));
        footer->setGrayColor(pf::Color::rgb255(248, 248, 248));
    }
    // The first page asked for while the screen was being set up.
    if (historyAsked_) resquestInitData();
}

void LotteryDetailScreen::resquestInitData() {
    historyAsked_ = true;
    if (historyList_) historyList_->requestPage(0);
}

bool LotteryDetailScreen::takeHistoryPage(long page, const ServiceReply& reply) {
    const pf::Value& root = reply.data["root"];
    if (page == 0) {
        lotteryHistoryArr_.clear();
        // A short first page is the whole history: no footer under it.
        historyFooterShown_ = root.isArray() && root.size() >= 10;
    }
    size_t taken = 0;
    if (root.isArray()) {
        for (size_t i = 0; i < root.size(); ++i) {
            if (auto entry = LotteryHistoryModel::fromDictionary(root[i])) {
                lotteryHistoryArr_.push_back(std::move(entry));
                ++taken;
            }
        }
    }
    initDateArrayVariable();
    return taken > 0;
}

void LotteryDetailScreen::historyRefused(const ServiceReply& reply) {
    // A failed first page empties the history; a refusal, or a later page, keeps what is shown.
    if (!reply.failed() || historyList_->requestedPage() != 0) return;
    historyFooterShown_ = false;
    InfiniteScrolling::setQkshowsInfiniteScrolling(*detailTableView_, false);
    if (lotteryHistoryArr_.empty()) return;
    lotteryHistoryArr_.clear();
    initDateArrayVariable();
    detailTableView_->reloadData();
}

void LotteryDetailScreen::initDateArrayVariable() { dateArray_ = LotteryHistoryView::groupsOf(lotteryHistoryArr_); }

std::shared_ptr<pf::TableViewCell> LotteryDetailScreen::historyRow(pf::TableView& tableView) {
    auto cell = tableView.dequeueReusableCell(kHistoryIdentifier);
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kHistoryIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    if (auto old = cell->contentView()->viewWithTag(kHistoryTag)) old->removeFromSuperview();
    initDateArrayVariable();
    auto history = std::make_shared<LotteryHistoryView>(
        pf::Rect(0, 0, width_, LotteryHistoryView::heightOf(lotteryHistoryArr_, dateArray_)));
    history->setDateArray(dateArray_);
    history->initSubViews();
    history->tag = kHistoryTag;
    history->setDelegate(std::static_pointer_cast<LotteryHistoryViewDelegate>(sharedSelf(this)));
    cell->contentView()->addSubview(history);
    return cell;
}

void LotteryDetailScreen::pushToViewControllerFromLotteryHistoryView(const std::shared_ptr<LotteryHistoryModel>& entry) {
    if (!entry) return;
    if (isTreasure() && entry->memberId.empty()) return;
    Router::push(*this, Routes::kLotteryOtherPerson,
                 {.memberId = entry->memberId,
                  .name = entry->name,
                  .mobile = entry->mobile,
                  .headportrait = entry->headportrait,
                  .gameTypes = kind_ == Kind::Happy ? 1 : 0,
                  .isSel = false});
}

// ---- The rules screen with the formula

void LotteryDetailScreen::showGameResultCalculateFormula() {
    auto rules = std::make_shared<LotteryResultShowViewController>();
    rules->setLuckStr(currentmodel_ ? currentmodel_->luckyNumbers : std::string());
    rules->setIsHiddenOrShow(false);
    rules->setWinText(currentmodel_ ? currentmodel_->instructions : std::string());
    if (auto nav = navigationController()) nav->pushViewController(rules, true);
}
