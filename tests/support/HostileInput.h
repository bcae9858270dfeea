#pragma once
// Inputs a hostile service, link or file can send, made on demand for the tests.
#include <cstddef>
#include <string>
#include <vector>

namespace harness {

// JSON arrays nested `depth` deep around a number: "[[[1]]]" for 3.
std::string nestedArrays(size_t depth);
// A small PNG (1-bit grey, all black, a few kilobytes) whose header declares width × height:
// decoded as RGBA it takes width × height × 4 bytes.
std::vector<unsigned char> pngBomb(int width, int height);
// A JPEG whose frame header declares width × height over the data of a 16 × 16 picture.
std::vector<unsigned char> jpegBomb(int width, int height);

// Amounts a hostile service sends where a sum is due, as the JSON of each value (a text, a number,
// or no amount at all): not one is a whole number of yuan or points above 0 within the ceiling,
// nor a plain decimal whose integer value is one, so none is paid as a sum due on any road (a cost
// or a cut read by its integer value counts its leading digits: "936abc" costs 936). "0.001" and
// "0.60" are plain decimals of fen alone: a road that shows a sum as it is shows them.
const std::vector<std::string>& hostileAmounts();

}  // namespace harness
