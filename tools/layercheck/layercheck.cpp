// layercheck: holds every include line of the application and the platform to the layers that
// src/CMakeLists.txt declares, and keeps file-local names apart within each library.
//   qv_layercheck <checkout> <layers file>
// The layers file has one line per application folder, bottom first: "<folder>: <used folder>...".
// A file under src/<folder>/ may include its own folder, the platform and the folders it uses;
// never the test harness ("support/"). Every folder under src/ must be declared. A feature (any
// folder but core, widgets, base and app) uses no other feature: features reach each other by
// route and share what lives in core/ and widgets/. The platform includes no application folder.
// Unity builds compile the sources of one library (or test folder) together, a few at a time,
// so a name defined in an anonymous namespace of two files of one library clashes as soon as the
// two land in one batch; the check reports such names whatever the batches are today.
// The files of src/ include each other without a cycle (a header and its source are one file:
// A.cpp including B.h while B.cpp includes A.h is a cycle); a cycle is named with the include
// lines that close it. Cycles listed in tools/layercheck/allowed-cycles.txt (one a line, the files
// without extension) are reported without failing, as is any cycle inside the files of one line;
// a line whose files no longer hold a cycle is a breach, so the list only shrinks.
// One request function a service path: the paths the request files (src/**/PCMNWE*.h/.cpp) name
// in their code are each named in one folder only; a path two folders post has its function in
// core/.
// Prints each breach with its file and line; exit status 1 when there is one.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAllowedCycles = "tools/layercheck/allowed-cycles.txt";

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

// Each line of a file with its number (from 1).
void forEachLine(const fs::path& file, const std::function<void(int, const std::string&)>& take) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) take(number, line);
}

// The first path element of each quoted include, with its line number.
std::vector<std::pair<int, std::string>> includedFolders(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    std::vector<std::pair<int, std::string>> out;
    forEachLine(file, [&](int number, const std::string& line) {
        std::smatch m;
        if (std::regex_search(line, m, include)) out.emplace_back(number, m[1].str());
    });
    return out;
}

// Names defined at the top of the anonymous namespaces of a source file: constants, types,
// functions and aliases, with their line numbers.
std::vector<std::pair<int, std::string>> fileLocalNames(const fs::path& file) {
    static const std::regex type(R"(^(?:struct|class|enum(?: class)?|union)\s+(\w+))");
    static const std::regex alias(R"(^using\s+(\w+)\s*=)");
    static const std::regex variable(R"(^(?:[\w:<>,\s\*&]*?\s)?[\*&]?(\w+)(?:\[\])?\s*(?:=|\{|;))");
    static const std::regex function(R"(^[\w:<>,\s\*&]+?[\s\*&](\w+)\s*\()");
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(file);
    std::string line;
    int number = 0, depth = 0;
    std::vector<int> anonymousAt;  // brace depths at which an anonymous namespace opened
    bool inBlockComment = false;
    while (std::getline(in, line)) {
        ++number;
        std::string code = line;
        if (inBlockComment) {
            auto end = code.find("*/");
            if (end == std::string::npos) continue;
            code = code.substr(end + 2);
            inBlockComment = false;
        }
        if (auto c = code.find("//"); c != std::string::npos) code = code.substr(0, c);
        if (auto c = code.find("/*"); c != std::string::npos) {
            if (code.find("*/", c) == std::string::npos) inBlockComment = true;
            code = code.substr(0, c);
        }
        static const std::regex anonymous(R"(^\s*namespace\s*\{)");
        const bool opensAnonymous = code.find("namespace") != std::string::npos && std::regex_search(code, anonymous);
        const bool atTop = !anonymousAt.empty() && depth == anonymousAt.back() + 1 && !code.empty() &&
                           !std::isspace(static_cast<unsigned char>(code[0])) && code[0] != '}' && code[0] != '#';
        // A namespace alias may be repeated; everything else defined here may not.
        const bool namespaceAlias = code.rfind("namespace ", 0) == 0;
        if (atTop && !opensAnonymous && !namespaceAlias) {
            std::smatch m;
            if (std::regex_search(code, m, type) || std::regex_search(code, m, alias) ||
                std::regex_search(code, m, function) || std::regex_search(code, m, variable)) {
                const std::string name = m[1].str();
                static const std::set<std::string> keywords = {"return", "operator", "if", "for", "while",
                                                               "switch", "namespace", "template"};
                if (!keywords.count(name)) out.emplace_back(number, name);
            }
        }
        bool quoted = false;
        char quote = 0;
        for (size_t i = 0; i < code.size(); ++i) {
            char ch = code[i];
            if (quoted) {
                if (ch == '\\') ++i;
                else if (ch == quote) quoted = false;
                continue;
            }
            if (ch == '"' || ch == '\'') {
                // A raw string's body may hold anything: skip to its end on this line.
                if (ch == '"' && i > 0 && code[i - 1] == 'R') {
                    auto close = code.find(")\"", i);
                    if (close == std::string::npos) break;
                    i = close + 1;
                    continue;
                }
                quoted = true;
                quote = ch;
            } else if (ch == '{') {
                if (opensAnonymous && code.find('{') == i) anonymousAt.push_back(depth);
                ++depth;
            } else if (ch == '}') {
                --depth;
                if (!anonymousAt.empty() && depth == anonymousAt.back()) anonymousAt.pop_back();
            }
        }
    }
    return out;
}

