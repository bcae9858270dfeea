#include "core/HotelModel.h"

#include "core/Amounts.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"

std::shared_ptr<HotelModel> HotelModel::fromListElement(const pf::Value& element) {
    auto hotel = fromDictionary(element);
    if (!hotel) return nullptr;
    hotel->descriptionCn = element["description"].toString();
    if (hotel->hotelImageList.empty() && !hotel->photoList.empty()) hotel->hotelImageList = hotel->photoList;
    return hotel;
}

std::shared_ptr<HotelModel> HotelModel::fromListElement(pf::Value&& element) {
    if (!element.isDict()) return nullptr;
    auto& entries = element.dict();
    auto description = entries.find("description");  // no field's key
    std::string descriptionCn = description == entries.end() ? std::string() : std::move(description->second).toString();
    auto hotel = fromDictionary(std::move(element));
    hotel->descriptionCn = std::move(descriptionCn);
    if (hotel->hotelImageList.empty() && !hotel->photoList.empty()) hotel->hotelImageList = hotel->photoList;
    return hotel;
}

bool HotelModel::hasPositivePrice() const {
    return !lowestPrice.empty() && Amounts::realValue(lowestPrice) > 0;
}

std::string HotelModel::historyPath() {
    return pf::FileManager::join(pf::Sandbox::documentsPath(), kHistoryFile);
}

std::vector<std::shared_ptr<HotelModel>> HotelModel::viewedHotels() {
    return unarchiveListFromFile(historyPath()).value_or(std::vector<std::shared_ptr<HotelModel>>{});
}

void HotelModel::recordViewedHotel(const std::shared_ptr<HotelModel>& hotel) {
    if (!hotel) return;
    auto history = viewedHotels();
    for (auto it = history.begin(); it != history.end(); ++it) {
        const auto& seen = *it;
        const bool sameCode = !hotel->hotelCode.empty() && seen->hotelCode == hotel->hotelCode;
        const bool sameId = !hotel->hotelId.empty() && seen->hotelId == hotel->hotelId;
        if (sameCode || sameId) {
            history.erase(it);
            break;
        }
    }
    history.insert(history.begin(), hotel);
    if (history.size() > kHistoryLength) history.resize(kHistoryLength);
    archiveListToFile(history, historyPath());
}
