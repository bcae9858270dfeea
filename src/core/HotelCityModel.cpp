#include "core/HotelCityModel.h"

#include "core/AppSettings.h"

std::shared_ptr<ServiceRequest> HotelCityModel::getProvinceInfo(ZqvNetAPIClient::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + kProvinceInfoPath,
                                               pf::Value::makeDict(), std::move(handler));
}
