#include "core/ZqvNetAPIClient.h"

#include <algorithm>
#include <iterator>

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Device.h"
#include "core/ImageCommon.h"
#include "core/ReplyIdentifiers.h"
#include "core/ServicePresenter.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Image.h"

namespace {

using pf::Value;

// Each image is brought below this size (megabytes) before an upload.
constexpr double kUploadImageMegabytes = 0.1;

// A field value as it is sent: text, or an array of texts; nil for "leave the field out".
Value sentValue(const Value& v) {
    switch (v.type()) {
    case Value::Type::Nil: return Value();
    case Value::Type::Null: return Value("");
    case Value::Type::String: return v;
    case Value::Type::Array: {
        Value list = Value::makeArray();
        for (const auto& element : v.arr()) {
            Value sent = sentValue(element);
            if (sent.isString()) list.push(std::move(sent));
            else if (sent.isArray()) list.push(Value(sent.toJson()));
        }
        return list;
    }
    case Value::Type::Dict: return Value(v.toJson());
    default: return Value(v.toString());
    }
}

// ---- Signing
//
// A signature is the MD5 of what the fields sign, in the fields' case-insensitive key order (keys
// equal under it by their exact bytes). Every post signs its form, so the envelope is made once
// and kept, already in that order, until something it is made of changes; a post puts its own
// fields in order and merges the two.

// One field of a form: its key and the text or list of texts it is sent with.
struct FormEntry {
    std::string_view key;
    const Value* value = nullptr;
};

// The signature's order: case-insensitive, keys equal under it by their exact bytes.
bool signsFirst(const FormEntry& a, const FormEntry& b) {
    const int c = pf::compareCaseInsensitive(a.key, b.key);
    return c != 0 ? c < 0 : a.key < b.key;
}

// What the fields sign, in the order given: their texts, and the texts of their lists
// (`includeArrays`), one after the other, into `text`.
void signedText(const std::vector<FormEntry>& entries, bool includeArrays, std::string& text) {
    text.clear();
    for (const FormEntry& entry : entries) {
        if (const std::string* piece = entry.value->ifString()) {
            text += *piece;
        } else if (includeArrays && entry.value->isArray()) {
            for (const auto& element : entry.value->arr()) {
                if (const std::string* elementPiece = element.ifString()) text += *elementPiece;
            }
        }
    }
}

// The envelope of a moment, with what it was made of.
struct PreparedEnvelope {
    struct Inputs {
        uint64_t home = 0, defaults = 0, keychain = 0, credential = 0;
        pf::Size mode;
        std::string systemVersion;
        std::string machine;
        bool operator==(const Inputs&) const = default;
    };
    bool valid = false;
    Inputs inputs;
    Value fields;                    // the envelope as a dictionary
    std::vector<FormEntry> byKey;    // in exact byte order (the form's order)
    std::vector<FormEntry> bySign;   // in the signature's order
};

PreparedEnvelope::Inputs envelopeInputs() {
    PreparedEnvelope::Inputs in;
    in.home = pf::Sandbox::generation();
    in.defaults = pf::UserDefaults::standard().changeCount();
    in.keychain = pf::Keychain::changeCount();
    in.credential = AppSettings::shared().credentialChanges();
    in.mode = pf::Screen::main().currentModeSize();
    const pf::Device& device = pf::Device::current();
    in.systemVersion = device.systemVersion;
    in.machine = device.machineModel();
    return in;
}

// The envelope of a request made now, made again only when one of its sources changed. Kept per
// thread, so no lock is needed.
const PreparedEnvelope& preparedEnvelope(bool upload) {
    thread_local PreparedEnvelope kept[2];
    PreparedEnvelope& e = kept[upload ? 1 : 0];
    PreparedEnvelope::Inputs now = envelopeInputs();
    if (e.valid && e.inputs == now) return e;
    e.fields = ZqvNetAPIClient::envelope(upload);
    // Making it may have written what it reads (a first device identifier): read the sources
    // again, and keep the envelope only when they held still meanwhile.
    PreparedEnvelope::Inputs after = envelopeInputs();
    e.valid = after == now;
    e.inputs = std::move(after);
    e.byKey.clear();
    for (const auto& [key, value] : e.fields.dict()) e.byKey.push_back(FormEntry{key, &value});
    e.bySign = e.byKey;
    std::sort(e.bySign.begin(), e.bySign.end(), signsFirst);
    return e;
}

// The caller's fields as a post sends them, in byte order: texts as they are, other values
// converted once into `converted` (reserved first: entries point into it); `sign`, `sid` and nil
// values are left out.
void gatherSent(const Value& dict, std::vector<Value>& converted, std::vector<FormEntry>& entries) {
    converted.clear();
    entries.clear();
    converted.reserve(dict.size());
    for (const auto& [key, value] : dict.dict()) {
        if (key == "sign" || key == "sid") continue;
        const Value* sent = &value;
        if (!value.ifString()) {
            Value made = sentValue(value);
            if (made.isNil()) continue;
            converted.push_back(std::move(made));
            sent = &converted.back();
        }
        FormEntry& entry = entries.emplace_back();  // member by member: no copy of the whole
        entry.key = key;
        entry.value = sent;
    }
}

// The signature of a post: the caller's fields put in the signature's order and merged with the
// envelope's (a caller's field of an envelope name is the envelope's).
std::string signatureOfPost(const std::vector<FormEntry>& own, const PreparedEnvelope& envelope,
                            bool includeArrays) {
    // Kept from one signature to the next (signing calls nothing that signs again).
    thread_local std::vector<FormEntry> mine, all;
    thread_local std::string text;
    mine = own;
    std::sort(mine.begin(), mine.end(), signsFirst);
    all.clear();
    // Fields of one name compare equal: the union takes the first range's, the envelope's.
    std::set_union(envelope.bySign.begin(), envelope.bySign.end(), mine.begin(), mine.end(), std::back_inserter(all),
                   signsFirst);
    signedText(all, includeArrays, text);
    return pf::md5Hex(text);
}

// The caller's fields of a post, kept from one post to the next (signing calls nothing that signs
// again).
struct SentScratch {
    std::vector<Value> converted;
    std::vector<FormEntry> entries;
};
SentScratch& sentScratch() {
    thread_local SentScratch scratch;
    return scratch;
}

// The form of a post of `dict`: the caller's fields as sent, the envelope over them (a caller's
// field of an envelope name is replaced), in key order, then `sign` and `sid`.
pf::FormFields buildSignedForm(const Value& dict, bool upload) {
    const PreparedEnvelope& envelope = preparedEnvelope(upload);
    SentScratch& sent = sentScratch();
    gatherSent(dict, sent.converted, sent.entries);
    const auto& own = sent.entries;

    // Both lists are in byte order: one pass merges them into the form.
    pf::FormFields form;
    form.reserve(own.size() + envelope.byKey.size() + 2);
    size_t i = 0, j = 0;
    while (i < own.size() || j < envelope.byKey.size()) {
        if (j == envelope.byKey.size() || (i < own.size() && own[i].key < envelope.byKey[j].key)) {
            form.emplace_back(std::string(own[i].key), *own[i].value);
            ++i;
        } else {
            if (i < own.size() && own[i].key == envelope.byKey[j].key) ++i;  // the envelope wins
            form.emplace_back(std::string(envelope.byKey[j].key), *envelope.byKey[j].value);
            ++j;
        }
    }
    form.emplace_back("sign", Value(signatureOfPost(own, envelope, !upload)));
    form.emplace_back("sid", Value(""));
    return form;
}

std::string screenModeName() {
    pf::Size mode = pf::Screen::main().currentModeSize();
    if (mode.width == 640 && mode.height == 1136) return "5s";
    if (mode.width == 750 && mode.height == 1334) return "6";
    if (mode.width == 1242 && mode.height == 2208) return "6p";
    return "4s";
}

std::shared_ptr<ServiceRequest> refuse(ZqvNetAPIClient::Handler handler) {
    auto request = std::make_shared<ServiceRequest>();
    pf::dispatchMain([request, handler = std::move(handler)] {
        if (!request->complete() || !handler) return;
        handler(ServiceReply::failure(
            NetError{NetError::Kind::Refused, 0, "the address is neither https nor on this machine"}));
    });
    return request;
}

NetError::Kind kindOf(pf::HttpError error) {
    switch (error) {
    case pf::HttpError::Timeout: return NetError::Kind::Timeout;
    case pf::HttpError::Connection:
    case pf::HttpError::Tls: return NetError::Kind::Connection;
    case pf::HttpError::Cancelled: return NetError::Kind::Cancelled;
    case pf::HttpError::Refused: return NetError::Kind::Refused;
    case pf::HttpError::TooLarge: return NetError::Kind::BadReply;
    default: return NetError::Kind::Other;
    }
}

// A forced end of the login ("8000": logged in elsewhere, "9998": the login expired).
void endLogin(const std::string& code) {
    auto& defaults = pf::UserDefaults::standard();
    if (!defaults.boolForKey("singalPoint")) return;
    defaults.setBool("logintype", false);
    defaults.setBool("singalPoint", false);
    defaults.synchronize();
    pf::NotificationCenter::defaultCenter().post(code == "8000" ? ZqvNetAPIClient::kSinglePointOfLogin
                                                                : ZqvNetAPIClient::kOutOfLogin);
}

// A reply that arrived, decoded into its kind (the client's rules not applied), and for an
// accepted one what the mapper makes of it. Runs on the transfer's thread: it reads nothing but
// the response, the limits and the mapper. The text is read once; the mapper is given `data` to
// build as it likes, the rest of the reply is built first.
ServiceReply decodedReply(const pf::HttpResponse& response, const pf::InputLimits& limits,
                          const ZqvNetAPIClient::Mapper& mapper) {
    if (response.status < 200 || response.status >= 300) {
        return ServiceReply::failure(
            NetError{NetError::Kind::HttpStatus, response.status, "HTTP status " + std::to_string(response.status)});
    }
    const auto unreadable = [&] {
        return ServiceReply::failure(NetError{NetError::Kind::BadReply, response.status, "the reply is not JSON"});
    };
    // A long reply's `data` list is read an element at a time (the whole text's parse would take
    // about twice the text again, beside the records made of it).
    auto document = pf::JsonDocument::readInPieces(response.body, limits.jsonDepth, limits.replyTextBytes,
                                                   ServiceReply::kDataKey);
    if (!document) return unreadable();
    // The text walked once, before anything is built: a reply past the depth budget is not read
    // at all (its mapper never runs), nor one holding an identifier past its budget.
    const auto walked = ReplyIdentifiers::walk(*document, limits.identifierBytes);
    if (!walked.withinDepth) return unreadable();
    if (walked.keyOfLongText) {
        return ServiceReply::failure(NetError{NetError::Kind::BadReply, response.status,
                                              "the identifier \"" + *walked.keyOfLongText + "\" is past its budget"});
    }
    // With a mapper, `data` is left to it: the rest is built here.
    auto body = document->root(mapper ? ServiceReply::kDataKey : "");
    if (!body) return unreadable();
    std::shared_ptr<const void> mapped;
    if (mapper) {
        ReplyData data(*document);
        if (PCMNWE::resultCode(*body) == "1000") {
            ZqvRecordBudget budget(response.body.size());
            mapped = mapper(data);
            if (budget.spent()) {
                return ServiceReply::failure(
                    NetError{NetError::Kind::BadReply, response.status, "the reply's records are past their budget"});
            }
        }
        pf::Value left = std::move(data).left();
        if (!left.isNil()) body->set(ServiceReply::kDataKey, std::move(left));
    }
    ServiceReply reply = ServiceReply::fromReply(std::move(*body));
    reply.mapped = std::move(mapped);
    return reply;
}

// The decoding above, as the HTTP client runs it off the main thread when the reply arrives,
// with the limits in force now.
pf::HttpClient::Prepare decoding(ZqvNetAPIClient::Mapper mapper) {
    return [limits = pf::InputLimits::current(), mapper = std::move(mapper)](const pf::HttpResponse& response) {
        return std::shared_ptr<const void>(std::make_shared<const ServiceReply>(decodedReply(response, limits, mapper)));
    };
}

// On the main loop: drops the reply of a cancelled request, runs the client's own rules on the
// decoded reply and hands it to the handler. A reply the HTTP client did not prepare is decoded
// here (`prepare` is the same decoding).
pf::HttpClient::Completion replyHandler(std::shared_ptr<ServiceRequest> request, ZqvNetAPIClient::Handler handler,
                                        pf::HttpClient::Prepare prepare) {
    return [request = std::move(request), handler = std::move(handler),
            prepare = std::move(prepare)](const pf::HttpResponse& response) {
        if (!request->complete()) return;
        auto deliver = [&](const ServiceReply& reply) {
            if (handler) handler(reply);
        };
        if (response.error != pf::HttpError::None) {
            deliver(ServiceReply::failure(
                NetError{kindOf(response.error), response.status,
                         std::string(pf::httpErrorName(response.error)) + ": " + response.errorMessage}));
            return;
        }
        std::shared_ptr<const void> prepared = response.prepared ? response.prepared : prepare(response);
        const ServiceReply& reply = *static_cast<const ServiceReply*>(prepared.get());
        // The records the handler makes of the reply are charged to its budget.
        ZqvRecordBudget budget(response.body.size());
        if (reply.code == "8000" || reply.code == "9998") {
            endLogin(reply.code);
            deliver(ServiceReply::handledByClient());
        } else if (reply.code == "3005") {
            deliver(ServiceReply::handledByClient());
            if (auto presenter = ServicePresenter::current()) presenter->showServerMessage(reply.message);
        } else {
            deliver(reply);
        }
    };
}

}  // namespace

