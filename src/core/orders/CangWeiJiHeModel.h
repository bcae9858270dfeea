#pragma once
// CangWeiJiHeModel: one cabin of a flight in the shape of the flight search reply (the elements
// of a flight's `cabins`). `productOffers` is kept as the service sends it.
#include "core/ZqvBaseModel.h"

class CangWeiJiHeModel : public ZqvBaseModel {
    QV_FIELDS(CangWeiJiHeModel,
              (Text, cabinCode),
              (Text, inventory),
              (Text, status),
              (Text, cabinCodeDesc),
              (Text, remark),
              (Raw, productOffers))
};
