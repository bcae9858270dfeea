#pragma once
// ZQCommunityListViewController: a member's questions, answers and followed questions side by
// side ("我的问答", or "<name>的问答" / "TA的问答" for another member): a segment bar ("我的提问",
// "我的回答", "我的关注", or "Ta的…" for another member) over a horizontally paged collection of
// three pages (ZQCommunityListCell). Loading fetches the questions ("qa/questionList" `memberId`,
// `type` "1"); a segment tap shows its page and fetches its list ("aw/searchAnswers",
// "fc/searchFoucus" with `memberId`); a swipe moves only the bar's highlight. Each fetch replaces
// its list when accepted and shows the pages again; nothing is said of a failure. Without a
// member id the logged-in member's lists are shown. "refrishMyCommunityList" fetches the
// questions again, "refrishCellList" the list of the selected segment.
//
// A page reached before its list was ever fetched shows an empty list, and each page loads more
// of its own list. A row opens the question detail: the member's own questions page always the
// own-question screen (animated); elsewhere the own-question screen (not animated) for the
// member's own question, the other screen otherwise.
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "community/questions/ZQCommunityTableViewController.h"
#include "core/PersonalCenterHeadModel.h"
#include "platform/lists/CollectionView.h"
#include "widgets/ZQSegmentedView.h"

class ZQCommunityListViewController : public BaseViewController,
                                      public pf::CollectionViewDataSource,
                                      public pf::CollectionViewDelegate,
                                      public ZQSegmentedViewDelegate {
public:
    using Questions = ZQCommunityTableViewController::Questions;

    static constexpr const char* kRefreshQuestions = "refrishMyCommunityList";
    static constexpr const char* kRefreshSelected = "refrishCellList";
    static constexpr const char* kPagesId = "memberLists";

    ~ZQCommunityListViewController() override;

    void setIsMyCommunity(bool value) { isMyCommunity_ = value; }
    void setMemberId(const std::string& memberId) { memberId_ = memberId; }
    void setHeaderModel(std::shared_ptr<PersonalCenterHeadModel> model) { headerModel_ = std::move(model); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void getQuestionList();
    void getAnswerList();
    void getAttentionList();
    // Fetches the list of the bar's selected segment again.
    void receiveNotificationRefashtable();

    // ZQSegmentedViewDelegate.
    void segmentView(ZQSegmentedView& segmentedView, long index) override;

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override { return 3; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "ZQCommunityListViewController"; }

private:
    enum List { kQuestions = 0, kAnswers = 1, kFollows = 2 };
    void fetch(List list);
    void openQuestion(long item, const std::shared_ptr<ZqvQuestionListModel>& question);
    std::string listMemberId();

    bool isMyCommunity_ = false;
    std::string memberId_;
    std::shared_ptr<PersonalCenterHeadModel> headerModel_;
    std::optional<Questions> lists_[3];
    long currenIndex_ = 0;
    bool observing_ = false;
    std::shared_ptr<ZQSegmentedView> segmentView_;
    std::shared_ptr<pf::CollectionView> collectionView_;
};
