#pragma once
// AddressRegions: the provinces, cities and districts the address screens' region picker offers,
// read from the bundle's region list "area" (a property list kept as JSON): keys "0", "1", …
// ordered by their integer value at every level, each value a dictionary with one key (the
// province or city name); a city's value is the array of its district names. A list that
// cannot be read offers nothing.
#include <string>
#include <vector>

namespace pf {
class Value;
}

class AddressRegions {
public:
    static constexpr const char* kResource = "area.json";

    struct City {
        std::string name;
        std::vector<std::string> districts;
    };
    struct Province {
        std::string name;
        std::vector<City> cities;
    };

    // The bundle's region list.
    static AddressRegions fromResource();
    explicit AddressRegions(const pf::Value& list);
    AddressRegions() = default;

    const std::vector<Province>& provinces() const { return provinces_; }
    // The names at one level; empty for a position out of range.
    std::vector<std::string> provinceNames() const;
    std::vector<std::string> cityNames(long province) const;
    std::vector<std::string> districtNames(long province, long city) const;

    // The region text of a choice: the three names written together, the city and district left
    // out when all three are the same, the district left out when it repeats the city.
    static std::string regionText(const std::string& province, const std::string& city, const std::string& district);

private:
    std::vector<Province> provinces_;
};
