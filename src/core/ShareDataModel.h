#pragma once
// ShareDataModel: the content of the share panel, as the share-content replies send it.
#include "core/ZqvBaseModel.h"

class ShareDataModel : public ZqvBaseModel {
    QV_FIELDS(ShareDataModel,
              (Text, shareTitle),
              (Text, shareContent),
              (Text, shareLink),   // web address of the shared page
              (Text, shareIcon),   // address of the share picture
              (Text, sharePic))
};
