#include "app/DemoShell.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>

#include "core/SecretFields.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/vendor/Analytics.h"
#include "platform/automation/ScreenDriver.h"

namespace {

// Drops the blanks at the front of `s` (a view into the command line).
std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

// The path of an address: what follows the host, without the query or fragment.
std::string urlPath(const std::string& url) {
    size_t start = 0;
    if (auto scheme = url.find("://"); scheme != std::string::npos) {
        start = url.find('/', scheme + 3);
        if (start == std::string::npos) return "/";
    }
    size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Reads one argument off the front of `rest`: a "quoted text" or a blank-separated word.
// nullopt with `error` set when a quote is not closed; nullopt alone when nothing is left.
std::optional<std::string> takeArg(std::string_view& rest, std::string& error) {
    rest = skipBlanks(rest);
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '"') {
        size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            error = "unterminated quote";
            return std::nullopt;
        }
        std::string arg(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return arg;
    }
    size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string arg(rest.substr(0, end));
    rest.remove_prefix(end);
    return arg;
}

// The whole remainder as one argument; surrounding quotes are removed.
std::string restArg(std::string_view rest) {
    std::string arg = pf::trim(rest);
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
    return arg;
}

}  // namespace

struct DemoShell::Log {
    std::vector<SentRequest> requests;
};

// Forwards every call to the client it wraps and notes what was sent.
class DemoShell::Recorder : public pf::HttpClient {
public:
    Recorder(std::shared_ptr<pf::HttpClient> inner, std::shared_ptr<Log> log)
        : inner_(std::move(inner)), log_(std::move(log)) {}

    const std::shared_ptr<pf::HttpClient>& inner() const { return inner_; }

    std::shared_ptr<pf::HttpTask> postForm(const std::string& url, const pf::FormFields& fields,
                                           double timeoutSeconds, Completion completion) override {
        note("POST", url, fields, "");
        return inner_->postForm(url, fields, timeoutSeconds, std::move(completion));
    }
    std::shared_ptr<pf::HttpTask> postMultipart(const std::string& url, const pf::FormFields& fields,
                                                const std::vector<pf::MultipartPart>& parts, double timeoutSeconds,
                                                Completion completion) override {
        note("POST", url, fields, "multipart, " + std::to_string(parts.size()) + " part(s)");
        return inner_->postMultipart(url, fields, parts, timeoutSeconds, std::move(completion));
    }
    std::shared_ptr<pf::HttpTask> download(const std::string& url, const std::string& destinationPath,
                                           Progress progress, Completion completion,
                                           double timeoutSeconds) override {
        note("GET", url, {}, "download");
        return inner_->download(url, destinationPath, std::move(progress), std::move(completion), timeoutSeconds);
    }
    std::shared_ptr<pf::HttpTask> get(const std::string& url, const pf::HttpHeaders& headers, double timeoutSeconds,
                                      Completion completion, Progress progress) override {
        note("GET", url, {}, "");
        return inner_->get(url, headers, timeoutSeconds, std::move(completion), std::move(progress));
    }

private:
    void note(const char* method, const std::string& url, const pf::FormFields& fields, std::string note) {
        SentRequest r{method, urlPath(url), {}, std::move(note)};
        for (auto& [key, text] : pf::HttpClient::flattenFields(fields)) {
            if (!DemoShell::isSecretField(key)) r.fields.emplace_back(key, text);
        }
        log_->requests.push_back(std::move(r));
    }

    std::shared_ptr<pf::HttpClient> inner_;
    std::shared_ptr<Log> log_;
};

DemoShell::DemoShell(pf::ScreenDriver& driver, std::ostream& out)
    : driver_(driver), out_(out), log_(std::make_shared<Log>()) {
    ensureRecorder();
}

DemoShell::~DemoShell() {
    // Hand the process its own client back, unless someone replaced ours meanwhile.
    if (recorder_ && pf::HttpClient::shared() == recorder_) pf::HttpClient::setShared(recorder_->inner());
}

void DemoShell::ensureRecorder() {
    // A process reset puts the real client back: wrap whatever client is current again.
    auto current = pf::HttpClient::shared();
    if (recorder_ && current == recorder_) return;
    recorder_ = std::make_shared<Recorder>(current, log_);
    pf::HttpClient::setShared(recorder_);
}

bool DemoShell::isSecretField(const std::string& key) { return SecretFields::isSecret(key); }

std::vector<DemoShell::SentRequest> DemoShell::sentRequests() const { return log_->requests; }

bool DemoShell::failWith(const std::string& message) {
    out_ << "error: " << message << "\n";
    return false;
}

void DemoShell::printHelp() {
    out_ << "commands:\n"
            "  screen                   print the visible screen\n"
            "  tap TEXT                 tap the front-most view showing TEXT\n"
            "  type FIELD TEXT          type TEXT into the field found by placeholder, text or id\n"
            "                           (quote a FIELD with blanks: type \"a b\" text)\n"
            "  return                   press the return key of the focused field\n"
            "  swipe left|right|up|down swipe across the screen\n"
            "  back                     press the back button of the navigation bar\n"
            "  wait SECONDS             let time pass (replies arrive, timers fire)\n"
            "  alert BUTTON             press a button of the front-most alert\n"
            "  shot FILE.png            draw the screen to a picture\n"
            "  log                      the requests sent and the analytics events\n"
            "  help                     this list\n"
            "  quit                     leave the shell\n";
}

