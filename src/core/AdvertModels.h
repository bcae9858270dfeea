#pragma once
// AdvertModels: one banner of a banner list ("common/ad" data `ads`), shared by every banner
// carousel and by the banner router (base/BannerPushManager). Every field is text.
//
// clickTo "APP" opens the in-app screen of `bannerType`; any other value opens the banner's web
// page `productUrl` titled `bannerName`, whose share fields are kept by the page. The flight and
// hotel fields are read by the router: for a flight list ("111") `remark` holds the departure and
// arrival city codes joined by ",", `departure` / `arrival` the city names and `startDate` the
// departure ("yyyy-MM-dd HH:mm:ss"); for a hotel list ("121") `remark` is the city code and
// `cityName` the city; for a hotel detail ("122") `remark` is the hotel code and a `title` asks
// for the detail (without one the hotel search home opens). The lottery targets take
// `productCode` as the draw's id; `imageUrl` is the carousel picture.
#include "core/ZqvBaseModel.h"

class AdvertModels : public ZqvBaseModel {
    QV_FIELDS(AdvertModels,
              (Text, id),
              (Text, bannerCode),
              (Text, bannerType),
              (Text, bannerName),
              (Text, productCode),
              (Text, productUrl),
              (Text, status),
              (Text, imageUrl),
              (Text, languageFlag),
              (Text, clickTo),
              (Text, shareUrl),
              (Text, shareTitle),
              (Text, shareDesc),
              (Text, shareContentDesc),
              (Text, shareImg),
              (Text, title),
              (Text, remark),
              (Text, departure),
              (Text, arrival),
              (Text, tripType),
              (Text, productStatus),
              (Text, startDate),
              (Text, endDate),
              (Text, cityName))
};

// The banner list of a "common/ad" reply (`data`): the banners as the service sent them, which the
// pages keep in their cache and read as AdvertModels.
class AdvertList : public ZqvBaseModel {
    QV_FIELDS(AdvertList,
              (Raw, ads))
};
