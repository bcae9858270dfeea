#pragma once
// LotteryHistoryView: a draw's participation history as the detail table's section 1 shows it:
// one group a day (a 40-point header with the day, the first 10 characters of `createDate`), one
// 60-point row an entry (the avatar, the name or the masked mobile, "(<place>)" and "参与了<n>人次
// <time>" with the count in red). A tap on a row hands the delegate the entry. The view is as
// high as its rows and headers and does not scroll; it keeps nothing but the groups it is given.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class LotteryHistoryModel;

class LotteryHistoryViewDelegate {
public:
    virtual ~LotteryHistoryViewDelegate() = default;
    virtual void pushToViewControllerFromLotteryHistoryView(const std::shared_ptr<LotteryHistoryModel>& entry) = 0;
};

// One entry of the history.
class LotteryHistoryTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryHistoryTableViewCell";
    static constexpr const char* kAvatarPlaceholder = "set_news";
    LotteryHistoryTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::ImageView> icon;
    std::shared_ptr<pf::Label> name;
    std::shared_ptr<pf::Label> address;
    std::shared_ptr<pf::Label> history;
    std::shared_ptr<LotteryHistoryModel> model;

    void setModel(const std::shared_ptr<LotteryHistoryModel>& entry);
    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryHistoryTableViewCell"; }
};

class LotteryHistoryView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    using Entries = std::vector<std::shared_ptr<LotteryHistoryModel>>;
    using Groups = std::vector<Entries>;

    // The day of an entry: the first 10 characters of its `createDate` (a shorter date is its own
    // day).
    static std::string dayOf(const LotteryHistoryModel& entry);
    // The entries grouped by day: each day once, in the order of its first entry, with its entries
    // in list order.
    static Groups groupsOf(const Entries& entries);
    // The view's height: entries × 60 + groups × 40.
    static double heightOf(const Entries& entries, const Groups& groups);

    explicit LotteryHistoryView(const pf::Rect& frame) : pf::View(frame) {}

    void setDateArray(Groups groups) { dateArray_ = std::move(groups); }
    void setDelegate(std::weak_ptr<LotteryHistoryViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // Builds the inner list (the view must be owned by a shared_ptr).
    void initSubViews();

    long numberOfSectionsInTableView(pf::TableView&) override { return long(dateArray_.size()); }
    long numberOfRowsInSection(pf::TableView&, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override { return 60; }
    double heightForHeaderInSection(pf::TableView&, long) override { return 40; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "LotteryHistoryView"; }

private:
    Groups dateArray_;
    std::weak_ptr<LotteryHistoryViewDelegate> delegate_;
    std::shared_ptr<pf::TableView> tableView_;
};