void DemoShell::printLog() {
    out_ << "requests (" << log_->requests.size() << "):\n";
    for (const auto& r : log_->requests) {
        out_ << "  " << r.method << " " << r.path;
        if (!r.note.empty()) out_ << " (" << r.note << ")";
        for (const auto& [key, text] : r.fields) out_ << " " << key << "=" << text;
        out_ << "\n";
    }
    const auto& records = pf::Analytics::shared().records();
    size_t count = std::count_if(records.begin(), records.end(), [](const pf::Analytics::Record& r) {
        return r.kind != pf::Analytics::Record::Kind::EndPage;
    });
    out_ << "analytics (" << count << "):\n";
    for (const auto& r : records) {
        if (r.kind == pf::Analytics::Record::Kind::Event) out_ << "  event " << r.name << "\n";
        if (r.kind == pf::Analytics::Record::Kind::BeginPage) out_ << "  page " << r.name << "\n";
    }
}

bool DemoShell::execute(const std::string& line) {
    ensureRecorder();
    std::string error;
    std::string_view rest = line;
    auto command = takeArg(rest, error);
    if (!command) return error.empty() ? true : failWith(error);
    const std::string& cmd = *command;
    auto driverResult = [this](bool ok) { return ok ? true : failWith(driver_.lastError()); };

    if (cmd == "screen") {
        driver_.pump(0);
        std::string screen = driver_.describe();
        out_ << (screen.empty() ? "(empty screen)\n" : screen);
        if (!screen.empty() && screen.back() != '\n') out_ << "\n";
        return true;
    }
    if (cmd == "tap" || cmd == "alert") {
        std::string text = restArg(rest);
        if (text.empty()) return failWith("usage: " + cmd + (cmd == "tap" ? " TEXT" : " BUTTON"));
        return driverResult(cmd == "tap" ? driver_.tap(text) : driver_.pressAlertButton(text));
    }
    if (cmd == "type") {
        auto field = takeArg(rest, error);
        if (!error.empty()) return failWith(error);
        std::string text = restArg(rest);
        if (!field || field->empty() || text.empty()) return failWith("usage: type FIELD TEXT");
        return driverResult(driver_.typeInto(*field, text));
    }
    if (cmd == "return") return driverResult(driver_.pressReturn());
    if (cmd == "back") return driverResult(driver_.back());
    if (cmd == "swipe") {
        std::string dir = pf::toLower(restArg(rest));
        pf::SwipeDirection d;
        if (dir == "left") d = pf::SwipeDirection::Left;
        else if (dir == "right") d = pf::SwipeDirection::Right;
        else if (dir == "up") d = pf::SwipeDirection::Up;
        else if (dir == "down") d = pf::SwipeDirection::Down;
        else return failWith("usage: swipe left|right|up|down");
        return driverResult(driver_.swipe(d));
    }
    if (cmd == "wait") {
        std::string arg = restArg(rest);
        char* end = nullptr;
        double seconds = arg.empty() ? NAN : std::strtod(arg.c_str(), &end);
        if (arg.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0)
            return failWith("usage: wait SECONDS (a number, 0 or more)");
        driver_.pump(seconds);
        return true;
    }
    if (cmd == "shot") {
        std::string path = restArg(rest);
        if (path.empty()) return failWith("usage: shot FILE.png");
        return shot(path);
    }
    if (cmd == "log") {
        printLog();
        return true;
    }
    if (cmd == "help") {
        printHelp();
        return true;
    }
    if (cmd == "quit" || cmd == "exit") {
        quit_ = true;
        return true;
    }
    return failWith("unknown command \"" + cmd + "\" (help lists the commands)");
}

bool DemoShell::shot(const std::string& path) {
    driver_.pump(0);  // finish pending layout first: drawing only reads frames
    pf::Bitmap picture = pf::drawScreen();
    if (picture.empty()) return failWith("nothing to draw: no window is visible");
    std::string error;
    if (!pf::writePng(picture, path, &error)) return failWith("cannot write " + path + ": " + error);
    out_ << "drew " << picture.width << "x" << picture.height << " to " << path << "\n";
    return true;
}

int DemoShell::runScript(std::istream& in) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(in, line)) {
        ++number;
        const std::string text = pf::trim(line);
        if (text.empty() || text.front() == '#') continue;
        out_ << "qorvane> " << text << "\n";
        if (!execute(text)) {
            out_ << "script stopped at line " << number << ": " << text << "\n";
            return 1;
        }
    }
    return 0;
}

int DemoShell::runInteractive(std::istream& in) {
    std::string line;
    while (!quit_) {
        out_ << "qorvane> " << std::flush;
        if (!std::getline(in, line)) {
            out_ << "\n";
            break;
        }
        execute(line);
    }
    return 0;
}
