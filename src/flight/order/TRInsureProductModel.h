#pragma once
// TRInsureProductModel: a list of insurance products as a reply delivers it (`code` the reply's
// result code). No request of the flight order form fills one, so the form's stays empty.
#include "core/ZqvBaseModel.h"
#include "flight/order/ProductsModel.h"

class TRInsureProductModel : public ZqvBaseModel {
    QV_FIELDS(TRInsureProductModel,
              (Text, code),
              (RecordList<ProductsModel>, data))
};
