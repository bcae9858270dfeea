#include "orders/FlightReturnTicketFirstDetailCon.h"

#include "core/AppSettings.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "orders/ConnectPeopleViewCell.h"
#include "orders/FlightReturnPassengerCell.h"
#include "orders/InsurancePage.h"
#include "orders/InsuranceViewCell.h"
#include "orders/OrderViewKit.h"
#include "orders/ReimbursementView.h"
#include "orders/TicketTitleView.h"
#include "orders/TicketView.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "widgets/ViewLoading.h"

namespace {

enum ProgressSection : long { kPicture, kHeader, kSegment, kPassengers, kNote };

pf::Size liuchengSize() {
    auto image = pf::Image::named("liucheng");
    return image ? image->size() : pf::Size{};
}

}  // namespace

std::string FlightReturnTicketFirstDetailCon::progressImage(const std::string& s) {
    if (s == "4" || s == "5") return "liucheng";
    if (s == "13" || s == "15" || s == "22") return "thir";
    return "sec";
}

std::string FlightReturnTicketFirstDetailCon::refundNote() {
    return std::string("根据航空公司不同，自您申请退票之日起3-7个工作日内完成退票。\n"
                       "航空公司退票成功后，机票退款将在1-5个工作日内返还至您的原支付账户。如有任何疑问，请拨打客服电话：") +
           AppSettings::shared().serviceTelephone();
}

void FlightReturnTicketFirstDetailCon::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    auto table = std::make_shared<pf::TableView>(
        pf::Rect{0, 0, OrderViewKit::screenWidth(), OrderViewKit::screenHeight() - 64}, pf::TableViewStyle::Plain);
    table->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    table->setDataSource(self);
    table->setDelegate(self);
    view()->addSubview(table);
    tableView_ = table;
    requestData();
}

void FlightReturnTicketFirstDetailCon::requestData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<FlightReturnTicketFirstDetailCon> weak = sharedSelf(this);
    requests().add(PCMNWE::flightOrderInfoWithOorderNum(orderNum_, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.failed()) {
            self->showError(true);
            return;
        }
        // A reply the service client emptied (a forced logout) carries no code: nothing changes.
        if (reply.code.empty()) return;
        if (!reply.accepted()) {
            self->showError(true);
            return;
        }
        self->bigModel_ = reply.record<PCMFlightOrderModel>();
        if (!self->bigModel_) self->bigModel_ = std::make_shared<PCMFlightOrderModel>();
        ViewLoading::configBlankPage(self->view(), 0, true, false, nullptr);
        if (auto table = self->tableView_.lock()) table->reloadData();
        if (self->bigModel_->orderStatus == "4" && !self->bigModel_->is51Book()) self->noticeFlightPeople();
    }));
}

void FlightReturnTicketFirstDetailCon::showError(bool hasError) {
    std::weak_ptr<FlightReturnTicketFirstDetailCon> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), 0, false, hasError, [weak] {
        if (auto self = weak.lock()) self->requestData();
    });
}

void FlightReturnTicketFirstDetailCon::noticeFlightPeople() {
    auto alert = pf::AlertView::create("提示", kAirlineNotice + AppSettings::shared().partnerAirlineAddress(), {},
                                       kNoticeButton);
    alert->show();
}

void FlightReturnTicketFirstDetailCon::showInsuranceHtml5() { InsurancePage::push(*this); }

long FlightReturnTicketFirstDetailCon::numberOfSectionsInTableView(pf::TableView&) { return bigModel_ ? 5 : 0; }

long FlightReturnTicketFirstDetailCon::numberOfRowsInSection(pf::TableView&, long section) {
    if (section != kPassengers) return 1;
    const auto& passengers = bigModel_->flightPassengers;
    const bool insured = passengers.empty() || !passengers.front() || passengers.front()->isInsure != "0";
    return long(passengers.size()) + 1 + (insured ? 1 : 0);
}

