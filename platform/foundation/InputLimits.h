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
//   identifierBytes the service client: an identifier of a reply (a member id, an order number,
//                   a token); a reply holding a longer one is a bad reply
//   replyRecordsMultiple, replyRecordsBytes  the service client: what the records made of one
//                   reply may take (each record's own size), replyRecordsMultiple times the
//                   reply's bytes and replyRecordsBytes more; a reply whose mapper passes it is a
//                   bad reply, and a handler makes no records past it
//   defaultsBytes   UserDefaults: the whole file; a value that would take it past is not stored,
//                   and a larger file reads as empty
//   homeFileBytes   any other file read back from the home (archives, cached replies); a larger
//                   one reads as absent
//   imageMemoryBytes ImageLoader: the decoded pictures kept in memory (least recently used go)
//   imageDiskBytes, imageDiskSeconds  ImageLoader: the picture files kept on disk, by their
//                   total size (oldest go) and their age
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
    size_t identifierBytes = 256;
    size_t replyRecordsMultiple = 16;
    size_t replyRecordsBytes = size_t(8) << 20;       // 8 MB
    size_t defaultsBytes = size_t(1) << 20;           // 1 MB
    size_t homeFileBytes = size_t(32) << 20;          // 32 MB
    size_t imageMemoryBytes = size_t(128) << 20;      // 128 MB: two pictures at the pixel budget
    uint64_t imageDiskBytes = uint64_t(100) << 20;    // 100 MB
    double imageDiskSeconds = 7 * 24 * 3600.0;        // a week

    // The budgets in force; a reset brings back the defaults.
    static InputLimits current();
    static void set(const InputLimits& limits);
};

}  // namespace pf
