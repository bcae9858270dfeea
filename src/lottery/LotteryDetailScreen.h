#pragma once
// LotteryDetailScreen: what the three draw detail screens share (the count-based treasure draw,
// the time-and-count treasure draw and the happy draw). Each is made with the plain initialiser,
// given the draw (gameId) and the state its opener knows (status: 0 revealed, else running), and
// pushed; the screen then loads the draw, shows it in its table and lets the member join it from
// the bar at the bottom.
//
// Loading: the detail ("stob/searchGameDetail", a happy draw "scoreGame/searchScoreGameDetail",
// with `id` and `memberId`) under the full-screen loading view; every reply asks for the points
// balance; an accepted reply with a draw replaces the record, the join token, the points of one
// participation and the state, installs the prize pictures over the table and reloads it, and the
// bar follows the state (joining mode while the draw runs, ended mode, "立即前往" to the hall, once
// it is revealed). A refusal, or an accepted reply without a draw, keeps what the screen shows; a
// failed plain load shows the error page whose "重新加载" loads again. The treasure screens load
// again when the application comes back to the foreground.
//
// The table: section 0 is the state row, the participation row (with the member's box while the
// draw runs), the points row (running) or the winner row (revealed), the honour roll's place, the
// prize details (which open the prize page), the calculation details (running: the rules screen)
// and the heading of all participation records; section 1 the participation history (its rows
// come with the history).
//
// Joining: the count field between minus and plus, checked against the participations still open
// (a draw made when full), the balance and 1 as the least; the join shows the points it spends on
// the confirmation card, then posts "stob/addGameStob" (a happy draw "scoreGame/addScoreGame")
// under "参与中...". An accepted join reloads the draw quietly and says "成功参与抽奖" (with the
// delivery information to complete when the service says so); a refusal shows the service's
// message ("1030": the draw reloads). A shortage of points offers the top-up or the invitations.
// Editing the count arms the join: the keyboard's closing then joins (a tap on a row only checks).
// Nobody logged in: a join raises the login sheet and sends nothing; after the login the draw
// and the balance load again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "lottery/LotteryHistoryView.h"
#include "lottery/LotteryHonorRollTableViewCell.h"
#include "lottery/LotteryHonorRollView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class CustomAlertView;
class LotteryDetailsModel;
class LotteryDrawModel;
class LotteryHistoryModel;
class PagedList;
struct ServiceReply;
class ShareDataModel;

