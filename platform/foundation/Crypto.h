#pragma once
// Digests and encodings. Byte strings are held in std::string.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// MD5 of the bytes (UTF-8 for text), as 32 upper-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
// Standard base64 with padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict: only the base64 alphabet, correctly padded to a multiple of four; nullopt otherwise.
std::optional<std::string> base64Decode(std::string_view text);
// Lenient: characters outside the base64 alphabet (line breaks, blanks, anything else) are
// ignored, the text ends at the first "="; a last group of two or three characters gives its one
// or two bytes, a lone last character nothing.
std::string base64DecodeIgnoringUnknown(std::string_view text);
// `bytes` bytes from the system's cryptographic random source, as lower-case hexadecimal digits.
std::string randomHex(size_t bytes);
// Whether two texts are equal, in a time that depends on their lengths only (for secrets).
bool equalSecrets(std::string_view a, std::string_view b);

}  // namespace pf
