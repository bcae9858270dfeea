#pragma once
// LotteryDrawViewController: the lottery hall, made with the plain initialiser; gametype selects
// the game (0, the default, the treasure draws "积分夺宝", services under "stob/"; 1 the happy
// draws "积分时时乐", "scoreGame/").
//
// Under the navigation bar the winners ticker stands in a 35-point strip (shown once a winners
// reply brought winners; the list then starts under it); below, the running draws page by page
// (10 a page, 6 for the happy draws), each in the row of its kind with a 10-point spacer under it:
// the treasure game's time-and-count draws count down on the hall's 1-second timer (common
// run-loop modes: it also ticks while the list is dragged). The right button "中奖查询" opens the
// member's records; a row, its join button and a ticker line open the draw's detail. Each of
// those asks a member to log in first and goes on after the login.
//
// Loading: the treasure hall loads its first page and the winners once, then again on a pull
// down, on a return to the foreground and on "timeAndCountFresh" (a draw ended on its detail)
// while it is shown; hidden, its timer waits and, shown again, counts the time away at once. The
// happy hall loads both each time it appears. A page the service refuses or that fails is not
// taken: a first page shows the error page (its "重新加载" asks for the winners and the first
// page again), a later one keeps the draws shown. The winners change only with an accepted reply.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ZqvNetAPIClient.h"
#include "lottery/LotteryDrawTableCell.h"
#include "lottery/LotteryListTexts.h"
#include "lottery/QKMessageAdEScrollerView.h"
#include "platform/lists/TableView.h"

namespace pf {
class Timer;
struct Notification;
}  // namespace pf
class LotteryDrawModel;
class LotteryWinners;
class PagedList;
class ReplyData;
struct ServiceReply;

class LotteryDrawViewController : public BaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public LuckDrawDelegate,
                                  public QKMessageAdEScrollerViewDelegate {
public:
    static constexpr const char* kRecordsTitle = "中奖查询";
    static constexpr double kStripHeight = 35;
    // Posted by the time-and-count detail when a draw it showed running has ended.
    static constexpr const char* kFreshNotification = "timeAndCountFresh";

    ~LotteryDrawViewController() override;

    void setGametype(long type) { gametype_ = type; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // A ticker line; a count row's join button.
    void enterToDetails(long index) override;
    void luckDrawClick(pf::Button& button) override;

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "LotteryDrawViewController"; }

private:
    bool happy() const { return gametype_ == 1; }
    // A page as the request's mapper makes it off the main thread: the draws of `data`.`root` and
    // each one's row height, for the hall's game and the screen's metrics taken when it was asked.
    struct Page {
        std::vector<std::shared_ptr<LotteryDrawModel>> draws;
        std::vector<double> heights;
    };
    static double drawHeight(const LotteryDrawModel& draw, bool happy, const LotteryListTexts::RowMetrics& metrics);
    static Page pageOf(ReplyData& data, bool happy, const LotteryListTexts::RowMetrics& metrics);
    void buildStrip();
    std::shared_ptr<PagedList> attachPaging();
    // The winners and the first page, counted from a fresh start.
    void loadFirstPage();
    std::shared_ptr<ServiceRequest> fetch(long page, ZqvNetAPIClient::Handler done);
    bool takePage(long page, const ServiceReply& reply);
    void pageNotTaken();
    void requestWinners();
    void takeWinners(const ServiceReply& reply);

    // The application came back (treasure hall, also the first load); a draw ended on its detail.
    void refreshTimer();
    void foregroundNotice(const pf::Notification& notice);
    void timeAndCountRefresh(const pf::Notification& notice);
    void changeTimeMethod(pf::Timer& timer);
    void stopTimer();

    std::shared_ptr<pf::TableViewCell> drawRow(pf::TableView& tableView, long section);
    // Opens the draw's detail (`status` 1 running, 0 won), after a login when nobody is logged in.
    void openDraw(const std::shared_ptr<LotteryDrawModel>& draw, const std::string& gameId, long status);
    void openRow(long section);
    void rightButtonClick();

    long gametype_ = 0;
    std::vector<std::shared_ptr<LotteryDrawModel>> lotteryList_;
    // The row height of each draw, beside it.
    std::vector<double> heights_;
    // The rows of the last accepted winners reply, as its mapper kept them (the ticker's lines).
    std::shared_ptr<const LotteryWinners> titleArray_;
    long keepSecond_ = 0;
    std::string firstServerTime_;
    std::shared_ptr<pf::Timer> timer_;
    std::optional<double> leaveTime_;
    // The next first page was asked for by the hall itself, not pulled down.
    bool ownFirstPage_ = false;
    std::shared_ptr<pf::TableView> lotteryTableView_;
    std::shared_ptr<pf::View> mytipContentView_;
    std::shared_ptr<pf::View> greyView_;
    std::shared_ptr<QKMessageAdEScrollerView> myheader_;
    std::shared_ptr<PagedList> paged_;
};
