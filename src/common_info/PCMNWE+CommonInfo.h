#pragma once
// PCMNWE: the requests of the frequent travellers and booking contacts, and two helpers of the
// forms' tables. Each request posts to the main service base + path; a reply is accepted on
// "1000".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PCMNWE.h"
#include "core/booking/PCMNWE+Booking.h"
#include "platform/lists/IndexPath.h"

namespace pf {
class TableView;
class TableViewCell;
class View;
}  // namespace pf
class ContactModel;
class PCMInvoiceAddressModel;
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

// ---- Delivery addresses ----
// "deliveryAddress/list" with no fields of its own (the envelope names the member); the member
// id is not sent. The reply's `data` is the list of addresses, mapped off the main thread: the
// handler reads them, in order, as reply.mappedAs<Addresses>() (nullptr unless accepted).
using Addresses = std::vector<std::shared_ptr<PCMInvoiceAddressModel>>;
Request searchAddressMemberid(const std::string& memberId, Handler handler);
// "deliveryAddress/save" with, in this order, `deliveryAddress.memberId` (always the saved
// member's id, whatever `memberId` and the record's own `memberId` say), `.id` ("" adds an
// address), `.invoiceType`, `.invoiceTitle`, `.contractMobile`, `.contractUser`, `.area`,
// `.detailedAddress`, `.postcode` and `.is_default`, each always sent ("" when empty). The
// record's `deliveryType`, `deliveryValue` and `type` are not sent.
Request saveOrUpdateAddressMemberid(const std::string& memberId, const PCMInvoiceAddressModel& address,
                                    Handler handler);
// "deliveryAddress/delete" with the single field `deliveryAddress.id`; the member is not sent.
Request deleteAddressMemberid(const std::string& memberId, const std::string& addressId, Handler handler);

// ---- Forms in tables ----
// The cell of `tableView` that holds `field`: the first table cell up the field's superviews;
// nullptr when there is none or it is not a cell of that table.
std::shared_ptr<pf::TableViewCell> cellByTableView(pf::TableView& tableView, const pf::View& field);
// The index path of that cell; nullopt when there is none.
std::optional<pf::IndexPath> indexPathByTableView(pf::TableView& tableView, const pf::View& field);

}  // namespace PCMNWE
