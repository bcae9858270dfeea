#pragma once
// LotteryDrawWriteViewController: "我的参与记录", the member's lucky numbers of one draw, made with
// the plain initialiser; the opener gives the draw (productId, left empty when the draw has no
// id), the game (thegametype: 0 treasure draws, "stob/searchGameLotteryNo"; 1 happy draws,
// "scoreGame/searchScoreGameLotteryNo") and marks that it opens the numbers of a draw (isResult).
// The numbers come a hundred a page: the heading "我的幸运号码", then a grid of the numbers, four
// a row on a 320-point screen, five elsewhere. The grid row is 50 high under five numbers, else
// rows × 40 + 20 (four a row: numbers ÷ 4 + 1 rows; five a row: numbers ÷ 5 rounded up). The
// load-more footer shows when the first page brought more than 90 numbers and stays for the
// later pages. A failed first page empties the grid.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class PagedList;
struct ServiceReply;

// The grid of numbers.
class MyRecordLotteryNoCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "MyRecordLotteryNoCell";
    MyRecordLotteryNoCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                          std::string reuseIdentifier = kIdentifier);
    // The numbers a row on this screen.
    static int columns();
    void setNumberArr(const std::vector<std::string>& numbers);
    void layoutSubviews() override;
    std::string typeName() const override { return "MyRecordLotteryNoCell"; }

private:
    std::vector<std::shared_ptr<pf::Label>> items_;
};

class LotteryDrawWriteViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的参与记录";
    static constexpr const char* kHeading = "我的幸运号码";

    void viewDidLoad() override;
    void setProductId(const std::string& id) { productId_ = id; }
    const std::string& productId() const { return productId_; }
    void setThegametype(long type) { thegametype_ = type; }
    long thegametype() const { return thegametype_; }
    void setIsResult(bool value) { isResult_ = value; }
    bool isResult() const { return isResult_; }
    std::string typeName() const override { return "LotteryDrawWriteViewController"; }

    // The grid row's height for `count` numbers.
    static double gridHeight(size_t count);

    long numberOfSectionsInTableView(pf::TableView&) override { return 1; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 2; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;

private:
    void resquestInitData();
    void resquestMoreData();
    bool takePage(long page, const ServiceReply& reply);
    void refused(const ServiceReply& reply);

    std::string productId_;
    long thegametype_ = 0;
    bool isResult_ = false;
    std::vector<std::string> LetteryNoArr_;
    bool footerShown_ = false;
    std::shared_ptr<pf::TableView> writeTableView_;
    std::shared_ptr<PagedList> pages_;
};
