// The question record: the asker's name, the thumbnail addresses of its photos and the badged
// title that the question rows and headers show.
#include "CoreRecordsFixture.h"

#include "core/ZqvQuestionListModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"
#include "support/Json.h"
#include "support/ScreenFixture.h"

namespace {

// The harness's sandbox with the bundle's pictures (the title's badges).
class QuestionRecord : public harness::ScreenTest {};

std::shared_ptr<ZqvQuestionListModel> question(const char* jsonText) {
    return ZqvQuestionListModel::fromDictionary(harness::json(jsonText));
}

// The badged title as text: "[picture]" for an icon, "<red:…>" around red text.
std::string describe(const pf::AttributedString& title) {
    std::string out;
    for (const auto& run : title.runs()) {
        const std::string text = pf::substring(title.string(), run.range.location, run.range.length);
        if (run.attributes.attachment) {
            out += "[" + (run.attributes.attachment->image ? run.attributes.attachment->image->name() : "?") + "]";
        } else if (run.attributes.foregroundColor == pf::Color::rgb255(253, 55, 96)) {
            out += "<red:" + text + ">";
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace

TEST_F(QuestionRecord, NameFallsBackToTheMaskedMobile) {
    const struct {
        const char* json;
        std::string name;
    } cases[] = {
        {R"({"userName":"小明","mobile":"13812345678"})", "小明"},
        {R"({"userName":"","mobile":"13812345678"})", "138****5678"},
        {R"({"userName":null,"mobile":"13812345678"})", "138****5678"},
        {R"({"mobile":"13812345678"})", "138****5678"},
        {R"({})", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(question(c.json)->userName(), c.name) << c.json;
}

TEST_F(QuestionRecord, PhotoAddressesBecomeThumbnailsAsTheyAreRead) {
    auto q = question(R"({"pcList":[{"bigpicPath":"http://x/a.jpg","id":1},{"bigpicPath":"http://x/p.png.png"},
                                     {"other":"http://x/c.jpg"},{"bigpicPath":"http://x/noext"}],
                          "awList":[{"bigpicPath":"http://x/d.JPG"}]})");
    ASSERT_EQ(q->pcList.size(), 4u);
    EXPECT_EQ(q->pcList[0]["bigpicPath"].asString(), "http://x/a_small.jpg");
    EXPECT_EQ(q->pcList[0]["id"].toInt(), 1) << "the rest of the photo is kept";
    EXPECT_EQ(q->pcList[1]["bigpicPath"].asString(), "http://x/p_small.png_small.png");
    EXPECT_EQ(q->pcList[2]["other"].asString(), "http://x/c.jpg");
    EXPECT_EQ(q->pcList[3]["bigpicPath"].asString(), "http://x/noext") << "no extension: no dot is rewritten";
    EXPECT_EQ(q->awList[0]["bigpicPath"].asString(), "http://x/d_small.JPG");
    EXPECT_TRUE(q->hasPhotos());
    EXPECT_FALSE(question(R"({"pcList":null})")->hasPhotos());
    EXPECT_FALSE(question(R"({"pcList":[]})")->hasPhotos());
}

TEST_F(QuestionRecord, BadgedTitle) {
    const struct {
        const char* json;
        std::string shown;
    } cases[] = {
        {R"({"state":"0","topState":"1","xsScore":"50","questionTitle":"去哪玩"})",
         "[stateCloste] [topImage] [pointsMoney]<red:+50 > 去哪玩"},
        {R"({"state":"1","topState":"0","xsScore":"","questionTitle":"去哪玩"})", "[pointsMoney]<red:+ > 去哪玩"},
        {R"({"state":"1","topState":"0","xsScore":80,"questionTitle":"去哪玩"})", "[pointsMoney]<red:+80 > 去哪玩"},
        {R"({"state":"1","questionTitle":"去哪玩"})", "去哪玩"},
        {R"({"state":"1","xsScore":null,"questionTitle":"去哪玩"})", "去哪玩"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(question(c.json)->getQuestionTitleWithFontSize(16)), c.shown) << c.json;
}

TEST_F(QuestionRecord, IconsSitTwoPointsLowPinnedOneAsHighAsALine) {
    auto title = question(R"({"state":"0","topState":"1","questionTitle":"t"})")->getQuestionTitleWithFontSize(15);
    const auto closed = title.attributesAt(0).attachment;
    const auto pinned = title.attributesAt(2).attachment;
    ASSERT_TRUE(closed && pinned);
    EXPECT_EQ(closed->bounds, pf::Rect(0, -2, 32, 15)) << "the picture's own size";
    // "高" in system 19 + 1 on the default 375 × 667 screen: 20 wide, 24 high → 24 − 4.
    const double line = pf::TextMetrics::current().lineHeight(pf::Font::system(20));
    EXPECT_EQ(pinned->bounds, pf::Rect(0, -2, line - 4, line - 4));
    EXPECT_EQ(ZqvQuestionListModel::returnCellHeightWithCellModel("WWW", {1000, 1000}, pf::Font::system(20)),
              pf::TextMetrics::current().widthOf("WWW", pf::Font::system(20)))
        << "a text wider than high gives its width";
}
