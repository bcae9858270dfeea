#pragma once
// ZQComQuestionViewController: the questions tab ("问答") of the community tab bar: every member's
// questions, a page at a time ("qa/questionList" `type` "2"; a page of 15 or more says that more
// follow), with the question row, under a white top bar holding the search box ("输入关键词搜索问题",
// it opens the search in question mode with the tab's list) and the button back to the home
// pane ("home_arrow_left", the tab bar's gestureTap), and a round ask button ("edit_sign_button")
// that opens the question composer, after the login sheet when nobody is logged in.
//
// It does not load by itself: its owner runs addRefresh (set when the view loads to ask for the
// first page with the loading view). Pull-down asks for page 0 again, pull-up for the next page.
// A first page that is refused empties the list ("暂无问答"); one that fails empties it and shows
// the failure page, whose "重新加载" asks for the first page again; a later page that fails or is
// refused leaves the rows and the page number as they were.
//
// A row opens the question detail: the member's own screen for the member's own question (its
// `memberId` is the logged-in member), the other screen otherwise (always when logged out); the
// avatar opens the member's home page (own: the member's own page); a photo opens the photo
// browser. Screens are pushed through the tab bar (weakLastVC).
//
// The composer and the details it opens (directly or from its search) tell it of a question
// saved (the next appearance asks for page 0) or closed (the first page at once, with the loading
// view).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/questions/QuestionChange.h"
#include "core/ServiceReply.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
}

class KTBTabBarController;
class PagedList;

class ZQComQuestionViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate {
public:
    using Questions = std::vector<std::shared_ptr<ZqvQuestionListModel>>;

    static constexpr const char* kTitle = "问答";
    static constexpr const char* kSearchPlaceholder = "输入关键词搜索问题";
    static constexpr const char* kHomeImage = "home_arrow_left";
    static constexpr const char* kAskImage = "edit_sign_button";
    static constexpr const char* kSearchIcon = "searchbar_textfield_search_icon";
    static constexpr const char* kListId = "questionList";
    // A page of this many questions or more says that more follow.
    static constexpr size_t kFullPage = 15;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void backHome() override;

    // Loads one page: -1 the first page with the loading view, 0 the first page again, any other
    // number the page after the last one shown.
    void requestQustionListDataWithPage(long page);
    // Shows the holding stack's navigation bar and pushes `vc` there, animated.
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc);

    std::function<void()> addRefresh;
    std::weak_ptr<KTBTabBarController> weakLastVC;

    // The list.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQComQuestionViewController"; }

private:
    std::shared_ptr<pf::View> returnSearchView(bool hidden);
    void buildPublishButton();
    void searchTapped();
    void publishTapped();
    void pushThroughTabBar(const std::shared_ptr<pf::ViewController>& vc);
    void openHomePage(const ZqvQuestionListModel& question);
    // What the composer and the details it opens tell the tab.
    QuestionChanged handBack();
    void questionChanged(QuestionChange change);
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);

    Questions questionArray_;
    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<pf::View> searchView_;
    std::shared_ptr<pf::Button> publishButton_;
    std::shared_ptr<PagedList> paged_;
    // A question was saved: the next appearance asks for page 0.
    bool isFromPublish_ = false;
};
