#include "lottery/LotteryDrawWriteViewController.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/PCMNWE+LotteryPeople.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"
#include "widgets/PagedList.h"

namespace {

constexpr const char* kHeadingIdentifier = "LotteryWinNumberCell";
constexpr double kGridRow = 40;

}  // namespace

MyRecordLotteryNoCell::MyRecordLotteryNoCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {}

int MyRecordLotteryNoCell::columns() {
    const bool small = pf::Screen::main().currentModeSize() == pf::Size{640, 1136} ||
                       pf::Screen::main().bounds().width() == 320;
    return small ? 4 : 5;
}

void MyRecordLotteryNoCell::setNumberArr(const std::vector<std::string>& numbers) {
    for (const auto& item : items_) item->removeFromSuperview();
    items_.clear();
    for (const auto& number : numbers) {
        auto item = std::make_shared<pf::Label>();
        item->setText(number);
        item->setTextAlignment(pf::TextAlignment::Center);
        item->setFont(LotteryDetailTexts::font(12));
        item->setTextColor(pf::Color::rgb255(77, 77, 77));
        contentView()->addSubview(item);
        items_.push_back(std::move(item));
    }
    setNeedsLayout();
}

void MyRecordLotteryNoCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const int cols = columns();
    const double cell = (contentView()->bounds().width() - 20) / cols;
    for (size_t i = 0; i < items_.size(); ++i) {
        const double x = 10 + double(i % size_t(cols)) * cell;
        const double y = 10 + double(i / size_t(cols)) * kGridRow;
        items_[i]->setFrame({x, y, cell, 30});
    }
}

double LotteryDrawWriteViewController::gridHeight(size_t count) {
    if (count < 5) return 50;
    const int cols = MyRecordLotteryNoCell::columns();
    // Four a row keeps a spare row; five a row takes as many rows as the numbers fill.
    const size_t rows = cols == 4 ? count / 4 + 1 : (count + 4) / 5;
    return double(rows) * kGridRow + 20;
}

void LotteryDrawWriteViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    LetteryNoArr_.clear();
    const auto screen = pf::Screen::main().bounds().size;
    writeTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    writeTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    writeTableView_->accessibilityIdentifier = "writeTableView";
    auto self = sharedSelf(this);
    writeTableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    writeTableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(writeTableView_);
    resquestMoreData();
    resquestInitData();
}

void LotteryDrawWriteViewController::resquestMoreData() {
    std::weak_ptr<LotteryDrawWriteViewController> weak = sharedSelf(this);
    const bool happy = thegametype_ == 1;
    const PCMNWE::LotteryNumbersPage query{.memberId = GlobalUtils::getMemberId(), .drawId = productId_};
    pages_ = PagedList::attach(
        writeTableView_, view(),
        {.fetch = [happy, query](long page, ZqvNetAPIClient::Handler done) {
             PCMNWE::LotteryNumbersPage asked = query;
             asked.page = page;
             return happy ? PCMNWE::searchScoreGameLotteryNo(asked, std::move(done))
                          : PCMNWE::searchGameLotteryNo(asked, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] {
             auto s = weak.lock();
             return s ? s->LetteryNoArr_.size() : size_t(0);
         },
         .reload = [weak] {
             if (auto s = weak.lock()) s->writeTableView_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->refused(reply);
         },
         .pullToRefresh = false,
         .showsFooter = [weak] {
             auto s = weak.lock();
             return s && s->footerShown_;
         },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling});
}

void LotteryDrawWriteViewController::resquestInitData() { pages_->requestPage(0); }

bool LotteryDrawWriteViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) LetteryNoArr_.clear();
    const pf::Value& root = reply.data["root"];
    if (root.isArray()) {
        for (size_t i = 0; i < root.size(); ++i) {
            if (root[i].isString() || root[i].isNumber()) LetteryNoArr_.push_back(root[i].toString());
        }
    }
    // The footer comes with a first page of more than 90 numbers and then stays.
    if (page == 0) footerShown_ = LetteryNoArr_.size() > 90;
    // A later page may always follow: an empty one changes nothing.
    return true;
}

void LotteryDrawWriteViewController::refused(const ServiceReply& reply) {
    writeTableView_->reloadData();
    if (!reply.failed() || pages_->requestedPage() != 0 || LetteryNoArr_.empty()) return;
    LetteryNoArr_.clear();
    writeTableView_->reloadData();
}

std::shared_ptr<pf::TableViewCell> LotteryDrawWriteViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                         const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = tableView.dequeueReusableCell(kHeadingIdentifier);
        if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kHeadingIdentifier);
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->textLabel()->setText(kHeading);
        cell->textLabel()->setFont(LotteryDetailTexts::font(14));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<MyRecordLotteryNoCell>(tableView.dequeueReusableCell(MyRecordLotteryNoCell::kIdentifier));
    if (!cell) cell = std::make_shared<MyRecordLotteryNoCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->accessibilityIdentifier = "lotteryNumbersGrid";
    cell->setNumberArr(LetteryNoArr_);
    return cell;
}

double LotteryDrawWriteViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.row == 0 ? 44 : gridHeight(LetteryNoArr_.size());
}
