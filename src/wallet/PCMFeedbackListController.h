#pragma once
// PCMFeedbackListController: what the feedback centre's two lists share ("我的反馈" and "全部反馈"):
// the items of "common/searchFeedback" page by page, each a table section (its header, and while
// unfolded its reply row), in the order the service returns them.
//
// - setDataList: each time the centre shows the page, the list shows the items given (the centre
//   gives none), asks for its first page again (with the loading view over the list) and scrolls
//   to the top. A first page replaces the items (all folded again).
// - The load-more footer ("加载中...", RGB(139,139,139)) asks for the next page when the member
//   drags past the end; an empty page ends it with "已显示全部内容". Each list says whether the
//   footer shows after its first page.
// - The blank page "暂无反馈信息" lies over an empty list. A first page that fails lays the error
//   page ("网络连接异常,请检查网络设置", "重新加载" asks for it again) over the list, also over
//   items of an earlier load; a refused first page shows no message and keeps the items. A
//   failed or refused next page keeps the items and is asked for again by the next drag.
// - A tap on a header folds or unfolds the item (as its list allows), and the section redraws.
//
// The table is grouped, W × (H − 64 − W·50/320), on RGB(247,247,247), without separator lines;
// every section ends with an empty footer 10 points high.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "platform/lists/TableView.h"
#include "wallet/PCMFeedbackHeaderView.h"
#include "wallet/PCMNWE+Feedback.h"

class PagedList;
class PCMAllFeedbackModel;
class PCMFeedbackFrameModel;
class PCMFeedbackTableViewCell;

class PCMFeedbackListController : public BaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public PCMFeedbackHeaderViewDelegate {
public:
    using Items = std::vector<std::shared_ptr<PCMAllFeedbackModel>>;

    static constexpr long kNoFeedbackPage = 16;  // the blank page "暂无反馈信息"
    static constexpr const char* kFailureText = "网络连接异常, 请稍候再试...";

    void viewDidLoad() override;

    // The centre's page cell shows the page: the first page again, the list at its top.
    void setDataList(Items list);

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;

    void feedbackHeaderViewDidClicked(PCMFeedbackHeaderView& header) override;

protected:
    explicit PCMFeedbackListController(PCMNWE::FeedbackList list) : list_(list) {}

    // The list's own header, row and layout record.
    virtual std::shared_ptr<PCMFeedbackHeaderView> dequeueHeader(pf::TableView& tableView) = 0;
    virtual std::shared_ptr<PCMFeedbackTableViewCell> dequeueCell(pf::TableView& tableView) = 0;
    virtual std::shared_ptr<PCMFeedbackFrameModel> makeFrameModel() const = 0;
    // Whether the footer shows after a first page of `count` items.
    virtual bool footerAfterFirstPage(size_t count) const = 0;

    // The section of the item (-1 when the list no longer holds it).
    long sectionOf(const std::shared_ptr<PCMAllFeedbackModel>& item) const;
    // The item a row shows (nullptr when the row is in no section).
    std::shared_ptr<PCMAllFeedbackModel> itemOf(PCMFeedbackTableViewCell& cell) const;
    // Redraws the item's section, when the list still holds it.
    void reloadItem(const std::shared_ptr<PCMAllFeedbackModel>& item);
    // What an action on an item that the service did not take shows: the service's message, or
    // the failure text.
    void showActionFailure(const ServiceReply& reply);

    std::shared_ptr<pf::TableView> tableView_;

private:
    bool takePage(long page, const ServiceReply& reply);
    // Adds the items, each with its layout record.
    void append(Items items);
    void pageNotTaken(const ServiceReply& reply);

    PCMNWE::FeedbackList list_;
    Items dataList_;
    std::vector<std::shared_ptr<PCMFeedbackFrameModel>> dataListFrame_;
    bool footerShown_ = false;
    std::shared_ptr<PagedList> paged_;
};

// A list of one kind: its header, its reply row (whose delegate the list is) and its layout record.
template <class Header, class Cell, class Frame>
class PCMFeedbackListOf : public PCMFeedbackListController, public Cell::Delegate {
public:
    void viewDidLoad() override {
        PCMFeedbackListController::viewDidLoad();
        view()->accessibilityIdentifier = typeName();
        tableView_->registerHeaderFooterClass(Header::kReuseIdentifier, [] { return Header::create(); });
        tableView_->registerClass(Cell::kReuseIdentifier, [] { return Cell::create(); });
    }

protected:
    using PCMFeedbackListController::PCMFeedbackListController;

    std::shared_ptr<PCMFeedbackHeaderView> dequeueHeader(pf::TableView& tableView) override {
        return std::static_pointer_cast<Header>(tableView.dequeueReusableHeaderFooterView(Header::kReuseIdentifier));
    }
    std::shared_ptr<PCMFeedbackTableViewCell> dequeueCell(pf::TableView& tableView) override {
        auto cell = std::static_pointer_cast<Cell>(tableView.dequeueReusableCell(Cell::kReuseIdentifier));
        cell->delegate = std::weak_ptr<typename Cell::Delegate>(sharedSelf(this));
        return cell;
    }
    std::shared_ptr<PCMFeedbackFrameModel> makeFrameModel() const override { return std::make_shared<Frame>(); }
};
