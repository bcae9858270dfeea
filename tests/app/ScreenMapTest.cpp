// The screen map (docs/SCREENS.md) against the routes the application registers: every route
// named in Routes.h, RootRoutes.h, Contracts.h and the screens headers (base/screens/) that is
// registered at launch is in the map, and every route the map names is registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRoutes.h"
#include "base/Router.h"
#include "platform/automation/ScreenDriver.h"
#include "support/TestPaths.h"

namespace {

std::string readSource(const std::string& path) {
    std::ifstream in(TestPaths::sourceDir() + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

// Every "<folder>/<name>" text of a header's constants.
std::set<std::string> routeNames(const std::string& header) {
    static const std::regex name(R"re("([a-z_]+/[A-Za-z]+)")re");
    std::set<std::string> out;
    const std::string text = readSource(header);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
        out.insert((*it)[1].str());
    }
    return out;
}

// The routes of the map's last column ("`folder/name`").
std::set<std::string> mappedRoutes() {
    static const std::regex route(R"(`([a-z_]+/[A-Za-z]+)`)");
    std::set<std::string> out;
    std::istringstream lines(readSource("docs/SCREENS.md"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| ", 0) != 0) continue;
        const std::string last = line.substr(line.rfind(" | ") + 3);
        for (auto it = std::sregex_iterator(last.begin(), last.end(), route); it != std::sregex_iterator(); ++it) {
            out.insert((*it)[1].str());
        }
    }
    return out;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += " " + n;
    return out;
}

}  // namespace

TEST(ScreenMap, NamesEveryRegisteredRouteAndNoOther) {
    pf::ScreenDriver d;
    AppRoutes::registerAll();
    std::set<std::string> registered;
    std::vector<std::string> headers = {"src/base/Routes.h", "src/base/RootRoutes.h", "src/base/Contracts.h"};
    for (const auto& entry : std::filesystem::directory_iterator(TestPaths::sourceDir() + "/src/base/screens")) {
        headers.push_back("src/base/screens/" + entry.path().filename().string());
    }
    for (const auto& header : headers) {
        for (const auto& name : routeNames(header)) {
            if (Router::hasRoute(name)) registered.insert(name);
        }
    }
    ASSERT_FALSE(registered.empty());
    const std::set<std::string> mapped = mappedRoutes();
    std::set<std::string> missing, unknown;
    for (const auto& name : registered) {
        if (!mapped.count(name)) missing.insert(name);
    }
    for (const auto& name : mapped) {
        if (!Router::hasRoute(name)) unknown.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "registered, not in docs/SCREENS.md:" << joined(missing);
    EXPECT_TRUE(unknown.empty()) << "in docs/SCREENS.md, not registered:" << joined(unknown);
}
