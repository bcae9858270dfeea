#include "widgets/PictureAddress.h"

#include "platform/foundation/Strings.h"

namespace PictureAddress {

bool isAddress(const std::string& text) {
    std::string lower = pf::toLower(pf::trim(text));
    return pf::hasPrefix(lower, "http://") || pf::hasPrefix(lower, "https://");
}

std::string normalised(const std::string& address) {
    std::string trimmed = pf::trim(address);
    if (!isAddress(trimmed)) return trimmed;
    size_t colon = trimmed.find(':');
    return pf::toLower(trimmed.substr(0, colon)) + trimmed.substr(colon);
}

bool isPictureAddress(const std::string& text) {
    if (!isAddress(text)) return false;
    std::string lower = pf::toLower(pf::trim(text));
    // Ignore a query or fragment after the path.
    size_t end = lower.find_first_of("?#");
    if (end != std::string::npos) lower.resize(end);
    return pf::hasSuffix(lower, ".png") || pf::hasSuffix(lower, ".jpg") || pf::hasSuffix(lower, ".jpeg");
}

}  // namespace PictureAddress
