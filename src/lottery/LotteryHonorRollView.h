#pragma once
// LotteryHonorRollView: the five places of a treasure draw's honour roll (状元, 榜眼, 探花, 举人,
// 秀才), one 60-point row each in a plain inner list that does not scroll. Place i shows the i-th
// entry of the list when that entry claims place i (`gameDetailsPersonStrtus`); the roll relies on
// the service sending the places in order, so any other entry, and a place without one, is shown
// empty: the place's picture, "虚位以待", "参与0人次" and "0 积分". A filled place shows the
// member's avatar, name (the name rule below; without a name the masked mobile; without either
// "虚位以待"), "参与<n>人次" and "<points> 积分" with the figures in red; a tap on it hands the
// delegate the member (name, mobile, memberId, avatar). Entries after the fifth are not shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class LotteryDrawModel;
class LotteryHistoryModel;

class LotteryHonorRollViewDelegate {
public:
    virtual ~LotteryHonorRollViewDelegate() = default;
    virtual void pushToViewControllerFromLotteryHonorRollView(const std::shared_ptr<LotteryHistoryModel>& member) = 0;
};

// One place of the roll.
class LotteryHonorRollViewTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryHonorRollViewTableViewCell";
    LotteryHonorRollViewTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                      std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::ImageView> RonollImageView;
    std::shared_ptr<pf::ImageView> userIconImageview;
    std::shared_ptr<pf::Label> userNameLabel;
    std::shared_ptr<pf::Label> joinLabel;
    std::shared_ptr<pf::Label> bonusLabel;

    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryHonorRollViewTableViewCell"; }
};

class LotteryHonorRollView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr int kPlaces = 5;
    static constexpr const char* kEmptyName = "虚位以待";
    // The places' titles, badge pictures and empty-place pictures, in place order.
    static const std::vector<std::string>& titles();
    static const std::vector<std::string>& ronollImgsArr();
    static const std::vector<std::string>& replaceRonollImgsArr();

    // A name as a place shows it: wide (CJK) characters only, 9 or more → the first 8 and "...";
    // wide and narrow (ASCII) characters mixed, 15 or more → the first 14 and "..."; any other
    // name whole (a character neither wide nor narrow, such as one outside the Basic Multilingual
    // Plane, counts as neither).
    static std::string checkTheTypsOfString(const std::string& name);
    // The entry shown at `place`, or nullptr (see above).
    static std::shared_ptr<LotteryDrawModel> entryAt(const std::vector<std::shared_ptr<LotteryDrawModel>>& list,
                                                      long place);

    explicit LotteryHonorRollView(const pf::Rect& frame) : pf::View(frame) {}

    void setDataArray(std::vector<std::shared_ptr<LotteryDrawModel>> list) { dataArray_ = std::move(list); }
    void setDelegate(std::weak_ptr<LotteryHonorRollViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // Builds the inner list (the view must be owned by a shared_ptr).
    void initSubViews();

    long numberOfSectionsInTableView(pf::TableView&) override { return 1; }
    long numberOfRowsInSection(pf::TableView&, long) override { return kPlaces; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override { return 60; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "LotteryHonorRollView"; }

private:
    std::vector<std::shared_ptr<LotteryDrawModel>> dataArray_;
    std::weak_ptr<LotteryHonorRollViewDelegate> delegate_;
    std::shared_ptr<pf::TableView> tableView_;
};
