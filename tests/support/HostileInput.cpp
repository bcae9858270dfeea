#include "support/HostileInput.h"

#include <zlib.h>

#include <cstdint>

#include "platform/ui/Image.h"

namespace harness {
namespace {

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, uint32_t(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

}  // namespace

std::string nestedArrays(size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

const std::vector<std::string>& hostileAmounts() {
    static const std::vector<std::string> amounts = {
        R"("0.001")", R"("-0")",     R"("0")",    "null",      "true",      "[936]",     "{}",
        R"({"a":1})", R"("9 36")",   R"("936abc")", R"("1e39")", "1e39",      R"("1e309")",
        "9223372036854775808",       R"("NaN")",  R"("12 40")", R"("")",      R"("-936")", R"("+12")",
        R"(" 12")",   R"("0.60")",   R"("100000001")"};
    return amounts;
}

std::vector<unsigned char> pngBomb(int width, int height) {
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {1, 0, 0, 0, 0});  // 1 bit, grey, deflate, no filter, no interlace
    chunk(out, "IHDR", header);

    // Every row: filter byte 0 and (width + 7) / 8 zero bytes, deflated row by row.
    std::vector<unsigned char> row(1 + size_t(width + 7) / 8, 0);
    std::vector<unsigned char> packed;
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    unsigned char buffer[16384];
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), buffer, buffer + (sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

std::vector<unsigned char> jpegBomb(int width, int height) {
    std::vector<unsigned char> pixels(16 * 16 * 4, 200);
    std::vector<unsigned char> jpeg = pf::Image::fromPixels(16, 16, pixels)->jpegData(0.8);
    // The baseline frame header (FF C0): length, precision, then height and width.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            break;
        }
    }
    return jpeg;
}

}  // namespace harness
