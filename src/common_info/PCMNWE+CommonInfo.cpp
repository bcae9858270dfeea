#include "common_info/PCMNWE+CommonInfo.h"

#include "core/booking/ContactModel.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "core/booking/TravellerModel.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace {

PCMNWE::Request postCommonInfo(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

void addPendingTask(pf::Value& form) {
    if (auto task = NotificationManager::shareManager()->pendingTask()) form.set("isTask", *task);
}

}  // namespace

PCMNWE::Request PCMNWE::searchTravelerWithMemberid(const std::string& memberId, const std::string& /*source*/,
                                                   Handler handler) {
    return postCommonInfo("traveler/getAllTravelers", pf::Value::makeDict({{"memberId", memberId}}),
                          std::move(handler));
}

PCMNWE::Request PCMNWE::saveOrUpdateTraveler(const TravellerModel& traveller, Handler handler) {
    pf::Value form = traveller.formFields();
    form.set("memberId", GlobalUtils::getMemberId());
    addPendingTask(form);
    return postCommonInfo("traveler/saveOrUpdate", form, std::move(handler));
}

PCMNWE::Request PCMNWE::deleteTraveler(const std::string& travellerId, Handler handler) {
    return postCommonInfo("traveler/deleteTraveler", pf::Value::makeDict({{"id", travellerId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::saveOrUpdateContact(const ContactModel& contact, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"contact.id", contact.id},
                                          {"contact.MSurname", contact.msurname},
                                          {"contact.MMobile", contact.mmobile},
                                          {"contact.MEmberID", GlobalUtils::getMemberId()},
                                          {"contact.MEmail", contact.memail}});
    addPendingTask(form);
    return postCommonInfo("commonContact/saveOrUpdate", form, std::move(handler));
}

PCMNWE::Request PCMNWE::deleteContact(const std::string& contactId, Handler handler) {
    return postCommonInfo("commonContact/delete", pf::Value::makeDict({{"contact.id", contactId}}),
                          std::move(handler));
}

PCMNWE::Request PCMNWE::searchAddressMemberid(const std::string& /*memberId*/, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "deliveryAddress/list", pf::Value::makeDict(),
        ZqvNetAPIClient::mapping<Addresses>([](ReplyData& data) { return data.records<PCMInvoiceAddressModel>(); }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::saveOrUpdateAddressMemberid(const std::string& /*memberId*/,
                                                    const PCMInvoiceAddressModel& address, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"deliveryAddress.memberId", GlobalUtils::getMemberId()},
                                          {"deliveryAddress.id", address.id},
                                          {"deliveryAddress.invoiceType", address.invoiceType},
                                          {"deliveryAddress.invoiceTitle", address.invoiceTitle},
                                          {"deliveryAddress.contractMobile", address.contractMobile},
                                          {"deliveryAddress.contractUser", address.contractUser},
                                          {"deliveryAddress.area", address.area},
                                          {"deliveryAddress.detailedAddress", address.detailedAddress},
                                          {"deliveryAddress.postcode", address.postcode},
                                          {"deliveryAddress.is_default", address.is_default}});
    return postCommonInfo("deliveryAddress/save", form, std::move(handler));
}

PCMNWE::Request PCMNWE::deleteAddressMemberid(const std::string& /*memberId*/, const std::string& addressId,
                                              Handler handler) {
    return postCommonInfo("deliveryAddress/delete", pf::Value::makeDict({{"deliveryAddress.id", addressId}}),
                          std::move(handler));
}

std::string PCMNWE::deleteRefusalText(const ServiceReply& reply) {
    const pf::Value& message = reply.body["message"];
    return message.isString() ? message.asString() : std::string();
}

std::shared_ptr<pf::TableViewCell> PCMNWE::cellByTableView(pf::TableView& tableView, const pf::View& field) {
    for (auto view = field.superview(); view; view = view->superview()) {
        if (auto cell = std::dynamic_pointer_cast<pf::TableViewCell>(view)) {
            return tableView.indexPathForCell(cell) ? cell : nullptr;
        }
    }
    return nullptr;
}

std::optional<pf::IndexPath> PCMNWE::indexPathByTableView(pf::TableView& tableView, const pf::View& field) {
    auto cell = cellByTableView(tableView, field);
    return cell ? tableView.indexPathForCell(cell) : std::nullopt;
}
