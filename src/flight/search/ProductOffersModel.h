#pragma once
// ProductOffersModel: the fare split of one leg: the adult and the child fare. airlineCode, code,
// name and status are kept for the service; no screen fills or reads them.
#include "core/ZqvBaseModel.h"
#include "flight/search/ProductOfferAdultModel.h"
#include "flight/search/ProductOffersChildModel.h"

class ProductOffersModel : public ZqvBaseModel {
    QV_FIELDS(ProductOffersModel,
              (Text, airlineCode),
              (Text, code),
              (Text, name),
              (Text, status),
              (Record<ProductOfferAdultModel>, adultFare),
              (Record<ProductOffersChildModel>, childFare))
};
