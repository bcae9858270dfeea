#pragma once
// ZQMemberLevelController: "我的权益", the member's level: the avatar (`avatarUrl`, else
// "set_news") over the spending ("￥ " and the amount as given), the level's badge and the rights
// area, which waits for rights to come ("精彩权益 敬请期待"). It asks the service for nothing:
// the opener gives the level and the spending.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class LevelContentHeaderView;

class ZQMemberLevelController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的权益";
    static constexpr const char* kAvatarId = "levelAvatar";

    ZQMemberLevelController(std::string memberLevel, std::string costPrice);

    void viewDidLoad() override;

    long numberOfSectionsInTableView(pf::TableView&) override { return 3; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView&, long section) override;
    double heightForFooterInSection(pf::TableView&, long) override { return 0.01; }
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView&, long) override;

    std::string typeName() const override { return "ZQMemberLevelController"; }

private:
    std::string memberLevel_;
    std::string costPrice_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<LevelContentHeaderView> contentHeaderView_;
};
