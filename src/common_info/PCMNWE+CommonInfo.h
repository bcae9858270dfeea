#pragma once
// PCMNWE: the requests of the frequent travellers and booking contacts, and two helpers of the
// forms' tables. Each request posts to the main service base + path; a reply is accepted on
// "1000".
#include <memory>
#include <optional>
#include <string>

#include "core/PCMNWE.h"
#include "core/booking/PCMNWE+Booking.h"
#include "platform/lists/IndexPath.h"

namespace pf {
class TableView;
class TableViewCell;
class View;
}  // namespace pf
class ContactModel;
class TravellerModel;

namespace PCMNWE {

// ---- Travellers ----
// "traveler/getAllTravelers" with the single field `memberId`; the source is not sent. The
// reply's `data` is the list of travellers (TravellerModel), in order.
Request searchTravelerWithMemberid(const std::string& memberId, const std::string& source, Handler handler);
// "traveler/saveOrUpdate" with the record's form fields (TravellerModel::formFields), `memberId`
// replaced by the logged-in member's id, and `isTask` while a task is pending. An empty `id`
// adds a traveller.
Request saveOrUpdateTraveler(const TravellerModel& traveller, Handler handler);
// "traveler/deleteTraveler" with `id`. A refusal's text is the reply's top-level `message`.
Request deleteTraveler(const std::string& travellerId, Handler handler);

// ---- Booking contacts ----
// The contacts list, "commonContact/search", is in core/booking/PCMNWE+Booking.h.
// "commonContact/saveOrUpdate" with `contact.id`, `contact.MSurname`, `contact.MMobile`,
// `contact.MEmberID` (the logged-in member's id) and `contact.MEmail`, always all five (""
// for an empty value), and `isTask` while a task is pending. An empty `id` adds a contact.
Request saveOrUpdateContact(const ContactModel& contact, Handler handler);
// "commonContact/delete" with `contact.id`. A refusal's text is the reply's top-level `message`.
Request deleteContact(const std::string& contactId, Handler handler);
// The text of a refused delete of a traveller or a contact: the reply's top-level `message` when it
// is a text; "" otherwise.
std::string deleteRefusalText(const ServiceReply& reply);

// ---- Forms in tables ----
// The cell of `tableView` that holds `field`: the first table cell up the field's superviews;
// nullptr when there is none or it is not a cell of that table.
std::shared_ptr<pf::TableViewCell> cellByTableView(pf::TableView& tableView, const pf::View& field);
// The index path of that cell; nullopt when there is none.
std::optional<pf::IndexPath> indexPathByTableView(pf::TableView& tableView, const pf::View& field);

}  // namespace PCMNWE