ServiceReply ZqvNetAPIClient::decodeReply(const pf::HttpResponse& response, const Mapper& mapper) {
    return decodedReply(response, pf::InputLimits::current(), mapper);
}

Value ZqvNetAPIClient::envelope(bool upload) {
    auto& defaults = pf::UserDefaults::standard();
    const std::string device = GlobalUtils::deviceIdentifier();
    const std::string member = GlobalUtils::getMemberId();
    auto saved = [&](const char* key) {
        Value v = defaults.objectForKey(key);
        return DisplayHelpers::isEmptyValue(v) ? std::string() : v.toString();
    };
    std::string latitude = saved("latitude"), longitude = saved("longitude"), city = saved("currentCity");
    if (latitude.empty() || longitude.empty() || city.empty()) {
        latitude = "39.9759";
        longitude = "116.332";
        city = "beijing";
    }
    Value e = Value(Value::Dict{});
    e.set("ai.cc", "QRVIOSAPP");
    e.set("ai.cp", AppSettings::shared().clientCredential());
    e.set("bi.mi", !member.empty() ? member : (upload ? std::string("1") : device));
    e.set("bi.us", "1");
    e.set("bi.ctoken", device);
    e.set("bi.dv", "IOS");
    e.set("bi.ctype", "app");
    e.set("bi.lan", "CN");
    e.set("bi.ov", std::to_string(GlobalUtils::getDeviceSystemVersion()));
    e.set("bi.dm", screenModeName());
    e.set("bi.dn", pf::Device::current().machineModel());
    e.set("bi.lat", latitude);
    e.set("bi.lng", longitude);
    e.set("bi.cln", city);
    e.set("bi.av", AppSettings::appVersion());
    return e;
}

