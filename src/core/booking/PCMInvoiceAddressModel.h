#pragma once
// PCMInvoiceAddressModel: one delivery address of the member as the service keeps it: the
// recipient (`contractUser`, `contractMobile`), the region (`area`: province, city and
// district names written one after the other), the street address, the postcode (six digits
// or ""), and `is_default` ("1" for the default address; any other value is not default).
// `invoiceType`, `invoiceTitle`, `deliveryType`, `deliveryValue` and `type` are the service's
// own values, carried and never shown; `memberId` is read, never sent (a save names the saved
// member). A field the reply lacks reads as "", as does one a form has not filled.
#include "core/ZqvBaseModel.h"

class PCMInvoiceAddressModel : public ZqvBaseModel {
    QV_FIELDS(PCMInvoiceAddressModel,
              (Text, id),
              (Text, invoiceType),
              (Text, invoiceTitle),
              (Text, contractMobile),
              (Text, contractUser),
              (Text, detailedAddress),
              (Text, postcode),
              (Text, memberId),
              (Text, deliveryType),
              (Text, area),
              (Text, deliveryValue),
              (Text, type),
              (Text, is_default))

public:
    bool isDefaultAddress() const { return is_default == "1"; }
};
