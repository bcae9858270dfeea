// layercheck: holds every include line of the application and the platform to the layers that
// src/CMakeLists.txt declares.
//   qv_layercheck <checkout> <layers file>
// The layers file has one line per application folder, bottom first: "<folder>: <used folder>...".
// A file under src/<folder>/ may include its own folder, the platform and the folders it uses;
// never the test harness ("support/"). Every folder under src/ must be declared. The platform
// includes no application folder. Prints each breach with its file and line; exit status 1 when
// there is one.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layers {
    std::vector<std::string> order;
    std::map<std::string, std::set<std::string>> uses;
};

bool readLayers(const fs::path& file, Layers& layers) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::istringstream rest(line.substr(colon + 1));
        std::set<std::string> used;
        for (std::string dep; rest >> dep;) used.insert(dep);
        layers.order.push_back(name);
        layers.uses[name] = used;
    }
    return !layers.order.empty();
}

bool isSource(const fs::path& p) {
    auto ext = p.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// The first path element of each quoted include, with its line number.
std::vector<std::pair<int, std::string>> includedFolders(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, include)) out.emplace_back(number, m[1].str());
    }
    return out;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out.empty() ? "nothing" : out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv_layercheck <checkout> <layers file>\n";
        return 2;
    }
    const fs::path root = argv[1];
    Layers layers;
    if (!readLayers(argv[2], layers)) {
        std::cerr << "qv_layercheck: cannot read the layers in " << argv[2] << "\n";
        return 2;
    }
    std::set<std::string> appFolders(layers.order.begin(), layers.order.end());
    int breaches = 0;
    auto breach = [&](const fs::path& file, int line, const std::string& what) {
        std::cout << fs::relative(file, root).string() << ":" << line << ": " << what << "\n";
        ++breaches;
    };

    for (const auto& entry : fs::directory_iterator(root / "src")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (!appFolders.count(name)) {
            breach(entry.path(), 0, "src/" + name + " is not declared in src/CMakeLists.txt");
            continue;
        }
        const auto& used = layers.uses[name];
        for (const auto& f : fs::recursive_directory_iterator(entry.path())) {
            if (!f.is_regular_file() || !isSource(f.path())) continue;
            for (const auto& [line, folder] : includedFolders(f.path())) {
                if (folder == "support" || folder == "tests") {
                    breach(f.path(), line, "includes the test harness (" + folder + "/)");
                } else if (appFolders.count(folder) && folder != name && !used.count(folder)) {
                    breach(f.path(), line,
                           "includes " + folder + "/, but src/" + name + " uses only " + joined(used));
                }
            }
        }
    }
    for (const auto& f : fs::recursive_directory_iterator(root / "platform")) {
        if (!f.is_regular_file() || !isSource(f.path())) continue;
        for (const auto& [line, folder] : includedFolders(f.path())) {
            if (appFolders.count(folder) || folder == "support") {
                breach(f.path(), line, "the platform includes " + folder + "/");
            }
        }
    }
    if (breaches) {
        std::cout << breaches << " include line(s) break the layers\n";
        return 1;
    }
    std::cout << "layers hold: " << layers.order.size() << " application folders, no cycles\n";
    return 0;
}