class LotteryDetailScreen : public BaseViewController,
                            public pf::TableViewDataSource,
                            public pf::TableViewDelegate,
                            public pf::TextFieldDelegate,
                            public LotteryHonorRollViewDelegate,
                            public LotteryHonorRollTableViewCellDelegate,
                            public LotteryHistoryViewDelegate {
public:
    enum class Kind { Count, TimeAndCount, Happy };

    static constexpr const char* kTitle = "奖品详情";
    static constexpr const char* kJoinTitle = "立即参与";
    static constexpr const char* kSoonTitle = "即将开始";
    static constexpr const char* kGoTitle = "立即前往";
    static constexpr const char* kJoinedTitle = "已参与";
    static constexpr const char* kEndedNote = "更多精彩，去看看吧";
    static constexpr const char* kOnceNote = "每用户仅限参与1次";
    static constexpr const char* kJoining = "参与中...";
    static constexpr const char* kJoined = "成功参与抽奖";
    static constexpr const char* kJoinedCompleteAddress = "成功参与抽奖，请完善收货信息";
    static constexpr const char* kTooMany = "参与人次超过最大剩余人次";
    static constexpr const char* kAtLeastOne = "单次参与人次必须大于0";
    // A draw whose participation costs no points is not joined: the join tap says so.
    static constexpr const char* kCannotJoin = "暂不能参与";
    static constexpr const char* kShortOfPoints = "您的账户积分不足，无法完成本次抽奖";
    static constexpr const char* kInvite = "邀请好友";
    static constexpr const char* kTopUp = "立即充值";
    static constexpr const char* kCheckNetwork = "请检查您的网络设置";
    static constexpr const char* kDrawFullCode = "1030";
    static constexpr const char* kCountFieldId = "lotteryCountField";
    static constexpr const char* kMinusImage = "minus";
    static constexpr const char* kMinusTypingImage = "jian";
    static constexpr const char* kPlusImage = "jia";
    static constexpr const char* kShareImage = "shareicon";
    static constexpr const char* kWinnerPlaceholder = "set_news";
    static constexpr const char* kDefaultPicture = "default_img_banner";

    ~LotteryDetailScreen() override;

    void setGameId(const std::string& id) { gameId_ = id; }
    void setStatus(long status) { status_ = status; }
    long status() const { return status_; }
    // The hall or record row the screen was opened from; kept, not read.
    void setModel(std::shared_ptr<LotteryDrawModel> model) { model_ = std::move(model); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The detail load (with the loading view unless a join asked for a quiet one).
    void httpRequest();
    // The application came back to the foreground (treasure screens).
    void refreshData();
    // The member's lucky numbers of this draw; the lottery hall of this game.
    void dealBackBtn();
    void jionClick();

    // The join bar: plus, minus, join.
    void addScore();
    void miuScore();
    void partInDraw();

    // Table.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;
    // The count field.
    void didBeginEditing(pf::TextField& field) override;
    // The honour roll and the participation history: a member's records, the roll's rules.
    void pushToViewControllerFromLotteryHonorRollView(const std::shared_ptr<LotteryHistoryModel>& member) override;
    void pushToLotterTopListViewController() override;
    void pushToViewControllerFromLotteryHistoryView(const std::shared_ptr<LotteryHistoryModel>& entry) override;

protected:
    explicit LotteryDetailScreen(Kind kind);

    Kind kind() const { return kind_; }
    bool isTreasure() const { return kind_ != Kind::Happy; }
    const std::shared_ptr<LotteryDetailsModel>& currentmodel() const { return currentmodel_; }
    double width() const { return width_; }
    const std::shared_ptr<pf::TableView>& detailTableView() const { return detailTableView_; }

    // What the time-and-count screen does differently.
    // A detail reply was taken (the record and the new status are in place).
    virtual void detailTaken(long previousStatus);
    // Row 1 and its height.
    virtual std::shared_ptr<pf::TableViewCell> participationRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    virtual double participationRowHeight();
    // The join tap's own check (the time-and-count draw: not full and not run out of time).
    virtual bool checkJoinState() { return true; }
    // The seconds counted since the last reply start again.
    virtual void restartCount() {}
    virtual void screenWillAppear() {}
    virtual void screenWillDisappear() {}
    // A top-up opened from this screen was paid.
    virtual void backFromTopUp() {}
    // The balance reply's last step (the count-based screen after a top-up).
    virtual void balanceTaken() {}

    // The member holds lucky numbers in this draw, and how many.
    bool holdsNumbers() const;
    size_t numberCount() const;
    // The box under row 1's bar: replaces the one shown (nullptr: none).
    void showMemberBox(const std::shared_ptr<pf::View>& cellContent, const std::shared_ptr<pf::View>& box);
    // The numbers box's action.
    std::function<void()> numbersAction();

    // The count field: its integer value (Amounts::leadingInteger: " 12" and "12abc" are 12), and
    // writing it (as the screen does: the minus picture "minus"), from a number or as the integer
    // value of a text written out (Amounts::integerText: every digit, however many).
    int64_t count() const;
    void setCount(int64_t count);
    void setCountText(const std::string& integer);
    // The balance and the points of one participation by their integer values: the balance an
    // amount (Amounts::integerValue: "200.555" is 200, "-10" and one past the ceiling 0), the points
    // of one a cost (LotteryDetailTexts::pointsOfOne: "10.555" costs 10, one past the ceiling more
    // than any balance); a participation that costs 0 is not joined, and the join tap says so.
    int64_t balance() const;
    int64_t once() const;
    // What the count costs (LotteryDetailTexts::joinCost).
    int64_t cost() const;

    // The quiet reload of the countdown (no loading view, nothing shown on failure).
    void httpRequestRefresh();
    // The honour roll ("stob/searchGameStobDetailsChampion", treasure draws), the history's first
    // page and its load-more footer, the day groups, the winner's records, the rules screen with
    // the formula, the share.
    void resquestSortData();
    void resquestInitData();
    void resquestMoreData();
    void initDateArrayVariable();
    void vipIMageClick();
    void showGameResultCalculateFormula();
    void rightButtonClick();

private:
    void buildTable();
    void buildBottomBar();
    void styleBottomBar();
    void setUpCells();
    void applyBarState();
    void applyEndedMode();
    void applyJoiningMode();
    void observe();
    void stopObserving();

    void loadDetail(bool quiet);
    void takeDetail(const ServiceReply& reply, bool plainLoad);
    void setUpTableHeaderWithImages(const std::vector<std::string>& images);
    void reloadTable();

    // Rows of section 0.
    std::shared_ptr<pf::TableViewCell> stateRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> countRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> pointsRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> resultRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> captionRow(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> plainRow(pf::TableView& tableView, const std::string& identifier, bool hidden);
    double stateRowHeight() const;
    double countRowHeight() const;
    double secondRowHeight() const;
    double returnWinCellHeight() const;

    // The honour roll's row, the history's row, the share content taken.
    std::shared_ptr<pf::TableViewCell> honourRollRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> historyRow(pf::TableView& tableView);
    void sortDataReplied(const ServiceReply& reply);
    bool takeHistoryPage(long page, const ServiceReply& reply);
    void historyRefused(const ServiceReply& reply);
    void shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture);

    // Joining.
    std::string countType() const;
    // (total − gathered) ÷ once, the draw's points total and gathered by their integer values;
    // nothing open when either passes the ceiling (LotteryDetailTexts::openByPoints).
    int64_t remainingByPoints() const;
    int64_t balanceInParticipations() const;
    void checkTextFieldValues();
    void useScore();
    void useScoreToGame(const std::string& points);
    void joinReplied(const ServiceReply& reply);
    void lowerToRemaining();
    void shortage(int64_t missing);
    void showLotteryAlertViewWithNowNeedScore(int64_t missing);
    void tipAlert();
    void getTotalScore();
    void balanceReplied(const ServiceReply& reply);
    void getVerification();
    void keyboardWillShow(const pf::Value& userInfo);
    void keyboardWillHide(const pf::Value& userInfo);
    void moveInputBarWithKeyboardHeight(double height, double duration);
    void askLogin();
    void oneButtonAlert(const std::string& message);

    Kind kind_;
    std::string gameId_;
    long status_ = 0;
    std::shared_ptr<LotteryDrawModel> model_;

    std::shared_ptr<LotteryDetailsModel> currentmodel_;
    std::string tokenCodeStr_;
    std::string onceIntegral_;
    std::string totalScore_;
    std::string isAlreadyjoined_;
    bool isOrNo_ = false;
    bool isJoin_ = false;
    bool isOutCurrent_ = false;
    bool isUseScore_ = false;
    bool isChangeFrame_ = false;
    bool isEffectiveAddress_ = false;
    bool observing_ = false;
    long recordCount_ = 0;
    // The base heights of rows 1 and 2, from the state the screen was opened with.
    double baseRow1_ = 0;
    double baseRow2_ = 0;
    std::vector<std::shared_ptr<LotteryHistoryModel>> lotteryHistoryArr_;
    LotteryHistoryView::Groups dateArray_;
    std::shared_ptr<PagedList> historyList_;
    bool historyAsked_ = false;
    bool historyFooterShown_ = false;
    std::shared_ptr<CustomAlertView> sharePanel_;
    std::vector<std::shared_ptr<LotteryDrawModel>> lotteryList_;
    std::vector<std::shared_ptr<LotteryDrawModel>> sortlotteryList_;
    std::vector<std::string> imageArr_;

    double width_ = 320;
    double barHeight_ = 45;
    std::shared_ptr<pf::TableView> detailTableView_;
    std::shared_ptr<pf::View> butomView_;
    std::shared_ptr<pf::Label> leftBottomLabel_;
    std::shared_ptr<pf::Button> minsBtn_;
    std::shared_ptr<pf::TextField> bottomTextFiled_;
    std::shared_ptr<pf::Button> addbtn_;
    std::shared_ptr<pf::Button> jionActivity_;
    std::shared_ptr<pf::Button> shareButton_;
    std::weak_ptr<pf::View> bgviews_;
    std::shared_ptr<pf::Label> partPerLabel_;
};
