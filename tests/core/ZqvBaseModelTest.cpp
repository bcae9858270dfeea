#include <functional>

#include "CoreRecordsFixture.h"
#include "core/ZqvBaseModel.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"

using pf::Value;

namespace {

class ItemRecord : public ZqvBaseModel {
    QV_FIELDS(ItemRecord, (Text, title), (Int, qty))
};

class SampleRecord : public ZqvBaseModel {
    QV_FIELDS(SampleRecord,
              (Text, name),
              (Text, certType, "1"),
              (Int, level, 3),
              (Real, price),
              (Flag, isHot),
              (OptInt, stock),
              (Raw, tags),
              (Record<ItemRecord>, main),
              (RecordList<ItemRecord>, items),
              (Text, operator_))
};

class ExtendedRecord : public SampleRecord {
    QV_FIELDS_EXTEND(ExtendedRecord, SampleRecord, (Text, extra), (RecordList<ExtendedRecord>, children))
};

Value json(const char* text) {
    auto v = Value::parseJson(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Value());
}

struct FillCase {
    const char* what;
    const char* reply;
    std::function<void(const SampleRecord&)> check;
};

TEST_F(CoreRecordsTest, ZqvBaseModelFillsDeclaredFieldsByKey) {
    const FillCase cases[] = {
        {"missing keys keep the construction's values", R"({})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.certType, "1");
             EXPECT_EQ(r.level, 3);
             EXPECT_EQ(r.name, "");
             EXPECT_FALSE(r.stock.has_value());
             EXPECT_EQ(r.main, nullptr);
         }},
        {"null empties a field, also one with an initial value",
         R"({"certType": null, "level": null, "stock": null, "tags": null, "main": null, "items": null})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.certType, "");
             EXPECT_EQ(r.level, 0);
             EXPECT_FALSE(r.stock.has_value());
             EXPECT_TRUE(r.tags.isNil());
             EXPECT_EQ(r.main, nullptr);
             EXPECT_TRUE(r.items.empty());
         }},
        {"numbers for text fields become decimal text", R"({"name": 12, "certType": 3.5, "operator": true})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.name, "12");
             EXPECT_EQ(r.certType, "3.5");
             EXPECT_EQ(r.operator_, "1");
         }},
        {"text for number fields is read leniently",
         R"({"level": "12", "price": "3.5abc", "isHot": "YES", "stock": "7"})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.level, 12);
             EXPECT_DOUBLE_EQ(r.price, 3.5);
             EXPECT_TRUE(r.isHot);
             EXPECT_EQ(r.stock, 7);
         }},
        {"a nested dictionary becomes the declared record", R"({"main": {"title": "A", "qty": "2", "junk": 1}})",
         [](const SampleRecord& r) {
             ASSERT_NE(r.main, nullptr);
             EXPECT_EQ(r.main->title, "A");
             EXPECT_EQ(r.main->qty, 2);
         }},
        {"a list becomes records, elements that are not dictionaries skipped",
         R"({"items": [{"title": "a"}, "x", null, 5, {"title": "b"}]})",
         [](const SampleRecord& r) {
             ASSERT_EQ(r.items.size(), 2u);
             EXPECT_EQ(r.items[0]->title, "a");
             EXPECT_EQ(r.items[1]->title, "b");
         }},
        {"unknown keys are ignored; other lists are kept as sent",
         R"({"unknown": 1, "name": "n", "tags": ["x", 1]})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.name, "n");
             EXPECT_EQ(r.tags, json(R"(["x", 1])"));
             EXPECT_FALSE(r.toDictionary().has("unknown"));
         }},
        {"a value of the wrong kind empties the field",
         R"({"name": {"a": 1}, "certType": [1], "main": "text", "items": {"title": "a"}})",
         [](const SampleRecord& r) {
             EXPECT_EQ(r.name, "");
             EXPECT_EQ(r.certType, "");
             EXPECT_EQ(r.main, nullptr);
             EXPECT_TRUE(r.items.empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = SampleRecord::fromDictionary(json(c.reply));
        ASSERT_NE(record, nullptr);
        c.check(*record);
    }
}

TEST_F(CoreRecordsTest, ZqvBaseModelGivesNoRecordForInputThatIsNotADictionary) {
    for (const Value& input : {Value(), Value::null(), Value("{}"), Value(3), json("[{}]")}) {
        EXPECT_EQ(SampleRecord::fromDictionary(input), nullptr) << input.toJson();
    }
    SampleRecord record;
    record.name = "kept";
    EXPECT_FALSE(record.initWithDictionary(json(R"([{"name": "x"}])")));
    EXPECT_EQ(record.name, "kept");
    // A list of replies keeps only the dictionaries.
    auto list = ItemRecord::arrayOfModelsFromDictionaries(json(R"([{"title": "a"}, [], "b", {"qty": 1}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->qty, 1);
}

TEST_F(CoreRecordsTest, ZqvBaseModelDictionaryFormHoldsFieldsWithValuesAndRoundTrips) {
    auto record = SampleRecord::fromDictionary(json(R"({
        "name": "", "certType": "2", "price": 9.5, "isHot": 1, "tags": ["t"],
        "main": {"title": "M", "qty": 4}, "items": [{"title": "i", "qty": 1}], "operator": "op", "extra": "x"})"));
    ASSERT_NE(record, nullptr);
    // Empty text, absent numbers and records give no entry; numbers and flags always do.
    EXPECT_EQ(record->toDictionary(), json(R"({
        "certType": "2", "level": 3, "price": 9.5, "isHot": true, "tags": ["t"],
        "main": {"title": "M", "qty": 4}, "items": [{"title": "i", "qty": 1}], "operator": "op"})"));
    auto again = SampleRecord::fromDictionary(record->toDictionary());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->toDictionary(), record->toDictionary());

    // An extending record fills and gives back its base's fields and its own.
    auto extended = ExtendedRecord::fromDictionary(
        json(R"({"name": "base", "extra": "own", "children": [{"extra": "child", "level": 1}]})"));
    ASSERT_NE(extended, nullptr);
    EXPECT_EQ(extended->name, "base");
    EXPECT_EQ(extended->extra, "own");
    ASSERT_EQ(extended->children.size(), 1u);
    EXPECT_EQ(extended->children[0]->extra, "child");
    EXPECT_EQ(extended->toDictionary()["children"][0]["level"], Value(1));
    EXPECT_EQ(extended->toDictionary()["name"], Value("base"));
}

TEST_F(CoreRecordsTest, ZqvBaseModelCopyIsDeepAndKeepsTheClass) {
    auto record = ExtendedRecord::fromDictionary(json(R"({
        "name": "n", "level": 7, "stock": 2, "isHot": true, "extra": "e",
        "main": {"title": "M"}, "items": [{"title": "a"}], "children": [{"extra": "c"}]})"));
    ASSERT_NE(record, nullptr);
    auto copy = record->mutableCopy();
    EXPECT_EQ(copy->toDictionary(), record->toDictionary());

    copy->main->title = "changed";
    copy->items[0]->title = "changed";
    copy->children[0]->extra = "changed";
    copy->items.push_back(std::make_shared<ItemRecord>());
    EXPECT_EQ(record->main->title, "M");
    EXPECT_EQ(record->items[0]->title, "a");
    EXPECT_EQ(record->children[0]->extra, "c");
    EXPECT_EQ(record->items.size(), 1u);

    // Copying through the base keeps the record's own class and its own fields.
    const ZqvBaseModel& asBase = *record;
    auto viaBase = std::dynamic_pointer_cast<ExtendedRecord>(asBase.copyRecord());
    ASSERT_NE(viaBase, nullptr);
    EXPECT_EQ(viaBase->extra, "e");
    EXPECT_EQ(viaBase->stock, 2);
}

TEST_F(CoreRecordsTest, ZqvBaseModelArchivesReadBackExactlyAndDamagedFilesReadAsAbsent) {
    const std::string path = pf::FileManager::join(pf::Sandbox::documentsPath(), "record.arc");
    const std::string listPath = pf::FileManager::join(pf::Sandbox::documentsPath(), "records.arc");
    auto record = SampleRecord::fromDictionary(
        json(R"({"name": "张三", "certType": "", "level": 0, "main": {"title": "M"}, "items": [{"qty": 2}]})"));
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->archiveToFile(path));
    // The archived form is the record's JSON text under "json".
    EXPECT_TRUE(record->archiveValue()["json"].isString());

    auto back = SampleRecord::unarchiveFromFile(path);
    ASSERT_NE(back, nullptr);
    // Emptied fields stay empty rather than coming back with the construction's values.
    EXPECT_EQ(back->certType, "");
    EXPECT_EQ(back->level, 0);
    EXPECT_EQ(back->toDictionary(), record->toDictionary());

    ASSERT_TRUE(SampleRecord::archiveListToFile({record, record->mutableCopy()}, listPath));
    auto list = SampleRecord::unarchiveListFromFile(listPath);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1]->items[0]->qty, 2);

    // Missing, damaged and foreign files, and a list read as one record, all read as absent.
    EXPECT_EQ(SampleRecord::unarchiveFromFile(path + ".missing"), nullptr);
    EXPECT_EQ(ItemRecord::unarchiveFromFile(path), nullptr);
    EXPECT_EQ(SampleRecord::unarchiveFromFile(listPath), nullptr);
    EXPECT_FALSE(SampleRecord::unarchiveListFromFile(path).has_value());
    ASSERT_TRUE(pf::FileManager::writeFile(path, "{\"archive\": \"record:SampleRecord\", \"vers"));
    EXPECT_EQ(SampleRecord::unarchiveFromFile(path), nullptr);
    ASSERT_TRUE(pf::FileManager::writeFile(
        listPath, R"({"archive": "records:SampleRecord", "version": 1, "root": [{"json": "{\"name\": \"a\"}"},
                      {"json": "not json"}]})"));
    EXPECT_FALSE(SampleRecord::unarchiveListFromFile(listPath).has_value());
}