std::string ZqvNetAPIClient::signatureOf(const Value& fields, bool includeArrays) {
    std::vector<FormEntry> entries;
    for (const auto& [key, value] : fields.dict()) {
        if (key != "sign" && key != "sid") entries.push_back(FormEntry{key, &value});
    }
    std::sort(entries.begin(), entries.end(), signsFirst);
    std::string text;
    signedText(entries, includeArrays, text);
    return pf::md5Hex(text);
}

pf::FormFields ZqvNetAPIClient::signedForm(const Value& dict, bool upload) { return buildSignedForm(dict, upload); }

std::string ZqvNetAPIClient::postSignature(const Value& dict, bool upload) {
    const PreparedEnvelope& envelope = preparedEnvelope(upload);
    SentScratch& sent = sentScratch();
    gatherSent(dict, sent.converted, sent.entries);
    return signatureOfPost(sent.entries, envelope, !upload);
}

std::shared_ptr<ServiceRequest> ZqvNetAPIClient::postRequestWithUrl(const std::string& url, const Value& dict,
                                                                    Handler handler) {
    return postRequestWithUrl(url, dict, Mapper(), std::move(handler));
}

std::shared_ptr<ServiceRequest> ZqvNetAPIClient::postRequestWithUrl(const std::string& url, const Value& dict,
                                                                    Mapper mapper, Handler handler) {
    if (!AppSettings::isPermittedAddress(url)) return refuse(std::move(handler));
    const Value writeTime = sentValue(dict["writeTime"]);
    const double timeout = writeTime.isString() && !writeTime.asString().empty() ? kWriteTimeout : kTimeout;
    auto request = std::make_shared<ServiceRequest>();
    auto prepare = decoding(std::move(mapper));
    request->attach(pf::HttpClient::shared()->postForm(url, buildSignedForm(dict, false), timeout, prepare,
                                                       replyHandler(request, std::move(handler), prepare)));
    return request;
}

