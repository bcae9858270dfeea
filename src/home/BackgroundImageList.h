#pragma once
// BackgroundImageList: the service's home background pictures ("backgroundImg/searchBackgroundImgs"
// data): each picture's address (`imgUrl`) and its thumbnail's (`thumbUrl`).
#include "core/ZqvBaseModel.h"

class BackgroundImageModel : public ZqvBaseModel {
    QV_FIELDS(BackgroundImageModel,
              (Text, imgUrl),
              (Text, thumbUrl))
};

class BackgroundImageList : public ZqvBaseModel {
    QV_FIELDS(BackgroundImageList,
              (RecordList<BackgroundImageModel>, systemBgImgList))
};
