#pragma once
// The views of the experience points and level rights help.
//
// IntegralHelpHeaderView: the header: "你当前的等级为" and the level on its badge over the
// background; with both scores, "已获取%@经验积分", "距升下一级还差 %@ 经验积分" (the needed points
// in bold blue), the tip, the three-line explanation and the two lines; without them only the
// background, the title and the badge.
//
// IntegralEmptySecondsTableViewCell: the actions table ("操作", "积分", "备注") of
// "points/ScoreEquity.json", in file order, the fifth row 65 high and the others 50.
// IntegralEmptyFirstTableViewCell: the levels table ("等级", "权益", "需要经验值") of
// "points/RankEquity.json", each rights text with its point amount highlighted. A list that is
// missing or unreadable leaves its table with the column header alone. Neither inner table
// scrolls.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class IntegraEmptyModel;
class IntegralScoreModel;

// The footer of both help tables: the saw-tooth edge ("integralHelp_ sawtooth"), as wide as the
// table.
std::shared_ptr<pf::View> integralHelpFooter();

class IntegralHelpHeaderView : public pf::View {
public:
    static constexpr const char* kLevelId = "integralLevel";

    static std::shared_ptr<IntegralHelpHeaderView> integralHelpHeaderView();
    // Puts the explanation in and returns the header's height for the experience points screen.
    double getHeight();
    // Scores absent: only the title and the level.
    void setDataWithLevel(const std::string& level, const std::string* totalScore, const std::string* shortScore);

    void layoutSubviews() override;
    std::string typeName() const override { return "IntegralHelpHeaderView"; }

    IntegralHelpHeaderView();

private:
    std::shared_ptr<pf::ImageView> bgImageView_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Button> levelButton_;
    std::shared_ptr<pf::Label> totalScoreLabel_;
    std::shared_ptr<pf::Label> shortScoreLabel_;
    std::shared_ptr<pf::Label> descriptionLabel_;
    std::shared_ptr<pf::Label> tipLabel_;
    std::shared_ptr<pf::View> line1_;
    std::shared_ptr<pf::View> line2_;
};

class IntegralEmptySecondsTableViewCell : public pf::TableViewCell,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate {
public:
    static constexpr const char* kResource = "points/ScoreEquity.json";
    static constexpr double kHeight = 1155;
    static constexpr const char* kInnerId = "actionsTable";

    void initTableView();

    long numberOfRowsInSection(pf::TableView&, long) override { return long(dataArray_.size()); }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    std::string typeName() const override { return "IntegralEmptySecondsTableViewCell"; }

private:
    std::shared_ptr<pf::TableView> secondTableView_;
    std::vector<std::shared_ptr<IntegralScoreModel>> dataArray_;
};

class IntegralEmptyFirstTableViewCell : public pf::TableViewCell,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate {
public:
    static constexpr const char* kResource = "points/RankEquity.json";
    static constexpr double kHeight = 1340;
    static constexpr const char* kInnerId = "levelsTable";

    void initTableView();
    // The rights text with its point amount highlighted: of "+5", "+50", "500", "+10", "+100",
    // "+20", "+120", "+180", "+8", "+80", "+370", "+170", the last in this order that occurs (its
    // first occurrence) in blue; none: the text plain.
    static pf::AttributedString checkNumWithString(const std::string& text);

    long numberOfRowsInSection(pf::TableView&, long) override { return long(dataArray_.size()); }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override { return 50; }
    std::string typeName() const override { return "IntegralEmptyFirstTableViewCell"; }

private:
    std::shared_ptr<pf::TableView> firstTableView_;
    std::vector<std::shared_ptr<IntegraEmptyModel>> dataArray_;
};