// The sources compiled into one library or test program.
std::vector<std::vector<fs::path>> libraryFolders(const fs::path& root, const std::vector<std::string>& appFolders) {
    std::vector<std::vector<fs::path>> groups;
    for (const auto& name : appFolders) groups.push_back({root / "src" / name});
    groups.push_back({root / "platform/ui", root / "platform/controllers", root / "platform/lists"});
    for (const char* name : {"foundation", "net", "vendor", "draw", "automation"}) {
        groups.push_back({root / "platform" / name});
    }
    groups.push_back({root / "tests/support"});
    for (const auto& base : {root / "tests", root / "tests/platform"}) {
        if (!fs::exists(base)) continue;
        for (const auto& entry : fs::directory_iterator(base)) {
            const auto name = entry.path().filename().string();
            if (entry.is_directory() && name != "platform" && name != "support") groups.push_back({entry.path()});
        }
    }
    return groups;
}

// One include between two files of src/, a header and its source taken as one node ("core/PCMNWE").
struct Include {
    std::string to;
    fs::path file;
    int line;
};
using IncludeGraph = std::map<std::string, std::vector<Include>>;

std::string nodeOf(const std::string& relative) { return fs::path(relative).replace_extension().generic_string(); }

IncludeGraph includeGraph(const fs::path& src) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::map<std::string, std::vector<fs::path>> files;
    for (const auto& f : fs::recursive_directory_iterator(src)) {
        if (f.is_regular_file() && isSource(f.path())) {
            files[nodeOf(fs::relative(f.path(), src).generic_string())].push_back(f.path());
        }
    }
    IncludeGraph graph;
    for (auto& [node, paths] : files) {
        std::sort(paths.begin(), paths.end());  // the header first
        auto& edges = graph[node];
        for (const auto& path : paths) {
            std::ifstream in(path);
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch m;
                if (!std::regex_search(text, m, include)) continue;
                const std::string to = nodeOf(m[1].str());
                if (to == node || !files.count(to)) continue;
                if (std::none_of(edges.begin(), edges.end(), [&](const Include& e) { return e.to == to; })) {
                    edges.push_back({to, path, number});
                }
            }
        }
    }
    return graph;
}

