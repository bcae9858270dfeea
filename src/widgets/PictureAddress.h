#pragma once
// Picture addresses as the widgets read them: an address is a text with an http or https
// scheme, in any case; anything else is the name of a picture in the resources.
#include <string>

namespace PictureAddress {

// "http://…" or "https://…", the scheme in any case, after trimming white space.
bool isAddress(const std::string& text);
// The address with its scheme in lower case (as the image loader expects it) and trimmed.
std::string normalised(const std::string& address);
// An address whose path ends in .png, .jpg or .jpeg, in any case.
bool isPictureAddress(const std::string& text);

}  // namespace PictureAddress
