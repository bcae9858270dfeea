// The picture catalogue says of every picture how it is drawn: the words or symbol it carries
// ("shows"), or that it carries none ("plain": a background, a bubble, a frame, a photo
// placeholder, a divider; a background a screen writes its texts on may give its "tone"). No
// stand-in then needs its catalogue name written on it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/BuildPaths.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Color.h"

namespace {

// What is wrong with one entry of the catalogue ("" when nothing).
std::string entryProblem(const std::string& name, const pf::Value& entry) {
    const pf::Value& shows = entry["shows"];
    const pf::Value& plain = entry["plain"];
    const bool says = shows.isString() && !shows.asString().empty();
    const bool isPlain = plain.isBool() && plain.toBool();
    const std::string add = "add \"shows\": \"<the words or symbol the picture carries>\" (a button's word, \"✓\", \"›\", "
                            "\"⚙\", \"⇪\", \"📷\") or \"plain\": true (a background, a bubble, a frame, a photo "
                            "placeholder, a divider)";
    if (!entry.isDict()) return "\"" + name + "\" is not an object";
    if (says && isPlain) return "\"" + name + "\" says both what it shows and that it is plain: keep one";
    if (!shows.isNil() && !says) return "\"" + name + "\" has a \"shows\" that is no words: " + add;
    if (!plain.isNil() && !plain.isBool()) return "\"" + name + "\" has a \"plain\" that is not true: " + add;
    if (!says && !isPlain) return "\"" + name + "\" says neither what the picture shows nor that it is plain: " + add;
    const pf::Value& tone = entry["tone"];
    if (!tone.isNil() && !says && !(tone.isString() && pf::Color::fromHexString(tone.asString()))) {
        return "\"" + name + "\" has a \"tone\" that is no colour: write \"#RRGGBB\"";
    }
    if (!tone.isNil() && says) return "\"" + name + "\" has a \"tone\" but shows words: a tone is a plain background's";
    return {};
}

std::vector<std::string> catalogueProblems(const pf::Value& catalogue) {
    std::vector<std::string> out;
    for (const auto& [name, entry] : catalogue.dict()) {
        if (auto problem = entryProblem(name, entry); !problem.empty()) out.push_back(problem);
    }
    return out;
}

}  // namespace

TEST(ImageCatalogue, EveryPictureSaysWhatItShowsOrThatItIsPlain) {
    const std::string path = std::string(BuildPaths::resourcesDir()) + "/images/catalog.json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    auto catalogue = pf::Value::parseJson(text.str());
    ASSERT_TRUE(catalogue && catalogue->isDict()) << path;
    EXPECT_GT(catalogue->dict().size(), 300u);
    for (const auto& problem : catalogueProblems(*catalogue)) ADD_FAILURE() << path << ": " << problem;
}

// The check itself, on entries made to fail it.
TEST(ImageCatalogue, TheCheckNamesEachEntryAndWhatToAdd) {
    const auto catalogue = pf::Value::parseJson(R"({
        "jia": {"w": 40, "h": 40, "shows": "+"},
        "navBg": {"w": 375, "h": 64, "plain": true},
        "setting": {"w": 30, "h": 30},
        "blank": {"w": 30, "h": 30, "shows": ""},
        "both": {"w": 30, "h": 30, "shows": "✓", "plain": true},
        "odd": {"w": 30, "h": 30, "plain": "yes"},
        "ticket": {"w": 300, "h": 100, "plain": true, "tone": "#FFFFFF"},
        "smudge": {"w": 300, "h": 100, "plain": true, "tone": "white"},
        "stamp": {"w": 60, "h": 60, "shows": "已取消", "tone": "#FFFFFF"}})");
    ASSERT_TRUE(catalogue);
    const auto problems = catalogueProblems(*catalogue);
    ASSERT_EQ(problems.size(), 6u);
    auto said = [&](const std::string& part) {
        for (const auto& p : problems) {
            if (p.find(part) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(said("\"setting\" says neither what the picture shows nor that it is plain: add \"shows\": \"<the "
                     "words or symbol the picture carries>\""));
    EXPECT_TRUE(said("\"blank\" has a \"shows\" that is no words"));
    EXPECT_TRUE(said("\"both\" says both what it shows and that it is plain: keep one"));
    EXPECT_TRUE(said("\"odd\" has a \"plain\" that is not true"));
    EXPECT_TRUE(said("\"smudge\" has a \"tone\" that is no colour"));
    EXPECT_TRUE(said("\"stamp\" has a \"tone\" but shows words"));
}
