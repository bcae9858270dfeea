#pragma once
// LotteryRecordsScreen: what the two lottery record screens share, the member's own records
// (LotteryResultViewController) and another member's (LotteryOtherPersonViewController): the
// draws a member took part in, of one game (0 the treasure draws, "stob/searchPartakeGameProduct";
// 1 the happy draws, "scoreGame/searchPartakeScoreGameIsWin"), under the tabs "进行中" (running,
// `status` "1") and "已揭晓" (revealed, sent as "2"), a page at a time (10, the happy draws 6; the
// load-more footer shows under a full first page).
//
// Each record is a section of a 10-point spacer and its row: a revealed draw with its winner,
// lucky number and the member's outcome; a running treasure draw by time and count with its
// countdown (all rows of a page count from the first server time drawn, on the screen's 1-second
// timer, made on the first switch to "进行中" in the treasure game and kept till the screen
// closes); a running treasure draw by count or time; a running happy draw by count (any happy
// draw but one by time) or by time (which counts down by itself). A record, or its join button,
// opens the draw's detail ("已开奖" for a revealed draw opened from its row) once a member is
// logged in. Each time the screen appears it shows the first page of its tab again from the top.
//
// A first page the service accepted replaces the records; a later one is added. A later page
// refused or failed keeps the records and its number is asked for again. A page's records and
// their row heights are made off the main thread by the request's mapper (the text of every
// name measured there), so a page's arrival does not measure rows that are not on screen.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ZqvNetAPIClient.h"
#include "lottery/LotteryDrawTableCell.h"
#include "lottery/LotteryListTexts.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
class Timer;
}  // namespace pf
class LotteryDrawModel;
class PagedList;
class ReplyData;
struct ServiceReply;

class LotteryRecordsScreen : public BaseViewController,
                             public pf::TableViewDataSource,
                             public pf::TableViewDelegate,
                             public LuckDrawDelegate {
public:
    static constexpr const char* kRunningTab = "进行中";
    static constexpr const char* kRevealedTab = "已揭晓";
    static constexpr const char* kRevealedTitle = "已开奖";

    ~LotteryRecordsScreen() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void luckDrawClick(pf::Button& button) override;
    // A join button of a time-and-count or happy row.
    void clikJoinClick(long section);

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

protected:
    // What the two screens do differently.
    struct Variant {
        std::string title;
        bool otherMember = false;   // another member's records screen (its wording, its header)
        double top = 0;             // where the tab strip starts
        double titleHeight = 50;    // the most a revealed row's title takes
    };
    explicit LotteryRecordsScreen(Variant variant) : variant_(std::move(variant)) {}

    // The game (0 treasure, 1 happy) and the member whose records are shown.
    virtual long game() const = 0;
    virtual std::string memberId() const = 0;
    // The member shown is the one logged in (the wording of the other member's screen).
    virtual bool showsSelf() const { return true; }
    // Builds what stands above the tab strip.
    virtual void buildHeader() {}
    // The tab the screen opens on, after the strip is built.
    virtual void openFirstTab() = 0;

    // onType: the tab button tapped.
    void onType(pf::Button& button);
    // resquestInitData: the first page of the selected tab, with the loading view.
    void resquestInitData();
    const std::shared_ptr<pf::Button>& runningButton() const { return traverBtn_; }
    // The strip's first look when the screen opens on "已揭晓" (without a request).
    void selectRevealedAtStart();
    const std::string& status() const { return status_; }
    bool treasure() const { return game() != 1; }
    const Variant& variant() const { return variant_; }

private:
    // What a record's row height depends on beyond the record: the tab, the game, the room for a
    // revealed row's title and the screen's metrics, all taken on the main thread.
    struct RowShape {
        bool revealed = false;
        bool treasure = true;
        double titleHeight = 50;
        LotteryListTexts::RowMetrics metrics{};
    };
    // A record's row height and the tab it was worked out for.
    struct RowHeight {
        double height = 0;
        bool revealed = false;
    };
    // A page as the request's mapper makes it off the main thread: the records of `data`.`root`
    // and their row heights.
    struct Page {
        std::vector<std::shared_ptr<LotteryDrawModel>> records;
        std::vector<RowHeight> heights;
    };
    RowShape rowShape() const;
    static double recordHeight(const LotteryDrawModel& record, const RowShape& shape);
    static Page pageOf(ReplyData& data, const RowShape& shape);

    void buildStrip();
    void attachPaging();
    bool takePage(long page, const ServiceReply& reply);
    void pageTaken(long page);
    void pageNotTaken(const ServiceReply& reply);
    void showEmptyOrError(bool error);
    void enableTabs();
    void makeTimer();
    void resultChangeTimeMethod(pf::Timer& timer);
    void stopTimer();

    std::shared_ptr<pf::TableViewCell> revealedRow(pf::TableView& tableView, const LotteryDrawModel& record);
    std::shared_ptr<pf::TableViewCell> runningRow(pf::TableView& tableView, const LotteryDrawModel& record, long section);
    // Opens the record of `section`: from its row (`fromRow`), or from a join button, the count
    // row's (`countButton`) or another.
    void openRecord(long section, bool fromRow, bool countButton);
    void openDetail(const std::shared_ptr<LotteryDrawModel>& record, bool fromRow, bool countButton, long status);

    Variant variant_;
    std::string status_ = "0";
    std::vector<std::shared_ptr<LotteryDrawModel>> lotteryList_;
    // The row height of each record, beside it; a row asked on another tab is measured afresh.
    std::vector<RowHeight> heights_;
    long keepSecond_ = 0;
    std::string firstServerTime_;
    bool footerShown_ = false;
    std::shared_ptr<pf::Timer> timer_;
    std::shared_ptr<pf::Button> traverBtn_;
    std::shared_ptr<pf::Button> contactBtn_;
    std::shared_ptr<pf::ImageView> bannarImageView_;
    std::shared_ptr<pf::TableView> lotteryTableView_;
    std::shared_ptr<PagedList> paged_;
};
