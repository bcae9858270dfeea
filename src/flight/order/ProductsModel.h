#pragma once
// ProductsModel: one insurance product of the order form's insurance rows: its name, price in
// yuan (carried as delivered; the order total never includes it) and kind code, and two marks
// the row's buttons toggle: chosen (`isSelected`) and description open (`isUnfold`).
#include "core/ZqvBaseModel.h"

class ProductsModel : public ZqvBaseModel {
    QV_FIELDS(ProductsModel,
              (Text, insureName),
              (Text, insurePrice),
              (Text, insureType),
              (Flag, isSelected, false),
              (Flag, isUnfold, false))
};
