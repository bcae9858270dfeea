#include "messages/NotificationTableViewController.h"

#include "core/SharedSelf.h"
#include "messages/IndexDetailModel.h"
#include "messages/MessengerBubbleRow.h"
#include "messages/MessengerReveal.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "core/PCMNWE+MemberHome.h"
#include "messages/PCMNWE+Messages.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/PersonalCenterCell.h"
#include "widgets/ViewLoading.h"

namespace {

using Page = NotificationTableViewController;

const pf::Color kPageBackground = pf::Color::rgb255(243, 243, 243);

double menuRowHeight() { return pf::Screen::main().bounds().width() / 320 * 60; }

}  // namespace

Page::NotificationTableViewController() = default;
Page::~NotificationTableViewController() = default;

std::shared_ptr<pf::TableView> Page::tableView() {
    if (tableView_) return tableView_;
    tableView_ = std::make_shared<pf::TableView>(view()->bounds(), pf::TableViewStyle::Plain);
    return tableView_;
}

void Page::viewDidLayoutSubviews() {
    pf::ViewController::viewDidLayoutSubviews();
    tableView_->setFrame(view()->bounds());
}

void Page::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto table = tableView();
    table->backgroundColor = kPageBackground;
    table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    table->setTableFooterView(std::make_shared<pf::View>(pf::Rect{0, 0, pf::Screen::main().bounds().width(), kFooterHeight}));
    table->registerClass(PersonalCenterCell::kReuseIdentifier, [] { return std::make_shared<PersonalCenterCell>(); });
    auto self = sharedSelf(this);
    table->setDataSource(self);
    table->setDelegate(self);
    view()->addSubview(table);
    reveal_ = std::make_shared<MessengerReveal>(table);
}

void Page::setState(const std::string& state) {
    if (state == state_) return;
    state_ = state;
    if (tableView_) tableView_->setContentOffset({0, 0});
}

void Page::setDataList(const std::optional<Messages>& messages) {
    view();  // the page is made
    // The menu has no empty page: one left by the feed this page showed before goes.
    if (state_ == "1") ViewLoading::configBlankPage(view(), kEmptyPageKind, true, false, {});
    if (messages) changeFromDictionary(*messages);
    getPersonNews();
    tableView_->reloadData();
}

// The rows of the state from the messages.
void Page::changeFromDictionary(const Messages& messages) {
    MessengerFeed::Rows built = MessengerFeed::map(messages, NotificationRowMetrics::ofScreen(), true);
    otherArrayFrame_ = built.system;
    if (state_ == "2") {
        ViewLoading::configBlankPage(view(), kEmptyPageKind, true, false, {});
        reveal_->replace(otherArrayFrame_);
        if (!otherArrayFrame_.empty()) {
            tableView_->scrollToRowAtIndexPath({0, long(otherArrayFrame_.size()) - 1}, pf::TableViewScrollPosition::Top, false);
        }
        return;
    }
    if (state_ != "0") return;
    ViewLoading::configBlankPage(view(), kEmptyPageKind, !built.rows.empty(), false, {});
    reveal_->show(std::move(built.rows), built.splitCount, long(otherArrayFrame_.size()), false);
}

void Page::getPersonNews() {
    std::weak_ptr<Page> weak = sharedSelf(this);
    requests_.add(PCMNWE::getIndexDetail("", [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto counts = reply.accepted() ? reply.record<IndexDetailModel>() : nullptr;
        if (!s || !counts) return;
        const int64_t taken[5] = {counts->qaCount, counts->meteCount, counts->dtCount, counts->chatCount, counts->noticeCount};
        std::copy(std::begin(taken), std::end(taken), s->counts_);
        s->tableView_->reloadData();
    }));
}

long Page::numberOfRowsInSection(pf::TableView&, long) {
    if (state_ == "1") return long(std::size(kMenu));
    return long(reveal_->rows().size());
}

double Page::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (state_ == "1") return menuRowHeight();
    const size_t row = size_t(indexPath.row);
    return row < reveal_->rows().size() ? reveal_->rows()[row]->cellHeight() : 0;
}

std::shared_ptr<pf::TableViewCell> Page::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    if (state_ == "1") {
        auto cell = std::static_pointer_cast<PersonalCenterCell>(
            tableView.dequeueReusableCell(PersonalCenterCell::kReuseIdentifier, indexPath));
        cell->number_label()->hidden = true;
        cell->title_image()->setImage(pf::Image::named(kMenu[row].image));
        cell->name_label()->setText(kMenu[row].title);
        if (counts_[row] != 0) cell->setNumberLabelTextWithNSString(std::to_string(counts_[row]));
        return cell;
    }
    std::weak_ptr<Page> weak = sharedSelf(this);
    return MessengerBubbleRow::cell(tableView, row < reveal_->rows().size() ? reveal_->rows()[row] : nullptr,
                                    indexPath.row, MessengerBubbleRow::kPageInsets, [weak](long action) {
                                        if (auto s = weak.lock()) s->feedTapped(action);
                                    });
}

void Page::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (state_ != "1" || !onSelect) return;
    NotificationNewDataModel model;
    model.state = "1";
    model.index = indexPath.row;
    onSelect(model);
}

void Page::feedTapped(long action) {
    const long row = action - MessengerBubbleRow::kActionBase;
    if (action == 0 || row < 0 || size_t(row) >= reveal_->rows().size()) return;
    if (!onSelect) return;
    const NotificationDataModel& record = *reveal_->rows()[size_t(row)]->dataModel();
    NotificationNewDataModel model;
    model.pushType = record.pushType;
    model.ntfContent = record.ntfContent;
    model.paramVal = record.paramVal;
    model.redirectUrl = record.redirectUrl;
    model.redirectTitle = record.ntfTitle;
    model.state = "0";
    onSelect(model);
}
