#pragma once
// ZQPartenerListModel: a travel-companion post as the companion lists and the search return it.
// The travel-companion subsystem completes it; what the search reads is declared here.
#include "core/ZqvBaseModel.h"

class ZQPartenerListModel : public ZqvBaseModel {
    QV_FIELDS(ZQPartenerListModel,
              (Text, memberId),       // the author
              (Int, mateId),          // the post's id
              (Text, fromCity),
              (Text, startTime),      // "yyyy-MM-dd HH:mm"
              (Text, tripExplain),
              (Raw, pictures))        // the post's photos
public:
    bool hasPictures() const { return pictures.isArray() && !pictures.arr().empty(); }
};
