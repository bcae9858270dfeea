#pragma once
// ServiceReply: one reply of the service, decoded once by the service client.
//
//   accepted   `result.code` is "1000": `data` holds the payload;
//   refused    a reply came with another code (or none): `code` and `message` say why;
//   handled    the client acted on the reply itself ("8000" and "9998" end the login, "3005"
//              shows its message) and hands the caller nothing: no code, no message, no data;
//   failed     no usable reply (no connection, time-out, HTTP status, not JSON): `error`.
//
// `data` maps into a record with record<T>() / records<T>() (T a QV_FIELDS record): a missing
// or mistyped payload gives nullptr / an empty list, never an exception. The decoded reply is
// kept once: `body` and `data` are views of it (copying a reply copies no value). A reply that
// is an rvalue (std::move(reply).records<T>()) gives its values over to the records when no copy
// of it, its body or its data shares them; it is left without its body, its data emptied.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SharedValue.h"
#include "core/ZqvBaseModel.h"
#include "platform/foundation/Value.h"

namespace pf {
class JsonDocument;
}

// The failure of a request: what went wrong, the HTTP status when a reply arrived, and a text
// for the developer (never shown as is, never containing the request).
struct NetError {
    enum class Kind {
        Refused,     // the address may not be used (pf::AddressRule)
        Connection,  // no connection, or it broke
        Timeout,     // no reply within the time-out
        HttpStatus,  // a reply with a status outside 200–299
        BadReply,    // a reply that is not JSON, or past its size, depth or identifier budget
        Cancelled,
        Other,
    };
    Kind kind = Kind::Other;
    int status = 0;
    std::string message;
};

struct ServiceReply {
    enum class Kind { Accepted, Refused, Handled, Failed };
    static constexpr const char* kDataKey = "data";  // the payload's key in the reply

    Kind kind = Kind::Failed;
    std::string code;     // `result.code` as text ("" when there is none)
    std::string message;  // `result.msg` as text ("" when there is none)
    SharedValue data;     // `data` as it came (nil when absent), inside `body`
    SharedValue body;     // the whole reply as it came; an empty dictionary when handled
    NetError error;       // when failed
    // What the request's mapper made of an accepted reply, off the main thread; null when the
    // reply was not accepted or the request had no mapper.
    std::shared_ptr<const void> mapped;

    bool accepted() const { return kind == Kind::Accepted; }
    // A reply came that is not "1000" (handled replies included: they carry no code).
    bool refused() const { return kind == Kind::Refused || kind == Kind::Handled; }
    bool handled() const { return kind == Kind::Handled; }
    bool failed() const { return kind == Kind::Failed; }
    // `mapped` as the type its request's mapper made (ZqvNetAPIClient::mapping<T>); nullptr when
    // there is none.
    template <class T> const T* mappedAs() const { return static_cast<const T*>(mapped.get()); }

    // `data` as a record; nullptr when it is not a dictionary.
    template <class T>
    std::shared_ptr<T> record() const& {
        if (!data.isDict()) return nullptr;
        return T::fromDictionary(data.value());
    }
    template <class T>
    std::shared_ptr<T> record() && {
        pf::Value* own = ownedData(nullptr);
        return own ? T::fromDictionary(std::move(*own)) : record<T>();
    }
    // `data` (or its `key` member) as a list of records; dictionaries only, in order.
    template <class T>
    std::vector<std::shared_ptr<T>> records(const char* key = nullptr) const& {
        const pf::Value& list = key ? data[key] : data.value();
        return T::arrayOfModelsFromDictionaries(list);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> records(const char* key = nullptr) && {
        pf::Value* own = ownedData(key);
        return own ? T::arrayOfModelsFromDictionaries(std::move(*own)) : records<T>(key);
    }

    // Decodes an HTTP reply body that was read as JSON (the client's rules not applied).
    static ServiceReply fromReply(const pf::Value& reply);
    // The same, taking the decoded body over instead of copying it.
    static ServiceReply fromReply(pf::Value&& reply);
    static ServiceReply failure(NetError error);
    static ServiceReply handledByClient();

private:
    // `data` (or its `key` member) to be taken over, when this reply alone holds it (its body
    // is let go first); nullptr otherwise.
    pf::Value* ownedData(const char* key);
};

// The `data` of an accepted reply as its request's mapper reads it, off the main thread
// (ZqvNetAPIClient::Mapper), from the reply's text read once: built whole, or, for a list, one
// element at a time, each handed over before the next is built. Records made of a list that way
// take their element's values over, and a long list is never held as values beside its records.
// The client makes one for a reply that keeps to the depth budget.
class ReplyData {
public:
    explicit ReplyData(const pf::JsonDocument& document) : document_(document) {}
    ReplyData(const ReplyData&) = delete;
    ReplyData& operator=(const ReplyData&) = delete;

    // `data` built whole (nil when absent); the handler's reply holds it as well.
    const pf::Value& value();
    // `data` built whole and handed over (nil when absent): the handler's reply then holds none.
    pf::Value take();
    // `data` so taken as a record of T (nullptr when it is not a dictionary).
    template <class T>
    std::shared_ptr<T> record() {
        return T::fromDictionary(take());
    }
    // The number of elements of `data` when it is a list, else 0.
    size_t listSize() const;
    // When `data` is a list: each element built and handed to `take` in turn; the handler's reply
    // then holds an empty list. Nothing is handed over otherwise.
    void forEachElement(const std::function<void(pf::Value&&)>& take);
    // The same for a list inside `data`, a dictionary: its member `path[0]` (of a repeated key
    // the last), a dictionary when the path goes on, and so on to the list ({"root"}: `data`.`root`).
    // The handler's reply then holds `data` with an empty list there.
    using Path = std::vector<std::string>;
    size_t listSize(const Path& path) const;
    void forEachElement(const Path& path, const std::function<void(pf::Value&&)>& take);
    // `data`'s dictionaries (or those of the list at `path`) as records of T, each taking its
    // element's values over; other elements are skipped.
    template <class T>
    std::vector<std::shared_ptr<T>> records() {
        std::vector<std::shared_ptr<T>> made;
        made.reserve(std::min(listSize(), ZqvRecordBudget::affordable(ZqvRecordBudget::costOf<T>())));
        forEachElement(recordsInto(made));
        return made;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> records(const Path& path) {
        std::vector<std::shared_ptr<T>> made;
        made.reserve(std::min(listSize(path), ZqvRecordBudget::affordable(ZqvRecordBudget::costOf<T>())));
        forEachElement(path, recordsInto(made));
        return made;
    }

    // For the client, once the mapper has run: what the handler's reply holds as `data` (nil when
    // the reply has none).
    pf::Value left() &&;

private:
    template <class T>
    static std::function<void(pf::Value&&)> recordsInto(std::vector<std::shared_ptr<T>>& made) {
        return [&made](pf::Value&& element) {
            if (auto record = T::fromDictionary(std::move(element))) made.push_back(std::move(record));
        };
    }

    const pf::JsonDocument& document_;
    std::optional<pf::Value> whole_;
    bool handedOver_ = false;
    // Where in `data` the list handed over was (none: empty).
    Path handedPath_;
};

// The readers of a reply envelope, for every caller (the service client, the demo service).
namespace PCMNWE {

// The `code` of the reply's `result`, as text (a number the service sends as such becomes its
// decimal text); nullopt when there is no code (no `result`, a missing or null code).
std::optional<std::string> resultCode(const pf::Value& reply);
// The `msg` of the reply's `result` as text; "" when absent.
std::string message(const pf::Value& reply);

}  // namespace PCMNWE
