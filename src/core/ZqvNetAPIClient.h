#pragma once
// ZqvNetAPIClient: the one service client. Every call is a POST of form fields (or a multipart
// upload) to a full address, a service base followed by the path ("%@%@").
//
// Request. The caller's fields are copied; values are sent as text: strings as they are,
// numbers and flags in their text form, the null marker as "", dictionaries as their JSON text,
// arrays as arrays of such texts (nil values are left out). The envelope is added (replacing a
// caller's field of the same name):
//   ai.cc "QRVIOSAPP", ai.cp the client credential (AppSettings), bi.mi the member id (or the
//   device identifier when logged out; "1" in uploads), bi.us "1", bi.ctoken the device
//   identifier, bi.dv "IOS", bi.ctype "app", bi.lan "CN", bi.ov the major system version,
//   bi.dm "4s"/"5s"/"6"/"6p" by screen mode, bi.dn the device model, bi.lat/bi.lng/bi.cln the
//   saved latitude, longitude and city (or "39.9759", "116.332", "beijing" when any of the three
//   is missing), bi.av the application version.
// Then `sign` is computed and `sign` and `sid` ("") are added.
//
// Signature: the upper-case hexadecimal MD5 of the values concatenated in key order, where keys
// are ordered case-insensitively and keys equal under that order (such as "A" and "a") by their
// exact bytes ("A" before "a"); `sign` and `sid` are not signed. Form posts sign every string
// value and every string element of an array value; uploads sign the string values only.
//
// Time-out: 60 s; 90 s for a form post whose fields hold a non-empty `writeTime`. Uploads: 60 s.
//
// Reply: decoded once into a ServiceReply off the main thread (on the transfer's I/O thread, with
// the pf::InputLimits in force when the request was made), then handed to the handler on the main
// loop (never from inside the call; the handler may be empty). A request may carry a mapper, run
// right after the decoding, off the main thread too, for an accepted reply only; its result
// reaches the handler as ServiceReply::mapped. The rules below run on the main loop:
//   - no reply, time-out, HTTP status outside 200–299 (a redirect included: it is never
//     followed), a body past its budget or that is not JSON (nesting past the depth budget
//     included, pf::InputLimits) → failed; texts of a reply are bounded;
//   - `result.code` "8000" / "9998": when the user default `singalPoint` is set, `logintype` and
//     `singalPoint` become NO, the defaults are written and "singlePointOfLogin" ("8000") or
//     "outOfLogin" ("9998") is posted; then handled (the caller gets nothing to act on);
//   - "3005": handled, then the presenter shows the alert "提示" / `result.msg` / "确定";
//   - "1000" → accepted; anything else → refused, with the code and message.
// Each call returns the request, which its caller (a screen's RequestScope) may cancel: a
// cancelled request's reply (and what its mapper made) is dropped before any of the rules above
// run.
// An address that is not https, nor http to the own machine, fails at once without being sent.
// The client keeps no reference to its callers beyond the callbacks: screens capture themselves
// weakly. Nothing of a request (envelope, credential, fields) is ever logged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceReply.h"
#include "core/ServiceRequest.h"
#include "platform/foundation/Value.h"
#include "platform/net/HttpClient.h"

namespace pf {
class Image;
}

class ZqvNetAPIClient {
public:
    using Handler = std::function<void(const ServiceReply& reply)>;
    // Runs off the main thread (on the I/O thread, as the reply is decoded) for an accepted reply
    // only; it reads the reply's `data` (ReplyData: whole, or a list element by element) and
    // nothing else (no process-wide state). The handler's reply holds what the mapper left of
    // `data`: a list it took element by element is empty there.
    using Mapper = std::function<std::shared_ptr<const void>(ReplyData& data)>;
    // A mapper that keeps f(data) (of type T) as the reply's `mapped`; read it with mappedAs<T>().
    template <class T, class F>
    static Mapper mapping(F f) {
        return [f = std::move(f)](ReplyData& data) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(f(data));
        };
    }
    // A reply as the client decodes it off the main thread (with the limits in force now, and
    // `mapper` run on an accepted one), the client's own rules not applied.
    static ServiceReply decodeReply(const pf::HttpResponse& response, const Mapper& mapper = {});

    static constexpr double kTimeout = 60;
    static constexpr double kWriteTimeout = 90;

    // Form POST of `dict` (a dictionary, or nil for the envelope alone) to `url`.
    static std::shared_ptr<ServiceRequest> postRequestWithUrl(const std::string& url, const pf::Value& dict,
                                                              Handler handler);
    // The same, with a mapper for the accepted reply (see above; may be empty).
    static std::shared_ptr<ServiceRequest> postRequestWithUrl(const std::string& url, const pf::Value& dict,
                                                              Mapper mapper, Handler handler);

    // Multipart upload: each image is compressed below 0.1 MB (JPEG quality 1.0 down in steps of
    // 0.1) on the background executor; then, on the main loop, any progress overlay is hidden,
    // "图片上传中..." is shown (the caller hides it) and one part per image is posted under
    // `uploadName`, named "<yyyyMMddHHmmss><index>.png", type "image/png". Images that give no
    // picture data are left out.
    static std::shared_ptr<ServiceRequest> postImagesRequestWithUrl(
        const std::string& url, const pf::Value& dict, const std::vector<std::shared_ptr<pf::Image>>& images,
        const std::string& uploadName, Handler handler);

    // The signature of a set of fields as described above (`sign` and `sid` left out).
    static std::string signatureOf(const pf::Value& fields, bool includeArrays = true);

    // The envelope fields of a request made now.
    static pf::Value envelope(bool upload = false);
    // The form a post of `dict` sends, as described above: the caller's fields as text with the
    // envelope over them, then `sign` and `sid` (an upload's text fields when `upload`).
    static pf::FormFields signedForm(const pf::Value& dict, bool upload = false);
    // The `sign` of that form, made as the form makes it but without making the form.
    static std::string postSignature(const pf::Value& dict, bool upload = false);

    static constexpr const char* kUploadBusyText = "图片上传中...";
    static constexpr const char* kSinglePointOfLogin = "singlePointOfLogin";
    static constexpr const char* kOutOfLogin = "outOfLogin";
};
