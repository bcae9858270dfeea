#pragma once
// ZQTrendsDetailViewController: one photo post with its likers and comments. A list opens it with
// its own record (setTrendModel, then setIndexPath, setVCType — 0 the feed, 1 a member's posts
// page — and the two callbacks); a notice or a message opens it with only the post's id (setCtId).
// Every opener sets hiddenBottomYes.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "community/trends/ZqvTrendModel.h"
#include "platform/lists/IndexPath.h"

namespace pf {
class TableView;
}

class ZQTrendsDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setCtId(const std::string& value) { ctId_ = value; }
    const std::string& ctId() const { return ctId_; }
    void setHiddenBottomYes(bool value) { hiddenBottomYes_ = value; }
    bool hiddenBottomYes() const { return hiddenBottomYes_; }
    void setTrendModel(std::shared_ptr<ZqvTrendModel> model) { trendModel_ = std::move(model); }
    void setIndexPath(const pf::IndexPath& value) { indexPath_ = value; hasIndexPath_ = true; }
    void setVCType(long value) { VCType_ = value; }
    // The calling list's table (the row is reloaded on return) and the removal of its row.
    std::function<std::shared_ptr<pf::TableView>()> returnTableView;
    std::function<void(const pf::IndexPath&)> deleteTableViewCell;
    std::string typeName() const override { return "ZQTrendsDetailViewController"; }

private:
    std::string ctId_;
    bool hiddenBottomYes_ = false;
    std::shared_ptr<ZqvTrendModel> trendModel_;
    pf::IndexPath indexPath_;
    bool hasIndexPath_ = false;
    long VCType_ = 0;
};
