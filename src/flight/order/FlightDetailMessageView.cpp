#include "flight/order/FlightDetailMessageView.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/order/FlightDetailTableView.h"
#include "flight/order/FlightMoneyTitleViewCell.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

std::shared_ptr<FlightDetailMessageView> FlightDetailMessageView::flightDetailMessageViewWithFrame(
    const pf::Rect& frame) {
    auto view = std::make_shared<FlightDetailMessageView>(frame);
    view->setUp();
    return view;
}

FlightDetailMessageView::FlightDetailMessageView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    layer().cornerRadius = 5;
    clipsToBounds = true;
}

void FlightDetailMessageView::setUp() {
    const pf::Rect b = bounds();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, b.width(), b.height() - 10});
    tableView_->scrollEnabled = false;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    addSubview(tableView_);
}

double FlightDetailMessageView::titleRowHeight() {
    auto image = pf::Image::named(kTitleImage);
    return (image ? image->size().height : 0) + 20;
}

pf::AttributedString FlightDetailMessageView::pointsText(const std::string& points) {
    const std::string cash = std::to_string(Amounts::integerValue(points) / 500);
    const std::string head = "应付积分:" + points;
    pf::AttributedString text(head + "(抵现金" + cash + "元)");
    text.addFont(pf::Font::system(17), {0, text.length()});
    if (text.length() > 5) text.addForegroundColor(pf::Color::rgb255(66, 193, 234), {5, text.length() - 5});
    const size_t tail = pf::utf16Length(head);
    text.addFont(pf::Font::system(13 + DisplayHelpers::screenFontStep()), {tail, text.length() - tail});
    return text;
}

std::shared_ptr<pf::TableViewCell> FlightDetailMessageView::cellForRowAtIndexPath(pf::TableView& table,
                                                                                  const pf::IndexPath& path) {
    if (path.section == 0) {
        auto cell = std::make_shared<FlightMoneyTitleViewCell>();
        cell->roundTrip = roundTrip;
        auto search = TRFlightSingleton::shareInstance();
        cell->departPlace = search->departCity;
        cell->returnPlace = search->arriveCity;
        cell->departDate = oneSegmentModel ? oneSegmentModel->departureTime : "";
        cell->returnDate = roundSegmentModel ? roundSegmentModel->departureTime : "";
        cell->setOrderDate(pf::Clock::now());
        return cell;
    }
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default,
                                                    path.section == 1 ? "payJIFEnCell" : "payButtonCell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    if (path.section == 1) {
        cell->textLabel()->setAttributedText(pointsText(useScroce));
        return cell;
    }
    const double w = bounds().width();
    auto pay = pf::Button::create();
    pay->setFrame({15, 10, w - 30, 44});
    pay->backgroundColor = pf::Color::rgb255(253, 55, 96);
    pay->setTitle(kPayTitle, pf::ControlState::Normal);
    pay->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    pay->titleLabel()->setFont(pf::Font::system(18));
    pay->addTarget(sharedSelf(this), &FlightDetailMessageView::gotoJiFenPay, pf::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(pay);
    return cell;
}

void FlightDetailMessageView::gotoJiFenPay(pf::Button& button) {
    button.setEnabled(false);
    auto keep = sharedSelf(this);
    if (payBtnClickBlock) payBtnClickBlock();
}

double FlightDetailMessageView::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& path) {
    if (path.section == 0) return titleRowHeight();
    return DisplayHelpers::widthScale(path.section == 1 ? 25 : 50);
}

double FlightDetailMessageView::heightForHeaderInSection(pf::TableView&, long section) {
    return section == 1 ? 200 : 0.01;
}

std::shared_ptr<pf::View> FlightDetailMessageView::viewForHeaderInSection(pf::TableView&, long section) {
    if (section != 1) return nullptr;
    if (!moneyHeadeView_) {
        moneyHeadeView_ = std::make_shared<FlightDetailTableView>(pf::Rect{0, 0, bounds().width() - 5, 200});
        moneyHeadeView_->titleArrayHeader = titleArrayHeader;
        moneyHeadeView_->contentArrayHeader = contentArrayHeader;
        moneyHeadeView_->adultArrayM = adultArray;
        moneyHeadeView_->childArrayM = childrenArray;
        moneyHeadeView_->roundTrip = roundTrip;
        moneyHeadeView_->contactPhone = connectPhoneNumber;
        moneyHeadeView_->createTableView();
    }
    return moneyHeadeView_;
}
