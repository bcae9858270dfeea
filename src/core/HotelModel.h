#pragma once
// HotelModel: one hotel of the hotel search service, as lists, the map and the detail show it;
// the two hotels opened last are kept on the device ("historyHotel.arc", newest first).
//
// A list builds its hotels with fromListElement(): the record read by key, then `descriptionCn`
// from the element's "description", and an empty `hotelImageList` replaced by a non-empty
// `photoList`. Lists keep only the hotels with a positive `lowestPrice` (hasPositivePrice()).
#include <memory>
#include <string>
#include <vector>

#include "core/ZqvBaseModel.h"

class HotelModel : public ZqvBaseModel {
    QV_FIELDS(HotelModel,
              (Text, chainCode),
              (Text, brand),
              (Text, hotelCode),  // identifies the hotel for the detail, rooms and booking
              (Text, typeCode),
              (Text, starCode),   // star text ("五星级", "准四星", …)
              (Text, businessDate),
              (Text, beginDate),
              (Text, name),
              (Text, nameEn),
              (Text, legaLowner),
              (Text, countryCode),
              (Text, regionCode),
              (Text, state),
              (Text, city),
              (Text, zipCode),
              (Text, address),
              (Text, addressEn),
              (Text, descriptionCn),  // sent as "description"
              (Text, descriptionEn),
              (Text, phone),
              (Text, tollFree),
              (Text, fax),
              (Text, email),
              (Text, webPage),
              (Text, localCurrency),
              (Text, currencyFormat),
              (Text, currencySymbol),
              (Text, numberFloors),
              (Text, numberRooms),
              (Text, numberBeds),
              (Text, defaultCheckoutTime),
              (Text, defaultCheckinTime),
              (Text, eastlongitude),  // the hotel's position in decimal degrees
              (Text, northlatitude),
              (Text, payTime),
              (Text, photo),          // address of the list photo
              (Text, cityName),
              (Text, lowestPrice),    // yuan, decimal text
              (OptReal, starCodeNum),
              (Text, cityId),
              (Text, hotelId),        // the hotel's id in the detail service
              (Raw, cityObject),
              (Raw, section),
              (Raw, bizSection),
              (Raw, chain),
              (Raw, starRated),
              (Raw, commentCount),    // "commentTotal", "commentMid", "commentGood", "commentBad"
              (Raw, cpList),
              (Raw, est2List),
              (Raw, hotelImageList),  // photos: "imageUrl", "filePath", "imageName"
              (Text, hotelInfoImageUrlbase),
              (Raw, photoList),
              (Raw, hotelServicesBeans),  // facility entries (HotelServiceModel dictionaries)
              (Raw, roomList),
              (Flag, employeeWelfareHotel))

public:
    static constexpr const char* kHistoryFile = "historyHotel.arc";
    static constexpr size_t kHistoryLength = 2;

    // A hotel of a list reply (see above); nullptr for an element that is not a dictionary.
    static std::shared_ptr<HotelModel> fromListElement(const pf::Value& element);
    // The same hotel, its values taken over from an element that is given up.
    static std::shared_ptr<HotelModel> fromListElement(pf::Value&& element);
    // `lowestPrice` is not empty and its float value (Amounts::realValue: " 268" 268, "0x10" and
    // "inf" 0) is above 0.
    bool hasPositivePrice() const;

    // ---- The recently viewed hotels ----
    // The path of "historyHotel.arc" in the Documents folder.
    static std::string historyPath();
    // The hotels of the file, newest first; empty when the file is missing or unreadable.
    static std::vector<std::shared_ptr<HotelModel>> viewedHotels();
    // Puts `hotel` in front: the first entry with the same non-empty `hotelCode` or the same
    // non-empty `hotelId` is taken out first; the file keeps the first two entries.
    static void recordViewedHotel(const std::shared_ptr<HotelModel>& hotel);
};