std::shared_ptr<ServiceRequest> ZqvNetAPIClient::postImagesRequestWithUrl(
    const std::string& url, const Value& dict, const std::vector<std::shared_ptr<pf::Image>>& images,
    const std::string& uploadName, Handler handler) {
    if (!AppSettings::isPermittedAddress(url)) return refuse(std::move(handler));
    auto request = std::make_shared<ServiceRequest>();
    using Encoded = std::vector<std::vector<unsigned char>>;
    std::function<Encoded()> compress = [images] {
        Encoded encoded;
        for (const auto& image : images) {
            encoded.push_back(ImageCommon::compressImageToTargrtSize(kUploadImageMegabytes, image));
        }
        return encoded;
    };
    std::function<void(Encoded)> send = [url, dict, uploadName, request,
                                         handler = std::move(handler)](Encoded encoded) {
        // Cancelled while the pictures were being compressed: nothing is sent.
        if (!request->isPending()) return;
        if (auto presenter = ServicePresenter::current()) presenter->showUploadBusy(kUploadBusyText);
        const std::string time = pf::DateFormatter::format(pf::Clock::now(), "yyyyMMddHHmmss");
        std::vector<pf::MultipartPart> parts;
        for (size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i].empty()) continue;
            parts.push_back(pf::MultipartPart{uploadName, time + std::to_string(i) + ".png", "image/png",
                                              std::move(encoded[i])});
        }
        auto prepare = decoding(ZqvNetAPIClient::Mapper());
        request->attach(pf::HttpClient::shared()->postMultipart(url, buildSignedForm(dict, true), parts, kTimeout,
                                                                prepare, replyHandler(request, handler, prepare)));
    };
    pf::dispatchBackground<Encoded>(std::move(compress), std::move(send));
    return request;
}
