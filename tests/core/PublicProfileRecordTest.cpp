// A member's public profile as the home page reads it: the derived texts and the photo wall's
// thumbnail addresses.
#include <gtest/gtest.h>

#include <string>

#include "core/PersonalCenterHeadModel.h"
#include "support/Json.h"

namespace {

std::shared_ptr<PersonalCenterHeadModel> profile(const std::string& jsonText) {
    return PersonalCenterHeadModel::fromDictionary(harness::json(jsonText));
}

TEST(PublicProfileRecord, DerivedTexts) {
    struct Case {
        const char* json;
        const char* sex;
        const char* single;
        const char* age;
        const char* level;
    };
    const Case cases[] = {
        {R"({"sex":"0","isSingle":"6","age":"25","level":"1003"})", "男", "保密", "25岁", "3"},
        {R"({"sex":"1","isSingle":"0","age":"","level":"2010"})", "女", "", "保密", "10"},
        {R"({"sex":"","isSingle":"7","level":""})", "女", "", "保密", "0"},
        {R"({"isSingle":"1","age":null,"level":"7"})", "女", "单身", "保密", "7"},
        {R"({"isSingle":"4","age":30,"level":"1001"})", "女", "已婚", "30岁", "1"},
        {R"({"isSingle":"2","level":"abc"})", "女", "找基友", "保密", "0"},
        {R"({"isSingle":"5","level":"3205"})", "女", "独身主义", "保密", "205"},
        // The level's integer value: the digits it starts with, after blanks and a sign.
        {R"({"level":" 1003"})", "女", "", "保密", "3"},
        {R"({"level":"2010级"})", "女", "", "保密", "10"},
        {R"({"level":"+1007"})", "女", "", "保密", "7"},
        {R"({"level":"1e3"})", "女", "", "保密", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto p = profile(c.json);
        EXPECT_EQ(p->sexText(), c.sex);
        EXPECT_EQ(p->singleText(), c.single);
        EXPECT_EQ(p->ageText(), c.age);
        EXPECT_EQ(p->levelText(), c.level);
    }
}

TEST(PublicProfileRecord, MaskedMobileIsKeptOnTheRecord) {
    struct Case {
        const char* json;
        const char* masked;
    };
    for (const Case& c : {Case{R"({"mobile":"13812345678"})", "138****5678"}, Case{R"({"mobile":"123456"})", "123456"},
                          Case{R"({"mobile":"1234567"})", "123****"}, Case{"{}", ""}}) {
        SCOPED_TRACE(c.json);
        auto p = profile(c.json);
        EXPECT_EQ(p->dealMobileText(), c.masked);
        EXPECT_EQ(p->dealMobile, c.masked);
        EXPECT_EQ(p->mobile, profile(c.json)->mobile) << "the number itself stays";
    }
}

TEST(PublicProfileRecord, WallPhotosCarryTheirThumbnailAddresses) {
    struct Case {
        const char* address;
        const char* thumbnail;  // nullptr: the entry loses its address
    };
    const Case cases[] = {
        {"http://h/a.jpg", "http://h/a_small.jpg"},
        {"http://h/a.png", "http://h/a_small.png"},
        {"http://h/A.JPG", "http://h/A_small.JPG"},
        {"http://h/x.png/a.png", "http://h/x_small.png/a_small.png"},
        {"http://h/a.jpeg", nullptr},
        {"http://h/a.PNG", nullptr},
        {"http://h/a.Jpg", nullptr},
        {"http://h/a.jpg?v=1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        pf::Value data = harness::json(R"({"photoList":[{"photoId":"P7"}]})");
        data.dict()["photoList"].arr()[0].set("photoUrl", c.address);
        auto p = PersonalCenterHeadModel::fromDictionary(data);
        ASSERT_EQ(p->photoList.size(), 1u);
        const pf::Value& entry = p->photoList.arr()[0];
        EXPECT_EQ(entry["photoId"], pf::Value("P7"));
        if (c.thumbnail) {
            EXPECT_EQ(entry["photoUrl"], pf::Value(c.thumbnail));
        } else {
            EXPECT_FALSE(entry.dict().count("photoUrl")) << entry.toJson();
        }
    }
    EXPECT_TRUE(profile(R"({"photoList":[]})")->photoList.isArray());
    EXPECT_TRUE(profile(R"({"photoList":[]})")->photoList.empty());
    EXPECT_TRUE(profile("{}")->photoList.isAbsent()) << "no list sent: none";
}

TEST(PublicProfileRecord, MedalsAndCountersFromTheReply) {
    auto p = profile(R"({"medalList":[{"taskId":2},{"taskId":"5"}],"fansCount":12,"focusCount":null})");
    ASSERT_EQ(p->medalList.size(), 2u);
    EXPECT_EQ(p->medalList[1]->taskId, 5);
    EXPECT_EQ(p->fansCount, "12");
    EXPECT_EQ(p->focusCount, "");
}

}  // namespace