// The strongly connected parts of more than one node (Tarjan), each sorted.
std::vector<std::vector<std::string>> cyclesOf(const IncludeGraph& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> out;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& e : graph.at(v)) {
            if (!index.count(e.to)) {
                visit(e.to);
                low[v] = std::min(low[v], low[e.to]);
            } else if (onStack.count(e.to)) {
                low[v] = std::min(low[v], index[e.to]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> part;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            part.push_back(w);
        } while (w != v);
        if (part.size() > 1) {
            std::sort(part.begin(), part.end());
            out.push_back(part);
        }
    };
    for (const auto& [node, edges] : graph) {
        if (!index.count(node)) visit(node);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The include lines of a shortest way round from the first file of `part` back to it.
std::vector<Include> wayRound(const IncludeGraph& graph, const std::vector<std::string>& part) {
    const std::set<std::string> inPart(part.begin(), part.end());
    const std::string& start = part.front();
    std::map<std::string, std::pair<std::string, Include>> reachedFrom;  // node: the node before it, the include
    std::vector<std::string> queue = {start};
    for (size_t i = 0; i < queue.size(); ++i) {
        const std::string at = queue[i];
        for (const auto& e : graph.at(at)) {
            if (e.to == start) {
                std::vector<Include> way = {e};
                for (std::string back = at; back != start; back = reachedFrom.at(back).first) {
                    way.insert(way.begin(), reachedFrom.at(back).second);
                }
                return way;
            }
            if (!inPart.count(e.to) || reachedFrom.count(e.to)) continue;
            reachedFrom.emplace(e.to, std::make_pair(at, e));
            queue.push_back(e.to);
        }
    }
    return {};
}

// The cycles allowed for now: one a line, the files of a cycle ('#' starts a comment).
struct AllowedCycle {
    int line;
    std::set<std::string> files;
};

std::vector<AllowedCycle> readAllowedCycles(const fs::path& file) {
    std::vector<AllowedCycle> out;
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        AllowedCycle cycle{number, {}};
        for (std::string w; words >> w;) cycle.files.insert(w);
        if (!cycle.files.empty()) out.push_back(std::move(cycle));
    }
    return out;
}

// The service paths ("family/action") a request file names in its code (comments left out), with
// their line numbers.
std::vector<std::pair<int, std::string>> requestPaths(const fs::path& file) {
    static const std::regex path(R"re("([A-Za-z][A-Za-z0-9_]*/[A-Za-z0-9_./]+)")re");
    static const std::regex include(R"(^\s*#\s*include)");
    std::vector<std::pair<int, std::string>> out;
    forEachLine(file, [&](int number, const std::string& line) {
        if (std::regex_search(line, include)) return;
        // The code before a comment: "//" outside a string.
        bool quoted = false;
        size_t end = line.size();
        for (size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '\\') {
                ++k;
            } else if (line[k] == '"') {
                quoted = !quoted;
            } else if (!quoted && line.compare(k, 2, "//") == 0) {
                end = k;
                break;
            }
        }
        const std::string code = line.substr(0, end);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), path); it != std::sregex_iterator(); ++it) {
            out.emplace_back(number, (*it)[1].str());
        }
    });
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

    static const std::set<std::string> kShared = {"core", "widgets", "base", "app"};
    for (const auto& name : layers.order) {
        if (kShared.count(name)) continue;
        for (const auto& used : layers.uses[name]) {
            if (!kShared.count(used)) {
                breach(root / "src/CMakeLists.txt", 0,
                       "src/" + name + " declares that it uses the feature " + used +
                           "; features reach each other by route (base/Contracts.h) and share what lives in "
                           "core/ and widgets/");
            }
        }
    }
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
    // File-local names: one definition per library.
    for (const auto& group : libraryFolders(root, layers.order)) {
        std::map<std::string, std::pair<fs::path, int>> seen;
        std::vector<fs::path> files;
        for (const auto& folder : group) {
            if (!fs::exists(folder)) continue;
            for (const auto& f : fs::recursive_directory_iterator(folder)) {
                if (f.is_regular_file() && f.path().extension() == ".cpp") files.push_back(f.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::set<std::string> inThisFile;
            for (const auto& [line, name] : fileLocalNames(file)) {
                if (!inThisFile.insert(name).second) continue;  // overloads within one file are fine
                auto [it, fresh] = seen.emplace(name, std::make_pair(file, line));
                if (!fresh) {
                    breach(file, line,
                           "file-local name \"" + name + "\" is also defined in " +
                               fs::relative(it->second.first, root).string() + ":" +
                               std::to_string(it->second.second) +
                               " (one library: a unity batch would hold both; rename one or share it)");
                }
            }
        }
    }

    // One request function a path: each path named by the request files of one folder only.
    {
        std::vector<fs::path> files;
        for (const auto& f : fs::recursive_directory_iterator(root / "src")) {
            if (f.is_regular_file() && isSource(f.path()) && f.path().filename().string().rfind("PCMNWE", 0) == 0) {
                files.push_back(f.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::map<std::string, std::pair<fs::path, int>> firstNamed;
        for (const auto& file : files) {
            for (const auto& [line, name] : requestPaths(file)) {
                auto [it, fresh] = firstNamed.emplace(name, std::make_pair(file, line));
                if (!fresh && it->second.first.parent_path() != file.parent_path()) {
                    breach(file, line,
                           "\"" + name + "\" is also posted by " + fs::relative(it->second.first, root).string() + ":" +
                               std::to_string(it->second.second) +
                               " (one request function a path: a path two folders post has its function in core/)");
                }
            }
        }
    }

    // Include cycles between files of src/.
    const fs::path allowFile = root / kAllowedCycles;
    const auto allowed = readAllowedCycles(allowFile);
    const auto graph = includeGraph(root / "src");
    const auto cycles = cyclesOf(graph);
    std::set<int> linesInUse;
    size_t allowedCount = 0;
    for (const auto& part : cycles) {
        const auto way = wayRound(graph, part);
        std::string what = "include cycle of " + std::to_string(part.size()) + " files (a header and its source are one):";
        for (const auto& name : part) what += " " + name;
        for (const auto& e : way) {
            what += "\n    " + fs::relative(e.file, root).generic_string() + ":" + std::to_string(e.line) + " includes " +
                    e.to;
        }
        const auto listed = std::find_if(allowed.begin(), allowed.end(), [&](const AllowedCycle& a) {
            return std::includes(a.files.begin(), a.files.end(), part.begin(), part.end());
        });
        if (listed != allowed.end()) {
            linesInUse.insert(listed->line);
            ++allowedCount;
            std::cout << kAllowedCycles << ":" << listed->line << ": allowed for now: " << what << "\n";
        } else {
            breach(way.empty() ? root / "src" : way.front().file, way.empty() ? 0 : way.front().line,
                   what + "\n    (a routes file registers, no screen includes it back; a cell tells its screen through "
                          "a delegate declared with the cell)");
        }
    }
    for (const auto& a : allowed) {
        if (linesInUse.count(a.line)) continue;
        std::string files;
        for (const auto& name : a.files) files += " " + name;
        breach(allowFile, a.line, "no include cycle is left among" + files + ": remove the line");
    }

    if (breaches) {
        std::cout << breaches << " breach(es) of the layers, of file-local names, of include cycles or of request paths\n";
        return 1;
    }
    std::cout << "layers hold: " << layers.order.size()
              << " application folders, no cycle between them; file-local names apart; each request path in one folder; ";
    if (allowedCount) {
        std::cout << allowedCount << " include cycle(s) between files allowed for now (" << kAllowedCycles << ")\n";
    } else {
        std::cout << "no include cycle between files\n";
    }
    return 0;
}
