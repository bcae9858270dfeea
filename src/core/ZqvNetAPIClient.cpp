#include "core/ZqvNetAPIClient.h"

#include <algorithm>

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils.h"
#include "core/ImageCommon.h"
#include "core/PCMNWE.h"
#include "core/ServicePresenter.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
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

// The caller's fields as sent, with the envelope over them.
Value requestFields(const Value& dict, bool upload) {
    Value fields = Value(Value::Dict{});
    for (const auto& [key, value] : dict.dict()) {
        Value sent = sentValue(value);
        if (!sent.isNil()) fields.set(key, std::move(sent));
    }
    const Value envelope = ZqvNetAPIClient::envelope(upload);
    for (const auto& [key, value] : envelope.dict()) fields.set(key, value);
    fields.remove("sign");
    fields.remove("sid");
    return fields;
}

pf::FormFields signedForm(const Value& fields, bool includeArrays) {
    pf::FormFields form;
    for (const auto& [key, value] : fields.dict()) form.emplace_back(key, value);
    form.emplace_back("sign", Value(ZqvNetAPIClient::signatureOf(fields, includeArrays)));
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

void refuse(const ZqvNetAPIClient::Failure& fail) {
    pf::dispatchMain([fail] {
        if (fail) fail(NetError{NetError::Kind::Refused, 0, "the address is neither https nor on this machine"});
    });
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

pf::HttpClient::Completion replyHandler(ZqvNetAPIClient::Success success, ZqvNetAPIClient::Failure fail) {
    return [success = std::move(success), fail = std::move(fail)](const pf::HttpResponse& response) {
        auto failWith = [&](NetError::Kind kind, std::string message) {
            if (fail) fail(NetError{kind, response.status, std::move(message)});
        };
        if (response.error != pf::HttpError::None) {
            failWith(kindOf(response.error), std::string(pf::httpErrorName(response.error)) + ": " +
                                                 response.errorMessage);
            return;
        }
        if (response.status < 200 || response.status >= 300) {
            failWith(NetError::Kind::HttpStatus, "HTTP status " + std::to_string(response.status));
            return;
        }
        auto reply = response.json();
        if (!reply) {
            failWith(NetError::Kind::BadReply, "the reply is not JSON");
            return;
        }
        const std::string code = PCMNWE::resultCode(*reply).value_or("");
        const Value empty = Value(Value::Dict{});
        if (code == "8000" || code == "9998") {
            endLogin(code);
            if (success) success(empty);
        } else if (code == "3005") {
            std::string message = PCMNWE::message(*reply);
            if (success) success(empty);
            if (auto presenter = ServicePresenter::current()) presenter->showServerMessage(message);
        } else if (success) {
            success(*reply);
        }
    };
}

}  // namespace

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
    // The dictionary iterates in exact byte order, so the stable sort leaves keys that are equal
    // case-insensitively ("A", "a") in that order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields.dict()) {
        if (key != "sign" && key != "sid") keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        return pf::compareCaseInsensitive(a, b) < 0;
    });
    std::string text;
    for (const auto& key : keys) {
        const Value& value = fields[key];
        if (value.isString()) {
            text += value.asString();
        } else if (includeArrays && value.isArray()) {
            for (const auto& element : value.arr()) {
                if (element.isString()) text += element.asString();
            }
        }
    }
    return pf::md5Hex(text);
}

void ZqvNetAPIClient::postRequestWithUrl(const std::string& url, const Value& dict, Success success, Failure fail) {
    if (!AppSettings::isPermittedAddress(url)) {
        refuse(fail);
        return;
    }
    Value fields = requestFields(dict, false);
    const double timeout = fields["writeTime"].isString() && !fields["writeTime"].asString().empty()
                               ? kWriteTimeout
                               : kTimeout;
    pf::HttpClient::shared()->postForm(url, signedForm(fields, true), timeout,
                                       replyHandler(std::move(success), std::move(fail)));
}

void ZqvNetAPIClient::postImagesRequestWithUrl(const std::string& url, const Value& dict,
                                               const std::vector<std::shared_ptr<pf::Image>>& images,
                                               const std::string& uploadName, Success success, Failure fail) {
    if (!AppSettings::isPermittedAddress(url)) {
        refuse(fail);
        return;
    }
    using Encoded = std::vector<std::vector<unsigned char>>;
    std::function<Encoded()> compress = [images] {
        Encoded encoded;
        for (const auto& image : images) {
            encoded.push_back(ImageCommon::compressImageToTargrtSize(kUploadImageMegabytes, image));
        }
        return encoded;
    };
    std::function<void(Encoded)> send = [url, dict, uploadName, success = std::move(success),
                                         fail = std::move(fail)](Encoded encoded) {
        if (auto presenter = ServicePresenter::current()) presenter->showUploadBusy(kUploadBusyText);
        Value fields = requestFields(dict, true);
        const std::string time = pf::DateFormatter::format(pf::Clock::now(), "yyyyMMddHHmmss");
        std::vector<pf::MultipartPart> parts;
        for (size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i].empty()) continue;
            parts.push_back(pf::MultipartPart{uploadName, time + std::to_string(i) + ".png", "image/png",
                                              std::move(encoded[i])});
        }
        pf::HttpClient::shared()->postMultipart(url, signedForm(fields, false), parts, kTimeout,
                                                replyHandler(success, fail));
    };
    pf::dispatchBackground<Encoded>(std::move(compress), std::move(send));
}
