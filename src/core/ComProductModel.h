#pragma once
// ComProductModel: one recommended product ("recommend/recommendList"), shown by the channel
// pages and turned into a screen by the recommendation router (base/RecommendPushManager).
// Every field is text; the two prices are kept as sent (AmountText: a number by its decimal text,
// a flag no "1") and shown as written.
//
// clickTo "HTML" opens the product's web page `productUrl` titled `sharedTitle`. Otherwise a
// `productGenre` is an in-app target of the banner numbers; without one `productType` decides:
// "1" a flight list (`title` the city names joined by "-", `remark` the city codes joined by
// ",", `startDate` "yyyy-MM-dd HH:mm:ss"), "2" a hotel detail (`linkedProduct` the hotel code,
// `city`, `title`, `startDate` / `endDate` "yyyy-MM-dd"), "3" nothing, "50_" a treasure draw
// (`linkedProduct` the draw's id). The prices are yuan; the discount shown is
// sellingPrice / marketPrice × 10.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class ComProductModel : public ZqvBaseModel {
    QV_FIELDS(ComProductModel,
              (Text, id),
              (Text, productType),
              (AmountText, sellingPrice),
              (AmountText, marketPrice),
              (Text, status),
              (Text, pic),
              (Text, discount),
              (Text, tag),
              (Text, sharedPic),
              (Text, sharedTitle),
              (Text, sharedRemark),
              (Text, linkedProduct),
              (Text, city),
              (Text, tripType),
              (Text, departure),
              (Text, arrival),
              (Text, title),
              (Text, remark),
              (Text, longitude),
              (Text, latitude),
              (Text, recommendType),
              (Text, fortype),
              (Text, issale),
              (Text, score),
              (Text, productStatus),
              (Text, productGenre),
              (Text, startDate),
              (Text, endDate),
              (Text, clickTo),
              (Text, productUrl))
};
