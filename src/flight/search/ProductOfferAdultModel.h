#pragma once
// ProductOfferAdultModel: the fare of one adult on one leg, in yuan: ticket price, market fare,
// fuel surcharge and airport tax. The flight order form fills it from the chosen cabin and flight.
#include "core/ZqvBaseModel.h"

class ProductOfferAdultModel : public ZqvBaseModel {
    QV_FIELDS(ProductOfferAdultModel,
              (Real, farePrice),
              (Real, marketFare),
              (Real, fuelSurcharge),
              (Real, airportTax))
};