TEST_F(CoreRecordsTest, ZqvBaseModelNumbersThatAreNotFiniteReadAsZeroAndArchivesRoundTrip) {
    const std::string path = pf::FileManager::join(pf::Sandbox::documentsPath(), "numbers.arc");
    for (const char* text : {"inf", "-inf", "nan", "NAN", "infinity", "1e999", "-1e999"}) {
        SCOPED_TRACE(text);
        auto record = SampleRecord::fromDictionary(Value::makeDict({{"price", Value(text)}, {"stock", Value(text)}}));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->price, 0.0);
        ASSERT_TRUE(record->archiveToFile(path));
        auto back = SampleRecord::unarchiveFromFile(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->dictionaryForm(true), record->dictionaryForm(true));
    }
}

// A record mapped from a dictionary it takes its values over from is the record mapped by
// copying, field for field, whatever kind each value came as.
class ShadowingRecord : public SampleRecord {
    // `name` again: two fields read the entry "name".
    QV_FIELDS_EXTEND(ShadowingRecord, SampleRecord, (Text, name), (Raw, more))
};

TEST_F(CoreRecordsTest, ZqvBaseModelTakingValuesOverGivesTheRecordCopyingGives) {
    const char* replies[] = {
        R"({})",
        R"({"name": "张三丰的一个很长的名字", "certType": "2", "operator": "op", "extra": "e"})",
        R"({"name": 12, "certType": 3.5, "operator": true, "level": "12", "price": "3.5abc", "isHot": "YES",
            "stock": "7"})",
        R"({"name": null, "certType": null, "level": null, "stock": null, "tags": null, "main": null, "items": null})",
        R"({"name": {"a": 1}, "certType": [1], "main": "text", "items": {"title": "a"}, "children": "x"})",
        R"({"tags": {"deep": [{"x": "一个很长很长的文本值"}, [1, 2.5, null, true]]}, "more": [["a"], {"b": {}}],
            "main": {"title": "M", "qty": "2", "junk": 1}, "items": [{"title": "a"}, "x", null, {"title": "b"}],
            "children": [{"name": "c", "children": [{"extra": "grandchild", "tags": [1]}]}]})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        const Value dictionary = json(reply);
        auto copied = ShadowingRecord::fromDictionary(dictionary);
        Value givenUp = dictionary;
        auto taken = ShadowingRecord::fromDictionary(std::move(givenUp));
        ASSERT_TRUE(copied && taken);
        EXPECT_EQ(taken->dictionaryForm(true), copied->dictionaryForm(true));
        if (dictionary["name"].isString()) {
            EXPECT_EQ(givenUp["name"], Value("")) << "taken over, not copied";
        }
        EXPECT_EQ(taken->name, copied->name);
        EXPECT_EQ(taken->SampleRecord::name, copied->SampleRecord::name);
        EXPECT_EQ(copied->name, copied->SampleRecord::name);
        // Lists: one record per dictionary element, by either road.
        const Value list = Value::makeArray({dictionary, Value("x"), dictionary});
        auto copiedList = ShadowingRecord::arrayOfModelsFromDictionaries(list);
        auto takenList = ShadowingRecord::arrayOfModelsFromDictionaries(Value(list));
        ASSERT_EQ(takenList.size(), 2u);
        ASSERT_EQ(copiedList.size(), 2u);
        EXPECT_EQ(takenList[1]->dictionaryForm(true), copiedList[1]->dictionaryForm(true));
    }
    // A dictionary far larger than the record: each field finds its own key.
    Value wide = Value::makeDict({{"title", Value("t")}, {"qty", Value("4")}});
    for (int i = 0; i < 40; ++i) wide.set("k" + std::to_string(i), Value(i));
    for (auto item : {ItemRecord::fromDictionary(wide), ItemRecord::fromDictionary(Value(wide))}) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->title, "t");
        EXPECT_EQ(item->qty, 4);
    }
}

}  // namespace
