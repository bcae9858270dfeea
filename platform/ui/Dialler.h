#pragma once
// Dialler: the phone's dialler. A web view that loads a "tel:" address hands it the number
// (everything after "tel:" and a leading "//"); the phone then asks the member to call it and
// dials. The stand-in records each number it was handed, in order; a reset forgets them.
#include <string>
#include <vector>

namespace pf {

class Dialler {
public:
    static Dialler& shared();

    void dial(const std::string& number) { numbers_.push_back(number); }
    // Every number handed over, in order.
    const std::vector<std::string>& numbers() const { return numbers_; }
    void reset() { numbers_.clear(); }

    // The number of a "tel:" address ("tel://400-820-8820" → "400-820-8820"); "" for any other
    // address.
    static std::string numberOfAddress(const std::string& url);

private:
    std::vector<std::string> numbers_;
};

}  // namespace pf