double FlightReturnTicketFirstDetailCon::noteHeight() const {
    return pf::TextMetrics::current().measure(refundNote(), OrderViewKit::font(12), OrderViewKit::screenWidth() - 20)
        .height;
}

std::shared_ptr<pf::TableViewCell> FlightReturnTicketFirstDetailCon::cellForRowAtIndexPath(
    pf::TableView&, const pf::IndexPath& indexPath) {
    const double width = OrderViewKit::screenWidth();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    switch (indexPath.section) {
    case kPicture: {
        const pf::Size size = liuchengSize();
        auto picture = std::make_shared<pf::ImageView>(pf::Rect{(width - size.width) / 2, 0, size.width, size.height});
        picture->setImage(pf::Image::named(progressImage(bigModel_->orderStatus)));
        picture->accessibilityIdentifier = "refundProgress";
        cell->contentView()->addSubview(picture);
        return cell;
    }
    case kHeader: {
        auto header = TicketTitleView::ticketTitleView();
        header->setFrame({0, 0, width, TicketTitleView::returnTitlViewHeightWithPayBool(true)});
        header->setComeform(1);
        header->setBigModel(bigModel_);
        cell->contentView()->addSubview(header);
        return cell;
    }
    case kSegment: {
        auto block = TicketView::ticketView();
        block->setFrame({0, 0, width, TicketView::returnTickerViewHeight()});
        block->setBigModel(bigModel_);
        cell->contentView()->addSubview(block);
        return cell;
    }
    case kNote: {
        auto note = ReimbursementView::reimbursementView();
        note->setFrame({0, 0, width, noteHeight() + 20});
        note->baoxiaopinzheng->setFont(OrderViewKit::font(12));
        note->baoxiaopinzheng->numberOfLines = 0;
        note->baoxiaopinzheng->setTextColor(OrderViewKit::rgb(163, 163, 163));
        note->baoxiaopinzheng->setText(refundNote());
        note->needOr->setText("");
        note->needOr->hidden = true;
        cell->contentView()->addSubview(note);
        return cell;
    }
    default: break;
    }
    const long n = long(bigModel_->flightPassengers.size());
    if (indexPath.row < n) {
        auto row = FlightReturnPassengerCell::newDetailPassagerCell();
        row->setDataSource(bigModel_->flightPassengers[size_t(indexPath.row)]);
        row->setIndexPath(indexPath.row);
        row->setBigModel(bigModel_);
        return row;
    }
    if (indexPath.row == n) {
        auto contact = std::make_shared<ConnectPeopleViewCell>();
        contact->setDataSource(bigModel_->flightContact);
        return contact;
    }
    auto insurance = InsuranceViewCell::create();
    insurance->setDataSource(bigModel_);
    std::weak_ptr<FlightReturnTicketFirstDetailCon> weak = sharedSelf(this);
    insurance->setXianShiBaoXian([weak](const std::shared_ptr<InsuranceMessage>&) {
        if (auto self = weak.lock()) self->showInsuranceHtml5();
    });
    return insurance;
}

double FlightReturnTicketFirstDetailCon::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.section) {
    case kPicture: return liuchengSize().height;
    case kHeader: return TicketTitleView::returnTitlViewHeightWithPayBool(true);
    case kSegment: return TicketView::returnTickerViewHeight();
    case kNote: return noteHeight() + 30;
    default: break;
    }
    return indexPath.row < long(bigModel_->flightPassengers.size()) ? FlightReturnPassengerCell::returnCellWithHeight()
                                                                    : 44;
}

double FlightReturnTicketFirstDetailCon::heightForHeaderInSection(pf::TableView&, long section) {
    return section == kPassengers ? 10 : 0;
}

std::shared_ptr<pf::View> FlightReturnTicketFirstDetailCon::viewForHeaderInSection(pf::TableView&, long section) {
    if (section != kPassengers) return nullptr;
    auto band = std::make_shared<pf::View>(pf::Rect{0, 0, OrderViewKit::screenWidth(), 10});
    band->backgroundColor = OrderViewKit::rgb(230, 230, 230);
    return band;
}
