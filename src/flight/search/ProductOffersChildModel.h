#pragma once
// ProductOffersChildModel: the fare of one child on one leg, in yuan: ticket price, market fare,
// fuel surcharge and airport tax.
#include "core/ZqvBaseModel.h"

class ProductOffersChildModel : public ZqvBaseModel {
    QV_FIELDS(ProductOffersChildModel,
              (Real, farePrice),
              (Real, marketFare),
              (Real, fuelSurcharge),
              (Real, airportTax))
};
