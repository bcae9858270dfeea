#include "flight/search/FlightNumbers.h"

namespace FlightNumbers {

namespace {

bool digitsFrom(const std::string& text, size_t& at) {
    const size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > from;
}

}  // namespace

std::string asWritten(const std::string& text) {
    size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    if (!digitsFrom(text, at)) return "";
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digitsFrom(text, at)) return "";
    }
    return at == text.size() ? text : "";
}

}  // namespace FlightNumbers
