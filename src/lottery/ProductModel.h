#pragma once
// ProductModel: the prize of a draw, the `product` object of a draw detail and of a hall or
// record row. The prize page opens with `id`; the hall and the record lists show `goodsPhoto`.
#include "core/ZqvBaseModel.h"
#include "lottery/GoodsImgModel.h"

class ProductModel : public ZqvBaseModel {
    QV_FIELDS(ProductModel,
              (Text, id),
              (Text, goodsCode),
              (Text, goodsName),
              (Text, goodsIntro),
              (Text, goodsPhoto),  // address of the prize picture
              (RecordList<GoodsImgModel>, imgList))
};
