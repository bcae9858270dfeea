#include "flight/order/FlightContactRow.h"

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "core/GlobalUtils+Member.h"
#include "core/booking/ContactModel.h"
#include "flight/order/FlightOrderStyle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "widgets/TRFlightPassengerCell.h"

std::shared_ptr<FlightContactRow> FlightContactRow::create(std::weak_ptr<BaseViewController> screen,
                                                           std::weak_ptr<FlightContactRowDelegate> delegate) {
    auto row = std::make_shared<FlightContactRow>(std::move(screen), std::move(delegate));
    pf::NotificationCenter::defaultCenter().addObserver(row, Contracts::kContactDeletedNotification,
                                                        &FlightContactRow::contactDeleted);
    return row;
}

FlightContactRow::FlightContactRow(std::weak_ptr<BaseViewController> screen,
                                   std::weak_ptr<FlightContactRowDelegate> delegate)
    : screen_(std::move(screen)), delegate_(std::move(delegate)) {}

FlightContactRow::~FlightContactRow() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

std::shared_ptr<pf::TableViewCell> FlightContactRow::cell(pf::TableView& table) {
    auto cell = TRFlightPassengerCell::flightPassengerTable(table, TRFlightPassengerCell::kContactIdentifier, 0);
    cell->nameLabel()->setText(contact_ ? contact_->msurname : "");
    cell->phoneOrIdLabel()->setText(contact_ ? contact_->mmobile : "");
    if (auto line = cell->contentView()->viewWithTag(FlightOrderStyle::kBackgroundTag + 1)) line->removeFromSuperview();
    return cell;
}

void FlightContactRow::choose() {
    auto screen = screen_.lock();
    if (!screen) return;
    std::weak_ptr<FlightContactRow> weak = shared_from_this();
    auto chosen = [weak](const std::shared_ptr<ContactModel>& contact) {
        if (auto self = weak.lock()) self->chosen(contact);
    };
    if (GlobalUtils::isUserLogin()) {
        Router::perform(Contracts::kPickContact, Contracts::PickContact{contact_}, screen, chosen);
        return;
    }
    Router::perform(Contracts::kEditContact, Contracts::EditContact{}, screen,
                    [chosen](const Contracts::ContactOutcome& outcome) {
                        if (outcome.kind == Contracts::ContactOutcome::Kind::Saved) chosen(outcome.contact);
                    });
}

void FlightContactRow::chosen(const std::shared_ptr<ContactModel>& contact) {
    contact_ = contact;
    if (auto d = delegate_.lock()) d->contactChanged();
}

void FlightContactRow::contactDeleted(const pf::Notification& note) {
    auto id = std::static_pointer_cast<std::string>(note.object);
    if (id && contact_ && *id == contact_->id) contact_ = nullptr;
    if (auto d = delegate_.lock()) d->contactChanged();
}
