// The demo service answers from resources/demo: every fixture must be a whole reply envelope.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/BuildPaths.h"
#include "platform/foundation/Value.h"

TEST(DemoFixtures, EveryFixtureIsAReplyEnvelope) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(BuildPaths::resourcesDir()) / "demo";
    ASSERT_TRUE(fs::is_directory(root));
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto reply = pf::Value::parseJson(text.str());
        ASSERT_TRUE(reply) << entry.path() << " is not JSON";
        EXPECT_TRUE((*reply)["result"]["code"].isString()) << entry.path();
        EXPECT_TRUE((*reply)["result"].has("msg")) << entry.path();
    }
    EXPECT_GT(count, 0);
}
