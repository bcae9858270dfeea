#include "common_info/AddressRegions.h"

#include <algorithm>

#include "core/Amounts.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"

namespace {

// The entries of a dictionary of decimal keys, in the integer order of their keys; each entry is
// the single key of its value and that key's value.
std::vector<std::pair<std::string, const pf::Value*>> numberedEntries(const pf::Value& dict) {
    std::vector<std::pair<long, const pf::Value*>> keyed;
    if (!dict.isDict()) return {};
    for (const auto& key : dict.keys()) keyed.emplace_back(Amounts::leadingInteger(key), &dict[key]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::string, const pf::Value*>> out;
    for (const auto& [n, value] : keyed) {
        if (!value->isDict() || value->keys().empty()) continue;
        const std::string name = value->keys().front();
        out.emplace_back(name, &(*value)[name]);
    }
    return out;
}

}  // namespace

AddressRegions AddressRegions::fromResource() {
    if (auto path = pf::Sandbox::pathForResource(kResource)) {
        if (auto text = pf::FileManager::readFile(*path)) {
            if (auto list = pf::Value::parseJson(*text)) return AddressRegions(*list);
        }
    }
    return AddressRegions();
}

AddressRegions::AddressRegions(const pf::Value& list) {
    for (const auto& [provinceName, cities] : numberedEntries(list)) {
        Province province{provinceName, {}};
        for (const auto& [cityName, districts] : numberedEntries(*cities)) {
            City city{cityName, {}};
            if (districts->isArray()) {
                for (const auto& d : districts->arr()) city.districts.push_back(d.toString());
            }
            province.cities.push_back(std::move(city));
        }
        provinces_.push_back(std::move(province));
    }
}

std::vector<std::string> AddressRegions::provinceNames() const {
    std::vector<std::string> out;
    for (const auto& p : provinces_) out.push_back(p.name);
    return out;
}

std::vector<std::string> AddressRegions::cityNames(long province) const {
    std::vector<std::string> out;
    if (province < 0 || size_t(province) >= provinces_.size()) return out;
    for (const auto& c : provinces_[size_t(province)].cities) out.push_back(c.name);
    return out;
}

std::vector<std::string> AddressRegions::districtNames(long province, long city) const {
    if (province < 0 || size_t(province) >= provinces_.size()) return {};
    const auto& cities = provinces_[size_t(province)].cities;
    if (city < 0 || size_t(city) >= cities.size()) return {};
    return cities[size_t(city)].districts;
}

std::string AddressRegions::regionText(const std::string& province, const std::string& city,
                                       const std::string& district) {
    if (province == city && city == district) return province;
    if (city == district) return province + city;
    return province + city + district;
}
