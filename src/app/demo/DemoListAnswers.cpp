// Lists: the lists the demo member keeps (travellers, booking contacts and delivery addresses),
// which saves and deletions change.
#include <algorithm>
#include <vector>

#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"

namespace demo {

using pf::Value;

namespace {

// A list the demo member keeps: the list path answers the rows (at first those of its fixture's
// `data`), a save adds a row under a new id (an empty id) or changes the row of its id, a delete
// removes the row of its id. Save fields become row keys through `keys` (all fields but the
// envelope and `isTask` when there is none).
struct KeptList {
    const char* listPath;
    const char* idField;   // the row's id in the save and delete forms
    const char* idPrefix;  // of the ids the demo gives new rows
    std::vector<std::pair<const char*, const char*>> keys;  // form field → row key
    const char* soleFlag = nullptr;  // a row key that one row at most holds as "1" (the default)
};

// The kept rows of `list` (section "lists", under the list's path).
Value::Array& rowsOf(const Request& r, const KeptList& list) {
    Value& lists = r.state.section("lists");
    Value& rows = lists.dict()[list.listPath];
    if (!rows.isArray()) {
        rows = Value::makeArray();
        if (auto fixture = r.fixtures.read(list.listPath); fixture && (*fixture)["data"].isArray()) rows = (*fixture)["data"];
    }
    return rows.arr();
}

Answer keptRows(KeptList list) {
    return [list](const Request& r) -> std::optional<Reply> {
        Value data = Value::makeArray();
        for (const auto& row : rowsOf(r, list)) data.push(row);
        return Reply{200, Value::makeDict({{"result", okResult()}, {"data", data}}).toJson()};
    };
}

Answer saveRow(KeptList list) {
    return [list](const Request& r) -> std::optional<Reply> {
        auto& rows = rowsOf(r, list);
        const std::string id = r.field(list.idField);
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const Value& row) { return !id.empty() && row["id"].asString() == id; });
        Value row = Value::makeDict();
        if (list.keys.empty()) {
            for (const auto& [key, value] : r.fields) {
                if (!isEnvelopeField(key)) row.set(key, value);
            }
        } else {
            for (const auto& [key, rowKey] : list.keys) row.set(rowKey, r.field(key));
        }
        if (list.soleFlag && row[list.soleFlag].toString() == "1") {
            for (auto& other : rows) other.set(list.soleFlag, "0");
        }
        if (same != rows.end()) {
            *same = row;
        } else {
            Value& lists = r.state.section("lists");
            const long last = long(lists["lastId"].toInt()) + 1;
            lists.set("lastId", last);
            row.set("id", list.idPrefix + std::to_string(last));
            // Setting "lastId" may have moved the section's entries, the rows among them.
            rowsOf(r, list).push_back(row);
        }
        return Reply{200, Value::makeDict({{"result", okResult()}}).toJson()};
    };
}

Answer deleteRow(KeptList list) {
    return [list](const Request& r) -> std::optional<Reply> {
        auto& rows = rowsOf(r, list);
        const std::string id = r.field(list.idField);
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const Value& row) { return !id.empty() && row["id"].asString() == id; });
        if (same == rows.end()) {
            return Reply{200, Value::makeDict({{"result", Value::makeDict({{"code", Facts::kNoOrderCode},
                                                                           {"msg", Facts::kNoRowText}})},
                                               {"message", Facts::kNoRowText}})
                                  .toJson()};
        }
        rows.erase(same);
        return Reply{200, Value::makeDict({{"result", okResult()}}).toJson()};
    };
}

void addKeptList(AnswerTable& table, const KeptList& list, const char* savePath, const char* deletePath) {
    table.add(list.listPath, keptRows(list));
    table.add(savePath, saveRow(list));
    table.add(deletePath, deleteRow(list));
}

}  // namespace

void addListAnswers(AnswerTable& table) {
    addKeptList(table, {"traveler/getAllTravelers", "id", "T", {}, nullptr}, "traveler/saveOrUpdate", "traveler/deleteTraveler");
    addKeptList(table,
                {"commonContact/search",
                 "contact.id",
                 "C",
                 {{"contact.id", "id"},
                  {"contact.MSurname", "msurname"},
                  {"contact.MMobile", "mmobile"},
                  {"contact.MEmail", "memail"},
                  {"contact.MEmberID", "memberID"}},
                 nullptr},
                "commonContact/saveOrUpdate", "commonContact/delete");
    // The delivery addresses (none at first); a new default address takes the mark from the others.
    addKeptList(table,
                {"deliveryAddress/list",
                 "deliveryAddress.id",
                 "A",
                 {{"deliveryAddress.id", "id"},
                  {"deliveryAddress.memberId", "memberId"},
                  {"deliveryAddress.invoiceType", "invoiceType"},
                  {"deliveryAddress.invoiceTitle", "invoiceTitle"},
                  {"deliveryAddress.contractMobile", "contractMobile"},
                  {"deliveryAddress.contractUser", "contractUser"},
                  {"deliveryAddress.area", "area"},
                  {"deliveryAddress.detailedAddress", "detailedAddress"},
                  {"deliveryAddress.postcode", "postcode"},
                  {"deliveryAddress.is_default", "is_default"}},
                 "is_default"},
                "deliveryAddress/save", "deliveryAddress/delete");
}

}  // namespace demo
