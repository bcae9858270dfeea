#pragma once
// Deep nesting is what random mutation reaches last: an input that starts with the byte 0x01 and
// a count n stands for the rest of the input inside n × 1024 JSON arrays (up to 261,120 levels),
// so two bytes of the input reach depths that would otherwise take hundreds of kilobytes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzznesting {

inline std::string expand(const uint8_t* data, size_t size) {
    if (size >= 2 && data[0] == 0x01) {
        size_t levels = size_t(data[1]) * 1024;
        std::string inner(reinterpret_cast<const char*>(data + 2), size - 2);
        return std::string(levels, '[') + inner + std::string(levels, ']');
    }
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzznesting
