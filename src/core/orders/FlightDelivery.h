#pragma once
// FlightDelivery: a postal delivery of a flight order's travel documents (elements of the
// order's `flightDelivery`). `price`, the delivery charge, is a number.
#include "core/ZqvBaseModel.h"

class FlightDelivery : public ZqvBaseModel {
    QV_FIELDS(FlightDelivery,
              (Text, id),
              (Text, orderNum),
              (Text, deliveryType),
              (Text, deliveryAddress),
              (Text, mobilePhone),
              (Text, receiver),
              (Text, zipCode),
              (Text, deliveryObjects),
              (Real, price),
              (Text, createUser),
              (Text, createDate),
              (Text, updateUser),
              (Text, updateDate),
              (Text, remark))
};
