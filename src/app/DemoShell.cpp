#include "app/DemoShell.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/KLCircleViewController.h"
#include "app/LaunchGuideView.h"
#include "widgets/EScrollerView.h"
#include "home/HomeViewController.h"
#include "home/updateVersionView.h"
#include "core/SecretFields.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/draw/Contrast.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLParts.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/PushService.h"

namespace {

constexpr double kNoReplyBudget = std::numeric_limits<double>::infinity();

// The main loop's waits for replies while the shell runs something: each wait at most `limit`
// seconds, all of them together at most `budget` seconds; put back as they were afterwards.
class ReplyWaits {
public:
    ReplyWaits(double limit, double budget) : asked_(budget) {
        auto& loop = pf::RunLoop::main();
        loop.settleLimit = limit;
        loop.settleBudget = budget;
    }
    // Real seconds the waits so far drew on the budget (0 without one).
    double drawn() const {
        return std::isfinite(asked_) ? asked_ - pf::RunLoop::main().settleBudget : 0;
    }
    ~ReplyWaits() {
        auto& loop = pf::RunLoop::main();
        loop.settleLimit = limit_;
        loop.settleBudget = budget_;
    }
    ReplyWaits(const ReplyWaits&) = delete;
    ReplyWaits& operator=(const ReplyWaits&) = delete;

private:
    const double asked_;
    const double limit_ = pf::RunLoop::main().settleLimit;
    const double budget_ = pf::RunLoop::main().settleBudget;
};

// Drops the blanks at the front of `s` (a view into the command line).
std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

// What follows the service's own host address in `url` (from the "/" that ends it: the demo
// service's key, part of that address, is left out), or nullopt when `url` is not on that host.
std::optional<std::string> belowMainHost(const std::string& url) {
    const std::string host = AppSettings::shared().mainHost();
    if (host.empty() || host.back() != '/' || !pf::hasPrefix(url, host)) return std::nullopt;
    return url.substr(host.size() - 1);
}

// The path of an address: what follows the host, without the query or fragment. On the
// service's own host what follows its host address is taken, so the log shows "/rest/…" and
// never the key.
std::string urlPath(const std::string& url) {
    std::string path = url;
    if (auto below = belowMainHost(url)) {
        path = *below;
    } else if (auto scheme = url.find("://"); scheme != std::string::npos) {
        const size_t start = url.find('/', scheme + 3);
        if (start == std::string::npos) return "/";
        path = url.substr(start);
    }
    return path.substr(0, path.find_first_of("?#"));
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

namespace {

// The `result` of a reply envelope; nullopt when the reply is not JSON within the reply budgets
// (as HttpResponse::json reads it). Only `result` is built: a long reply's `data` is read in
// pieces and never made into values (the hall's 250,000 winners, 6.3 MB, would be some 73 MB of them).
std::optional<pf::Value> envelopeResult(const std::string& body) {
    const pf::InputLimits limits = pf::InputLimits::current();
    auto document = pf::JsonDocument::readInPieces(body, limits.jsonDepth, limits.replyTextBytes, "data");
    if (!document || !document->walk(SIZE_MAX, [](std::string_view) { return false; }).withinDepth) return std::nullopt;
    return document->member("result");
}

}  // namespace

// Forwards every call to the client it wraps and notes what was sent and what came back.
class DemoShell::Recorder : public pf::HttpClient {
public:
    Recorder(std::shared_ptr<pf::HttpClient> inner, std::shared_ptr<Log> log)
        : inner_(std::move(inner)), log_(std::move(log)) {}

    const std::shared_ptr<pf::HttpClient>& inner() const { return inner_; }

    std::shared_ptr<pf::HttpTask> postForm(const std::string& url, const pf::FormFields& fields,
                                           double timeoutSeconds, Prepare prepare, Completion completion) override {
        size_t at = note("POST", url, fields, "");
        return inner_->postForm(url, fields, timeoutSeconds, std::move(prepare), noteReply(at, std::move(completion)));
    }
    std::shared_ptr<pf::HttpTask> postMultipart(const std::string& url, const pf::FormFields& fields,
                                                const std::vector<pf::MultipartPart>& parts, double timeoutSeconds,
                                                Prepare prepare, Completion completion) override {
        size_t at = note("POST", url, fields, "multipart, " + std::to_string(parts.size()) + " part(s)");
        return inner_->postMultipart(url, fields, parts, timeoutSeconds, std::move(prepare),
                                     noteReply(at, std::move(completion)));
    }
    std::shared_ptr<pf::HttpTask> download(const std::string& url, const std::string& destinationPath,
                                           Progress progress, Completion completion,
                                           double timeoutSeconds) override {
        size_t at = note("GET", url, {}, "download");
        return inner_->download(url, destinationPath, std::move(progress), noteReply(at, std::move(completion)),
                                timeoutSeconds);
    }
    std::shared_ptr<pf::HttpTask> get(const std::string& url, const pf::HttpHeaders& headers, double timeoutSeconds,
                                      Completion completion, Progress progress) override {
        size_t at = note("GET", url, {}, "");
        return inner_->get(url, headers, timeoutSeconds, noteReply(at, std::move(completion)), std::move(progress));
    }

private:
    size_t note(const char* method, const std::string& url, const pf::FormFields& fields, std::string note) {
        SentRequest r;
        r.method = method;
        r.path = urlPath(url);
        r.note = std::move(note);
        for (auto& [key, text] : pf::HttpClient::flattenFields(fields)) {
            if (!DemoShell::isSecretField(key)) r.fields.emplace_back(key, text);
        }
        log_->requests.push_back(std::move(r));
        return log_->requests.size() - 1;
    }

    // The completion, preceded by a note of the reply: its status, or why none came, and the
    // code and message of a reply envelope.
    Completion noteReply(size_t at, Completion completion) {
        std::weak_ptr<Log> weak = log_;
        return [weak, at, completion = std::move(completion)](const pf::HttpResponse& response) {
            if (auto log = weak.lock(); log && at < log->requests.size()) {
                SentRequest& r = log->requests[at];
                r.answered = true;
                r.status = response.status;
                if (response.error != pf::HttpError::None) {
                    r.failure = pf::toLower(pf::httpErrorName(response.error));
                } else if (auto result = envelopeResult(response.body)) {
                    r.code = (*result)["code"].toString();
                    r.message = (*result)["msg"].toString();
                }
            }
            if (completion) completion(response);
        };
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


bool DemoShell::failWith(const std::string& message) {
    // A message of several lines (the views a TEXT names) is printed line by line, each written
    // as visible text; a text from the screen or the service inside it is escaped where it is put
    // in, so that its own line breaks show as "\n".
    out_ << "error: ";
    const auto lines = pf::components(message, "\n");
    for (size_t i = 0; i < lines.size(); ++i) out_ << (i ? "\n" : "") << pf::visibleText(lines[i]);
    out_ << "\n";
    return false;
}

void DemoShell::printHelp() {
    out_ << "commands:\n"
            "  screen                   print the visible screen (tappable views, covered ones)\n"
            "  tap TEXT                 tap the view showing TEXT (text, placeholder, id or picture\n"
            "                           name; a calendar day by its number), when a touch at its\n"
            "                           centre reaches it; a TEXT of several views taps none\n"
            "  tap TEXT #N              tap the Nth (from 1) of the views TEXT names, top to bottom\n"
            "  tap @X,Y                 tap the point X,Y of the screen (in points)\n"
            "  type FIELD TEXT          tap the field found by placeholder, text or id as a person\n"
            "                           does and type TEXT (quote a FIELD with blanks: type \"a b\" x)\n"
            "  clear FIELD              delete the text of the field\n"
            "  return                   press the return key of the focused field\n"
            "  pick ROW                 turn the wheel of the picker on screen that has ROW to it\n"
            "  swipe left|right|up|down swipe across the screen\n"
            "  drag up|down POINTS      drag the front-most list by POINTS and let go: it stops\n"
            "                           where the finger does (a row a swipe flies past); a list\n"
            "                           that shows all it holds does not move\n"
            "  back                     tap the screen's way back (back button, close control, or\n"
            "                           outside an overlay that a tap there closes); on a pane, name\n"
            "                           the swipe that leaves it\n"
            "  dismiss                  close what stands in front of the screen: guides, the\n"
            "                           start advert, notices, an optional update prompt\n"
            "  wait SECONDS             let time pass (replies arrive, timers fire)\n"
            "  alert BUTTON             press a button of the front-most alert\n"
            "  shot FILE.png            draw the screen to a picture and check that its texts read,\n"
            "                           whole where they are amounts\n"
            "  log                      the requests sent, with their replies, and the analytics events\n"
            "  push background|open KEY ID [BADGE]\n"
            "                           a push with the detail KEY (chat, newFocus, …), content ID\n"
            "                           and badge (1): arriving while the application is in the\n"
            "                           background, or opened by the member from the notifications\n"
            "  open URL                 hand the address URL to the application, as the browser\n"
            "                           does when a page's link leads back to it (the addresses the\n"
            "                           application opens are printed as \"browser: URL\", a page of\n"
            "                           the service by its path on it, with the links of a web page)\n"
            "  help                     this list\n"
            "  quit                     leave the shell\n";
}

void DemoShell::printLog() {
    out_ << "requests (" << log_->requests.size() << "):\n";
    for (const auto& r : log_->requests) {
        // What the application sent and the service answered may hold anything: control
        // characters are written as visible escapes, so that no text drives the terminal.
        out_ << "  " << r.method << " " << pf::visibleText(r.path);
        if (!r.note.empty()) out_ << " (" << r.note << ")";
        for (const auto& [key, text] : r.fields) out_ << " " << pf::visibleText(key) << "=" << pf::visibleText(text);
        if (!r.answered) {
            out_ << " -> no reply yet";
        } else if (!r.failure.empty()) {
            out_ << " -> failed: " << pf::visibleText(r.failure);
        } else {
            out_ << " -> " << r.status;
            if (!r.code.empty()) out_ << " " << pf::visibleText(r.code);
            if (!r.message.empty()) out_ << " " << pf::visibleText(r.message);
        }
        out_ << "\n";
    }
    const auto& records = pf::Analytics::shared().records();
    size_t count = std::count_if(records.begin(), records.end(), [](const pf::Analytics::Record& r) {
        return r.kind != pf::Analytics::Record::Kind::EndPage;
    });
    out_ << "analytics (" << count << "):\n";
    for (const auto& r : records) {
        if (r.kind == pf::Analytics::Record::Kind::Event) out_ << "  event " << pf::visibleText(r.name) << "\n";
        if (r.kind == pf::Analytics::Record::Kind::BeginPage) out_ << "  page " << pf::visibleText(r.name) << "\n";
    }
}

// Says which view took the tap just made.
bool DemoShell::tapped(bool ok) {
    if (!ok) return failWith(driver_.lastError());
    out_ << "tapped " << pf::visibleText(driver_.lastTappedName()) << "\n";
    return true;
}

namespace {

// "@X,Y": a point of the screen.
std::optional<pf::Point> pointArgument(const std::string& arg) {
    if (arg.size() < 4 || arg.front() != '@') return std::nullopt;
    auto comma = arg.find(',');
    if (comma == std::string::npos) return std::nullopt;
    std::string xs = arg.substr(1, comma - 1), ys = arg.substr(comma + 1);
    char* end = nullptr;
    double x = std::strtod(xs.c_str(), &end);
    if (xs.empty() || *end != '\0' || !std::isfinite(x)) return std::nullopt;
    double y = std::strtod(ys.c_str(), &end);
    if (ys.empty() || *end != '\0' || !std::isfinite(y)) return std::nullopt;
    return pf::Point{x, y};
}

}  // namespace

bool DemoShell::execute(const std::string& line) {
    const bool ok = executeCommand(line);
    showBrowser();
    showDialler();
    return ok;
}

void DemoShell::showDialler() {
    const auto& numbers = pf::Dialler::shared().numbers();
    for (; diallerShown_ < numbers.size(); ++diallerShown_) out_ << "dialler: " << pf::visibleText(numbers[diallerShown_]) << "\n";
}

bool DemoShell::openAddress(const std::string& url) {
    if (url.empty()) return failWith("usage: open URL");
    const bool taken = pf::Application::shared().handleOpenURL(url, "com.apple.mobilesafari");
    driver_.pump(1);
    out_ << (taken ? "opened: " : "not taken: ") << pf::visibleText(url) << "\n";
    return true;
}

std::string DemoShell::shownAddress(const std::string& url) const {
    if (auto below = belowMainHost(url)) return *below + " on " + serviceName_;
    return pf::printableAddress(url);
}

void DemoShell::showBrowser() {
    const auto& opened = pf::Application::shared().openedURLs();
    for (; browserShown_ < opened.size(); ++browserShown_) {
        const std::string url = opened[browserShown_];
        out_ << "browser: " << pf::visibleText(shownAddress(url)) << "\n";
        if (!pf::hasPrefix(url, "http://") && !pf::hasPrefix(url, "https://")) continue;
        auto page = std::make_shared<std::string>();
        auto loaded = std::make_shared<bool>(false);
        pf::HttpClient::shared()->get(url, {}, 10, [page, loaded](const pf::HttpResponse& response) {
            if (response.succeeded()) *page = response.body;
            *loaded = true;
        });
        // The page is a reply like any other: on the real clock its wait comes out of the
        // command's wait for replies (on the virtual clock every settle takes its own share).
        auto& loop = pf::RunLoop::main();
        const double from = pf::Clock::now();
        driver_.runUntil([loaded] { return *loaded; }, pf::Clock::isVirtual() ? 10 : std::clamp(loop.settleBudget, 0.0, 10.0));
        if (!pf::Clock::isVirtual()) loop.settleBudget -= pf::Clock::now() - from;
        // The page's links, as a person sees them on it.
        for (size_t at = page->find("href=\""); at != std::string::npos; at = page->find("href=\"", at)) {
            at += 6;
            const size_t end = page->find('"', at);
            const size_t textStart = page->find('>', end);
            const size_t textEnd = page->find('<', textStart);
            if (end == std::string::npos || textEnd == std::string::npos) break;
            out_ << "  link: " << pf::visibleText(page->substr(at, end - at)) << " ("
                 << pf::visibleText(page->substr(textStart + 1, textEnd - textStart - 1)) << ")\n";
        }
    }
}

bool DemoShell::executeCommand(const std::string& line) {
    ensureRecorder();
    std::string error;
    std::string_view rest = line;
    auto command = takeArg(rest, error);
    if (!command) return error.empty() ? true : failWith(error);
    const std::string& cmd = *command;
    if (cmd == "screen") {
        driver_.pump(0);
        std::string screen = driver_.describe();
        out_ << (screen.empty() ? "(empty screen)\n" : screen);
        if (!screen.empty() && screen.back() != '\n') out_ << "\n";
        return true;
    }
    if (cmd == "tap") return tap(restArg(rest));
    if (cmd == "back") return back();
    if (cmd == "dismiss") return dismiss();
    if (cmd == "shot") {
        std::string path = restArg(rest);
        if (path.empty()) return failWith("usage: shot FILE.png");
        return shot(path);
    }
    if (cmd == "push") return push(rest);
    if (cmd == "open") return openAddress(restArg(rest));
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
    if (auto done = executeInput(cmd, rest)) return *done;
    return failWith("unknown command \"" + cmd + "\" (help lists the commands)");
}

std::optional<bool> DemoShell::executeInput(const std::string& cmd, std::string_view rest) {
    auto driverResult = [this](bool ok) { return ok ? true : failWith(driver_.lastError()); };
    std::string error;
    if (cmd == "alert") {
        std::string text = restArg(rest);
        if (text.empty()) return failWith("usage: alert BUTTON");
        return driverResult(driver_.pressAlertButton(text));
    }
    if (cmd == "type") {
        auto field = takeArg(rest, error);
        if (!error.empty()) return failWith(error);
        std::string text = restArg(rest);
        if (!field || field->empty() || text.empty()) return failWith("usage: type FIELD TEXT");
        letTheScreenSettle();
        return driverResult(driver_.typeInto(*field, text));
    }
    if (cmd == "clear") {
        std::string field = restArg(rest);
        if (field.empty()) return failWith("usage: clear FIELD");
        letTheScreenSettle();
        return driverResult(driver_.clear(field));
    }
    if (cmd == "return") return driverResult(driver_.pressReturn());
    if (cmd == "pick") {
        const std::string row = restArg(rest);
        if (row.empty()) return failWith("usage: pick ROW");
        letTheScreenSettle();
        return driverResult(driver_.pick(row));
    }
    if (cmd == "swipe") {
        std::string dir = pf::toLower(restArg(rest));
        pf::SwipeDirection d;
        if (dir == "left") d = pf::SwipeDirection::Left;
        else if (dir == "right") d = pf::SwipeDirection::Right;
        else if (dir == "up") d = pf::SwipeDirection::Up;
        else if (dir == "down") d = pf::SwipeDirection::Down;
        else return failWith("usage: swipe left|right|up|down");
        letTheScreenSettle();
        return driverResult(driver_.swipe(d));
    }
    if (cmd == "drag") {
        auto dir = takeArg(rest, error);
        if (!error.empty()) return failWith(error);
        const std::string amount = restArg(rest);
        char* end = nullptr;
        const double points = amount.empty() ? NAN : std::strtod(amount.c_str(), &end);
        if (!dir || (*dir != "up" && *dir != "down") || amount.empty() || *end != '\0' || !std::isfinite(points) ||
            points <= 0) {
            return failWith("usage: drag up|down POINTS");
        }
        letTheScreenSettle();
        // The list under the middle of the screen that scrolls up and down, as a finger there finds it.
        auto key = pf::Window::keyWindow();
        std::shared_ptr<pf::ScrollView> list;
        bool still = false;  // a list is there, showing all it holds
        if (key) {
            const pf::Rect screen = key->bounds();
            for (auto v = driver_.viewAt({screen.midX(), screen.midY()}); v && !list; v = v->superview()) {
                auto candidate = std::dynamic_pointer_cast<pf::ScrollView>(v);
                if (candidate && candidate->canScrollVertically()) list = candidate;
                else if (candidate) still = true;
            }
        }
        // On a screen tall enough for all its rows a list does not move under the finger.
        if (!list && still) {
            out_ << "the list under the middle of the screen shows all it holds: nothing moves\n";
            return true;
        }
        if (!list) return failWith("no list under the middle of the screen scrolls up and down");
        list->simulateDrag(0, *dir == "up" ? -points : points);
        driver_.pump(0);
        return true;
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
    return std::nullopt;
}

// ---- tap and back ----

namespace {

// The longest the shell lets the screen come to rest before a tap: a screen pushed or popped, a
// sheet coming up (their animations last well under a second).
constexpr double kLongestSettle = 2.0;

// The carousel showing a page whose picture is `name`, and that page's index among its entries;
// no carousel when no visible one has such a page.
std::pair<std::shared_ptr<EScrollerView>, size_t> carouselPage(const pf::ScreenDriver& driver, const std::string& name) {
    for (const auto& v : driver.visibleViews()) {
        auto carousel = std::dynamic_pointer_cast<EScrollerView>(v);
        if (!carousel) continue;
        const auto& pages = carousel->pageViews();
        const size_t entries = carousel->images().size();
        for (size_t p = 0; p < pages.size(); ++p) {
            if (pages[p]->displayText() != name) continue;
            // With more than one entry the pages wrap: a copy of the last entry comes first.
            const size_t entry = entries > 1 ? (p + entries - 1) % entries : p;
            return {carousel, entry};
        }
    }
    return {nullptr, 0};
}

// The carousel stands still on its entry `entry`.
bool carouselShows(const EScrollerView& carousel, size_t entry) {
    if (carousel.currentIndex() != entry) return false;
    if (carousel.images().size() < 2) return true;
    const double width = carousel.bounds().width();
    return std::abs(carousel.scrollView()->contentOffset().x - double(entry + 1) * width) < 0.5;
}

}  // namespace

void DemoShell::letTheScreenSettle() {
    driver_.pump(0);  // what is pending is laid out and the replies in flight arrive first
    if (pf::animationsInFlight() > 0) driver_.runUntil([] { return pf::animationsInFlight() == 0; }, kLongestSettle);
}

bool DemoShell::tap(const std::string& text) {
    if (text.empty()) return failWith("usage: tap TEXT | tap TEXT #N | tap @X,Y");
    letTheScreenSettle();
    if (text.front() == '@') {
        auto point = pointArgument(text);
        if (!point) return failWith("usage: tap @X,Y (a point of the screen, in points)");
        return tapped(driver_.tapAt(*point));
    }
    // "TEXT #N": the Nth of the views TEXT names, in reading order.
    if (auto hash = text.rfind(" #"); hash != std::string::npos && hash + 2 < text.size() &&
                                      text.find_first_not_of("0123456789", hash + 2) == std::string::npos) {
        const long nth = std::stol(text.substr(hash + 2));
        if (nth < 1) return failWith("usage: tap TEXT #N (N from 1: the Nth match in reading order)");
        return tapped(driver_.tapNth(text.substr(0, hash), size_t(nth - 1)));
    }
    // A page of a carousel is tapped when the carousel shows it, as a person waits for it to come
    // round (at most one turn).
    if (auto [carousel, entry] = carouselPage(driver_, text); carousel && !carouselShows(*carousel, entry)) {
        const double turn = double(carousel->images().size()) * EScrollerView::kAutoScrollInterval + 1;
        std::weak_ptr<EScrollerView> weak = carousel;
        const bool shown = carousel->isTimerArmed() && driver_.runUntil([weak, entry = entry] {
            auto c = weak.lock();
            return c && carouselShows(*c, entry);
        }, turn);
        if (!shown) {
            return failWith("\"" + text + "\" is a page of a carousel that did not come round to it within " +
                            std::to_string(std::lround(turn)) + " s");
        }
    }
    return tapped(driver_.tap(text));
}

bool DemoShell::back() {
    letTheScreenSettle();
    if (driver_.back()) return tapped(true);
    if (auto swipe = swipeBackToHome()) {
        return failWith("no way back on this pane: a person leaves it with a swipe (swipe " + *swipe + ")");
    }
    return tapped(false);
}

// ---- push ----

bool DemoShell::push(std::string_view arguments) {
    static constexpr const char* kUsage = "usage: push background|open KEY ID [BADGE]";
    std::string error;
    auto mode = takeArg(arguments, error);
    auto key = takeArg(arguments, error);
    auto id = takeArg(arguments, error);
    auto badgeText = takeArg(arguments, error);
    if (!error.empty()) return failWith(error);
    if (!mode || (*mode != "background" && *mode != "open") || !key || key->empty() || !id || !skipBlanks(arguments).empty()) {
        return failWith(kUsage);
    }
    long badge = 1;
    if (badgeText) {
        char* end = nullptr;
        badge = std::strtol(badgeText->c_str(), &end, 10);
        if (badgeText->empty() || *end != '\0' || badge < 0) return failWith(kUsage);
    }
    const pf::Value payload = pf::Value::makeDict({{"aps", pf::Value::makeDict({{"badge", badge}})}, {*key, *id}});
    auto& app = pf::Application::shared();
    if (*mode == "open") {
        pf::PushService::shared().open(payload);
        out_ << "the member opened the push " << *key << " " << *id << "\n";
    } else {
        app.enterBackground();
        pf::PushService::shared().deliver(payload);
        app.enterForeground();
        out_ << "the push " << *key << " " << *id << " arrived in the background\n";
    }
    driver_.pump(0);
    return true;
}

// ---- dismiss ----

namespace {

// How long dismiss lets things settle after each step: an alert's "did dismiss" (0.25 s) and a
// push (0.35 s) have run by then, so what follows has shown.
constexpr double kSettleAfterStep = 0.5;
// The longest dismiss waits for a cover that goes by itself (the advert counts down 4 s).
constexpr double kLongestWait = 10;
constexpr int kMostSteps = 12;

bool isHomeGuidePicture(const pf::View& v) {
    return (v.tag == HomeViewController::kGuideFirstTag || v.tag == HomeViewController::kGuideSecondTag) &&
           dynamic_cast<const pf::ImageView*>(&v) && v.superviewPtr() &&
           v.superviewPtr()->accessibilityIdentifier == "HomeViewController";
}

}  // namespace

bool DemoShell::dismissFrontCover(std::string& error) {
    // A notice first: alerts show in a window above everything.
    if (auto alert = pf::ShownAlert::front()) {
        auto titles = alert->buttonTitles();
        std::string name = alert->alertTitle().empty() ? alert->alertMessage() : alert->alertTitle();
        if (titles.size() != 1) {
            std::string list;
            for (const auto& t : titles) list += (list.empty() ? "" : ", ") + pf::visibleText(t);
            error = "the alert \"" + pf::visibleText(name) + "\" asks for a choice: alert BUTTON presses one of " + list;
            return true;
        }
        if (!driver_.pressAlertButton(titles.front())) {
            error = driver_.lastError();
            return true;
        }
        out_ << "pressed " << pf::visibleText(titles.front()) << " on the alert \"" << pf::visibleText(name) << "\"\n";
        return true;
    }
    for (const auto& v : driver_.visibleViews()) {
        if (auto prompt = std::dynamic_pointer_cast<updateVersionView>(v)) {
            if (prompt->type() == 1) {
                error = "the update is required: closing the prompt (tap 关闭) ends the application";
                return true;
            }
            if (!driver_.tapView(std::static_pointer_cast<pf::View>(prompt->closeButton()))) error = driver_.lastError();
            else out_ << "closed the update prompt\n";
            return true;
        }
        const std::string type = v->typeName();
        if (type == "AdvertView" || type == "PCMRegisterView") {
            // Nothing closes these: they go by themselves after a few seconds.
            std::weak_ptr<pf::View> weak = v;
            double started = pf::Clock::now();
            if (!driver_.runUntil([weak] {
                    auto shown = weak.lock();
                    return !shown || !shown->isVisibleOnScreen();
                }, kLongestWait)) {
                error = "the " + type + " did not go within " + std::to_string(int(kLongestWait)) + " s";
                return true;
            }
            out_ << "waited " << std::lround(pf::Clock::now() - started) << " s for the "
                 << (type == "AdvertView" ? "start advert" : "registration card") << " to go\n";
            return true;
        }
        if (auto guide = std::dynamic_pointer_cast<LaunchGuideView>(v)) {
            // Through the pages as a person does, then the button on the last one.
            auto list = guide->scrollView();
            for (int page = 0; page < LaunchGuideView::kPageCount; ++page) {
                pf::Rect b = list->bounds();
                if (b.x() + b.width() >= list->contentSize().width - 1) break;
                if (!driver_.swipe(pf::SwipeDirection::Left)) break;
            }
            if (!driver_.tap("LaunchGuideEnter")) error = driver_.lastError();
            else out_ << "left the launch guide\n";
            return true;
        }
        if (isHomeGuidePicture(*v)) {
            if (!driver_.tapView(v)) error = driver_.lastError();
            else out_ << "tapped the guide picture " << pf::visibleText(v->displayText()) << " away\n";
            return true;
        }
    }
    return false;
}

std::optional<std::string> DemoShell::swipeBackToHome() const {
    for (const auto& v : driver_.visibleViews()) {
        auto* panes = dynamic_cast<KLCircleViewController*>(v->viewController());
        if (!panes || panes->state() == KLCircleViewController::kHome) continue;
        const std::pair<const char*, pf::Point> swipes[] = {
            {"left", {-100, 0}}, {"right", {100, 0}}, {"up", {0, -100}}, {"down", {0, 100}}};
        for (const auto& [name, move] : swipes) {
            if (KLCircleViewController::stateAfterPan(panes->state(), move.x, move.y) == KLCircleViewController::kHome) {
                return name;
            }
        }
    }
    return std::nullopt;
}

bool DemoShell::dismiss() {
    int steps = 0;
    for (; steps < kMostSteps; ++steps) {
        driver_.pump(0);  // what is pending is laid out and the replies in flight arrive first
        std::string error;
        if (!dismissFrontCover(error)) break;
        if (!error.empty()) return failWith(error);
        driver_.pump(kSettleAfterStep);
    }
    if (steps == 0) out_ << "nothing stands in front of the screen\n";
    return true;
}

bool DemoShell::shot(const std::string& path) {
    driver_.pump(0);  // finish pending layout first: drawing only reads frames
    pf::Window::layoutAll();
    pf::Bitmap picture = pf::drawScreen();
    if (picture.empty()) return failWith("nothing to draw: no window is visible");
    std::string error;
    if (!pf::writePng(picture, path, &error)) return failWith(error);
    out_ << "drew " << picture.width << "x" << picture.height << " to " << path << "\n";
    // Every text must read over what lies behind it.
    bool fine = true;
    const double scale = double(picture.width) / pf::Screen::main().bounds().width();
    const auto unreadable = pf::unreadableTexts(picture, scale);
    if (!unreadable.empty()) {
        char minimum[16];
        std::snprintf(minimum, sizeof minimum, "%.1f:1", pf::kReadableTextContrast);
        fine = failWith("texts in " + path + " read below " + minimum +
                        " over a picture or a dark box, or cannot be told from what lies behind them:");
        // One a line, each written as visible text (a screen's texts may come from the service).
        for (const auto& text : unreadable) out_ << "  " << pf::visibleText(text) << "\n";
    }
    // No picture is drawn with its catalogue name: its entry says what it shows or that it is plain.
    if (!picture.namedStandIns.empty()) {
        fine = failWith("pictures in " + path + " drawn with their catalogue names: give each entry of "
                        "resources/images/catalog.json \"shows\": \"<the words or symbol the picture carries>\" "
                        "or \"plain\": true (a background, a bubble, a frame, a photo placeholder, a divider):");
        for (const auto& name : picture.namedStandIns) out_ << "  \"" << pf::visibleText(name) << "\"\n";
    }
    // No text is drawn on a backing: a picture texts of several colours are written on has its tone.
    if (!picture.backedStandIns.empty()) {
        fine = failWith("texts in " + path + " drawn on a backing over pictures of no known tone: give each entry of "
                        "resources/images/catalog.json the \"tone\": \"#RRGGBB\" of the picture behind its texts "
                        "(with \"plain\": true):");
        for (const auto& name : picture.backedStandIns) out_ << "  \"" << pf::visibleText(name) << "\"\n";
    }
    // No figure, amount or unit is drawn in part: its label holds it whole.
    if (!picture.cutAmounts.empty()) {
        fine = failWith("texts in " + path + " drawn without part of a figure, an amount or a unit (cut short with "
                        "\"…\", cut off at a side by its label, a view that clips or the screen's edge, or on lines "
                        "not drawn): give each label the room of what it holds:");
        for (const auto& text : picture.cutAmounts) out_ << "  " << pf::visibleText(text) << "\n";
    }
    // No text lies in part under a view drawn over it.
    if (!picture.coveredTexts.empty()) {
        fine = failWith("texts in " + path + " cut in part by an opaque view drawn over them: lay each text out "
                        "of the view or wholly under it:");
        for (const auto& text : picture.coveredTexts) out_ << "  " << pf::visibleText(text) << "\n";
    }
    // Every control a person taps is found by what it shows or by an id.
    if (const auto unfindable = driver_.unfindableControls(); !unfindable.empty()) {
        fine = failWith("controls in " + path + " that nothing finds by text, symbol or id: give each a title, a "
                        "picture whose catalogue entry says the symbol it \"shows\", or an accessibility id:");
        for (const auto& control : unfindable) out_ << "  " << pf::visibleText(control) << "\n";
    }
    return fine;
}

void DemoShell::launch(bool interactive) {
    ensureRecorder();
    {
        const double limit = pf::RunLoop::main().settleLimit;
        ReplyWaits waits(interactive ? limit : std::max(limit, kScriptReplyWait),
                         interactive ? kInteractiveReplyWait : kNoReplyBudget);
        pf::Application::shared().launch();
        driver_.pump(0.5);
        replyWaited_ = waits.drawn();
    }
    if (interactive) sayWhatWaits();
}

int DemoShell::runScript(std::istream& in) {
    // What a command asked the service for is there before the next command runs, however long
    // the replies take on this machine: settling waits for them (up to kScriptReplyWait of real
    // time each), so a slow machine runs the script as a fast one does.
    ReplyWaits waits(std::max(pf::RunLoop::main().settleLimit, kScriptReplyWait), kNoReplyBudget);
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

void DemoShell::executeAtPrompt(const std::string& line) {
    {
        // The command waits for replies kInteractiveReplyWait seconds at most, all its waits
        // together; what has not come by then is handled when it comes.
        ReplyWaits waits(pf::RunLoop::main().settleLimit, kInteractiveReplyWait);
        execute(line);
        replyWaited_ = waits.drawn();
    }
    sayWhatWaits();
}

void DemoShell::sayWhatWaits() {
    for (const auto& r : log_->requests) {
        if (!r.answered) out_ << "  still waiting for a reply: " << r.method << " " << pf::visibleText(r.path) << "\n";
    }
}

int DemoShell::runInteractive(std::istream& in) {
    std::string line;
    while (!quit_) {
        out_ << "qorvane> " << std::flush;
        if (!std::getline(in, line)) {
            out_ << "\n";
            break;
        }
        executeAtPrompt(line);
    }
    return 0;
}

int DemoShell::runInteractive(int fd) {
    std::string pending;  // read but not yet a whole line
    bool ended = false;
    // The next line; nullopt at the end of the input. While none is there the application runs.
    auto nextLine = [&]() -> std::optional<std::string> {
        for (;;) {
            if (auto nl = pending.find('\n'); nl != std::string::npos) {
                std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                return line;
            }
            if (ended) {
                if (pending.empty()) return std::nullopt;
                std::string line;
                line.swap(pending);
                return line;
            }
            pollfd ready{fd, POLLIN, 0};
            int r = ::poll(&ready, 1, 0);
            if (r > 0) {
                char buffer[4096];
                ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) pending.append(buffer, size_t(n));
                else if (n == 0 || (errno != EINTR && errno != EAGAIN)) ended = true;
                continue;
            }
            if (r < 0 && errno != EINTR) {
                ended = true;
                continue;
            }
            // Nothing typed yet: timers fire and replies are handled meanwhile.
            if (pf::Clock::isVirtual()) {
                ::poll(&ready, 1, 50);
            } else {
                pf::RunLoop::main().runUntil([] { return false; }, 0.05);
            }
        }
    };
    while (!quit_) {
        out_ << "qorvane> " << std::flush;
        auto line = nextLine();
        if (!line) {
            out_ << "\n";
            break;
        }
        executeAtPrompt(*line);
    }
    return 0;
}
