#pragma once
// InputLimits: the budgets for what reaches the application from outside (service replies,
// downloads, pictures, files read back from the home). Each budget is enforced in one place:
//
//   jsonDepth       Value::parseJson: nested arrays and objects of any JSON text; a deeper text
//                   is not JSON to the application (a bad reply, an absent file)
//   replyBytes      HttpClient: the body of a form post or upload reply, counted while receiving
//   downloadBytes   HttpClient: the body of a GET or a download (pictures, files)
//   imagePixels     Image::fromData: width × height, checked from the header before decoding
//   replyTextBytes  HttpResponse::json: each text (and key) of a reply; a longer one keeps its
//                   first whole characters within the budget, the rest is dropped
//
// The values are settings with sound defaults; tests may lower them. Thread-safe.
#include <cstddef>
#include <cstdint>

namespace pf {

struct InputLimits {
    size_t jsonDepth = 64;
    size_t replyBytes = size_t(8) << 20;       // 8 MB
    size_t downloadBytes = size_t(20) << 20;   // 20 MB
    uint64_t imagePixels = uint64_t(16) << 20; // 16 megapixels (4096 × 4096)
    size_t replyTextBytes = size_t(64) << 10;  // 64 KB

    // The budgets in force; a reset brings back the defaults.
    static InputLimits current();
    static void set(const InputLimits& limits);
};

}  // namespace pf
