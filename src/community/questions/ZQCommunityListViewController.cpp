#include "community/questions/ZQCommunityListViewController.h"

#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/ZQCommunityListCell.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

double screenWidthOfLists() { return pf::Screen::main().bounds().width(); }
double barHeight() { return screenWidthOfLists() * 45 / 320; }

}  // namespace

ZQCommunityListViewController::~ZQCommunityListViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ZQCommunityListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    edgesForExtendedLayout = pf::RectEdge::None;
    automaticallyAdjustsScrollViewInsets = false;
    getQuestionList();

    currenIndex_ = 0;
    const double w = screenWidthOfLists();
    const std::vector<std::string> titles = isMyCommunity_ ? std::vector<std::string>{"我的提问", "我的回答", "我的关注"}
                                                           : std::vector<std::string>{"Ta的提问", "Ta的回答", "Ta的关注"};
    segmentView_ = ZQSegmentedView::create({0, 0, w, barHeight()}, 3, titles, currenIndex_);
    segmentView_->setDelegate(sharedSelf(this));
    view()->addSubview(segmentView_);

    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectionView_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionView_->accessibilityIdentifier = kPagesId;
    collectionView_->pagingEnabled = true;
    collectionView_->bounces = false;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->backgroundColor = pf::Color::white();
    collectionView_->registerClass(ZQCommunityListCell::kReuseIdentifier, [] { return ZQCommunityListCell::create(); });
    collectionView_->setDataSource(sharedSelf(this));
    collectionView_->setDelegate(sharedSelf(this));
    view()->addSubview(collectionView_);
}

void ZQCommunityListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    const std::string name = headerModel_ ? headerModel_->name : std::string();
    if (isMyCommunity_) {
        setTitle("我的问答");
    } else {
        setTitle(name.empty() ? std::string("TA的问答") : pf::format("%s的问答", name.c_str()));
    }
    if (!observing_) {
        observing_ = true;
        std::weak_ptr<ZQCommunityListViewController> weak = sharedSelf(this);
        auto& center = pf::NotificationCenter::defaultCenter();
        center.addObserver(this, kRefreshQuestions, [weak](const pf::Notification&) {
            if (auto s = weak.lock()) s->getQuestionList();
        });
        center.addObserver(this, kRefreshSelected, [weak](const pf::Notification&) {
            if (auto s = weak.lock()) s->receiveNotificationRefashtable();
        });
    }
}

void ZQCommunityListViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const pf::Rect b = view()->bounds();
    const double bar = barHeight();
    collectionView_->setFrame({0, bar, b.width(), std::max(0.0, b.height() - bar)});
    auto layout = std::static_pointer_cast<pf::CollectionViewFlowLayout>(collectionView_->collectionViewLayout());
    const pf::Size item = collectionView_->bounds().size;
    if (layout->itemSize != item) {
        layout->itemSize = item;
        collectionView_->reloadData();
    }
}

std::string ZQCommunityListViewController::listMemberId() {
    if (memberId_.empty()) memberId_ = GlobalUtils::getMemberId();
    return memberId_;
}

void ZQCommunityListViewController::getQuestionList() { fetch(kQuestions); }
void ZQCommunityListViewController::getAnswerList() { fetch(kAnswers); }
void ZQCommunityListViewController::getAttentionList() { fetch(kFollows); }

void ZQCommunityListViewController::fetch(List list) {
    static const char* const kEvents[3][2] = {{"my_question", "other_question"},
                                              {"my_answer", "other_answer"},
                                              {"my_follow", "other_follow"}};
    ViewLoading::beginLoading(view());
    const std::string memberId = listMemberId();
    pf::Analytics::shared().event(kEvents[list][memberId == GlobalUtils::getMemberId() ? 0 : 1]);
    std::weak_ptr<ZQCommunityListViewController> weak = sharedSelf(this);
    auto done = [weak, list](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) return;
        if (reply.accepted()) s->lists_[list] = ZqvQuestionListModel::arrayOfModelsFromDictionaries(reply.data);
        s->collectionView_->reloadData();
    };
    switch (list) {
        case kQuestions: requests().add(PCMNWE::memberQuestions(memberId, std::nullopt, done)); break;
        case kAnswers: requests().add(PCMNWE::memberAnswers(memberId, std::nullopt, done)); break;
        case kFollows: requests().add(PCMNWE::memberFollows(memberId, std::nullopt, done)); break;
    }
}

void ZQCommunityListViewController::receiveNotificationRefashtable() {
    switch (segmentView_ ? segmentView_->currentTipLabel : 0) {
        case 0: getQuestionList(); break;
        case 1: getAnswerList(); break;
        default: getAttentionList(); break;
    }
}

void ZQCommunityListViewController::segmentView(ZQSegmentedView&, long index) {
    if (index < 0 || index > 2) return;
    collectionView_->setContentOffset({screenWidthOfLists() * double(index), 0});
    fetch(List(index));
}

void ZQCommunityListViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double x = scrollView.contentOffset().x;
    const double w = screenWidthOfLists();
    const long index = x < w ? 0 : x < 2 * w ? 1 : x < 3 * w ? 2 : -1;
    if (index >= 0 && segmentView_) segmentView_->tipLabelChange(index);
}

std::shared_ptr<pf::CollectionViewCell> ZQCommunityListViewController::cellForItemAtIndexPath(
    pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ZQCommunityListCell>(
        collectionView.dequeueReusableCell(ZQCommunityListCell::kReuseIdentifier, indexPath));
    const long item = indexPath.item();
    // Each page loads more of its own list.
    cell->setPage(
        {.kind = item, .memberId = memberId_, .ownQuestions = isMyCommunity_ && item == 0, .answersPage = item == 1});
    // A list never fetched shows as empty, never as another page's rows.
    cell->setDataList(lists_[item].value_or(Questions{}));
    cell->setState(pf::format("%ld", item));
    std::weak_ptr<ZQCommunityListViewController> weak = sharedSelf(this);
    cell->setSelectTableViewRow([weak, item](const std::shared_ptr<ZqvQuestionListModel>& question) {
        if (auto s = weak.lock()) s->openQuestion(item, question);
    });
    return cell;
}

void ZQCommunityListViewController::openQuestion(long item, const std::shared_ptr<ZqvQuestionListModel>& question) {
    auto nav = navigationController();
    if (!nav || !question) return;
    if (item == 0 && isMyCommunity_) {
        auto detail = std::make_shared<ZQQuestionDetailMyViewController>();
        detail->setQtId(question->qtId);
        nav->pushViewController(detail, true);
    } else if (question->memberId == GlobalUtils::getMemberId()) {
        auto detail = std::make_shared<ZQQuestionDetailMyViewController>();
        detail->setQtId(question->qtId);
        nav->pushViewController(detail, false);
    } else {
        auto detail = std::make_shared<ZQQuestionDetailViewController>();
        detail->setQtId(question->qtId);
        nav->pushViewController(detail, true);
    }
}
