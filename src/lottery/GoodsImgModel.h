#pragma once
// GoodsImgModel: one picture of a prize product, an element of the product's `imgList`.
#include "core/ZqvBaseModel.h"

class GoodsImgModel : public ZqvBaseModel {
    QV_FIELDS(GoodsImgModel,
              (Text, attachmentId),  // the picture
              (Text, describe))      // its caption
};
