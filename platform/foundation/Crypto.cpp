#include "platform/foundation/Crypto.h"

// The MD5 routines are marked deprecated in favour of the generic digest interface; they stay.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace pf {

std::string md5Hex(std::string_view bytes) {
    // The digest's own routines on a context on the stack: going through the library's generic
    // digest interface (looking the implementation up, or even reusing a context) costs a
    // sixth to a half as much again as hashing a few hundred bytes.
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5_CTX context;
    if (MD5_Init(&context) != 1 || MD5_Update(&context, bytes.data(), bytes.size()) != 1 ||
        MD5_Final(digest, &context) != 1) {
        return {};
    }
    constexpr unsigned len = MD5_DIGEST_LENGTH;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(size_t(len) * 2, '\0');
    for (unsigned i = 0; i < len; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(n > 0 ? size_t(n) : 0);
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Padding: at most two, and only at the very end.
            if (i < text.size() - 2) return std::nullopt;
            ++padding;
        } else if (!alpha || padding > 0) {
            return std::nullopt;
        }
    }
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0 || size_t(n) < padding) return std::nullopt;
    out.resize(size_t(n) - padding);  // EVP_DecodeBlock counts the padding as zero bytes
    return out;
}

std::string base64DecodeIgnoringUnknown(std::string_view text) {
    auto sextet = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        const int v = sextet(c);
        if (v < 0) continue;
        bits = (bits << 6) | unsigned(v);
        if (++count == 4) {
            out.push_back(char((bits >> 16) & 0xFF));
            out.push_back(char((bits >> 8) & 0xFF));
            out.push_back(char(bits & 0xFF));
            bits = 0;
            count = 0;
        }
    }
    if (count == 2) {
        out.push_back(char((bits >> 4) & 0xFF));
    } else if (count == 3) {
        out.push_back(char((bits >> 10) & 0xFF));
        out.push_back(char((bits >> 2) & 0xFF));
    }
    return out;
}

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (bytes > 0 && RAND_bytes(raw.data(), int(bytes)) != 1) throw std::runtime_error("no random bytes to be had");
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes * 2);
    for (unsigned char b : raw) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

bool equalSecrets(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ |= (unsigned char)(a[i] ^ b[i]);
    return differ == 0;
}

}  // namespace pf
