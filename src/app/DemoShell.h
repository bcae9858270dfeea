#pragma once
// DemoShell: the program's command shell over the screen driver. One command per line:
//   screen | tap TEXT | tap TEXT #N | tap @X,Y | type FIELD TEXT | clear FIELD | return |
//   swipe left|right|up|down | back | dismiss | wait SECONDS | alert BUTTON | shot FILE.png |
//   log | help | quit
// A FIELD (or any argument) with blanks may be quoted: type "请输入 密码" abc123.
// Every tap says which view received it; `type` taps its field as `tap` does (see
// pf::ScreenDriver::typeInto). What a command acts on is what a person sees then: `tap`, `type`,
// `clear`, `swipe` and `back` first let what moves come to rest (the animations in flight end),
// and a tap on a page of a banner carousel waits for the carousel to show that page (one turn at
// most; otherwise it fails saying so). `back` on a pane of the root container names the swipe
// that leaves it; `shot` checks that the drawn screen's texts over pictures and dark boxes read
// (4.5:1) and fails naming those that do not. `dismiss` closes, one after the other, what stands in
// front of the application's screen the way a person would: it waits for the start advert (and
// the registration card) to go, swipes through the launch guide and taps its button, taps the
// home pane's guide pictures away, presses the only button of a notice and closes an optional
// update prompt; it stops when nothing is left in front.
// The shell wraps the process-wide HTTP client in a recorder that forwards every request and
// notes its method, path and form fields (credentials, signatures and passwords are never kept)
// and the reply's status, code and message, so `log` can list what the application sent. Make
// the shell before the application starts to see the requests of the start-up too.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class ScreenDriver;
}

class DemoShell {
public:
    // One request the application sent, as `log` prints it.
    struct SentRequest {
        std::string method;                                     // "POST", "GET"
        std::string path;                                       // URL path, without host and query
        std::vector<std::pair<std::string, std::string>> fields;  // form fields, secrets left out
        std::string note;                                       // "multipart, 2 parts", "download"
        // The reply: answered once the completion ran; status 0 with `failure` when no reply
        // arrived (time-out, connection); `code` and `message` from the reply's `result`.
        bool answered = false;
        int status = 0;
        std::string code, message, failure;
    };

    DemoShell(pf::ScreenDriver& driver, std::ostream& out);
    ~DemoShell();
    DemoShell(const DemoShell&) = delete;
    DemoShell& operator=(const DemoShell&) = delete;

    // Launches the application and lets its start settle (half a second of its clock).
    // Interactively the start waits for replies kInteractiveReplyWait seconds at most in all, as a
    // command at the prompt does, and then names each request still without a reply; a script's
    // start waits for its replies as the script's commands do.
    void launch(bool interactive);

    // Runs one command, printing its output (or the reason it could not be done) to `out`.
    // Returns false when the command could not be done.
    bool execute(const std::string& line);
    // Runs the lines of a script (blank lines and lines starting with '#' are skipped); stops at
    // `quit` (result 0) or at the first command that cannot be done (result 1, reason printed).
    // Commands follow each other at once: time passes only by their own steps and by `wait`.
    // The replies a command asked for are waited for (up to kScriptReplyWait seconds of real time
    // each), however slow the machine, before the next command runs.
    int runScript(std::istream& in);
    static constexpr double kScriptReplyWait = 120;
    // Prompts "qorvane> " and runs commands until `quit` or the end of the input; a failing
    // command is reported and the shell goes on. Returns 0. Lines are taken as they come. A
    // command returns once the screen has settled, waiting for replies in flight at most
    // kInteractiveReplyWait seconds in all (every wait of the command together; time the command
    // itself lets pass, as `wait` does, is not added to it), and then names each request still
    // without a reply ("still waiting for a reply: POST /rest/…"); late replies are handled when
    // they come, while the shell waits for a line.
    int runInteractive(std::istream& in);
    static constexpr double kInteractiveReplyWait = 1;
    // Real seconds the interactive start, or the last command run at the prompt, waited for
    // replies, its waits together: what it drew on kInteractiveReplyWait (the last wait may end a
    // little past it). Time the command lets pass itself is not among them.
    double replyWaited() const { return replyWaited_; }
    // The same, reading the lines from a file descriptor (the terminal): while it waits for a
    // line the application keeps running on the real clock (timers fire, replies arrive).
    int runInteractive(int fd);

    // Draws every visible window to a PNG at the device's pixel size (as the `shot` command).
    bool shot(const std::string& path);

    // What the service is called where the shell names a page of it ("the service" unless set):
    // the browser stand-in prints an address on the service's own host as its path there
    // ("browser: /pay/…?orderNum=… on the demo service"), never with the host address before it,
    // which holds the demo service's key; any other address without its user and password.
    void setServiceName(std::string name) { serviceName_ = std::move(name); }
    // True for form fields that `log` never shows (SecretFields: signature, credential, passwords,
    // payment password, SMS codes).
    static bool isSecretField(const std::string& key);

private:
    // Runs a command typed at the prompt and names the requests still waiting for a reply.
    void executeAtPrompt(const std::string& line);
    void sayWhatWaits();
    class Recorder;
    struct Log;

    void ensureRecorder();
    void printLog();
    void printHelp();
    bool failWith(const std::string& message);
    bool tapped(bool ok);
    // The commands that act on the screen's inputs (alert, type, clear, return, swipe) and wait;
    // nullopt for any other command.
    std::optional<bool> executeInput(const std::string& command, std::string_view arguments);
    // Lets what moves on the screen come to rest before a command acts on it: the animations in
    // flight end (at most a couple of seconds of the clock).
    void letTheScreenSettle();
    // `tap TEXT`, `tap TEXT #N`, `tap @X,Y`; a page of a carousel is tapped once the carousel
    // shows it.
    bool tap(const std::string& text);
    bool back();
    bool dismiss();
    // On a pane of the root's container other than the home pane: the swipe that leads a person
    // back to the home pane ("down" on the discover pane).
    std::optional<std::string> swipeBackToHome() const;
    // `push background|open KEY ID [BADGE]`: a push payload reaches the application delegate.
    bool push(std::string_view arguments);
    // The command itself (execute() then shows what the browser was given).
    bool executeCommand(const std::string& line);
    // `open URL`: another application (the browser) hands the address to the application.
    bool openAddress(const std::string& url);
    // The browser stand-in: each address the application opened since the last command is printed,
    // and a page of the web loaded, with the links it offers.
    void showBrowser();
    // The phone's dialler stand-in: each number the application dialled since the last command is
    // printed ("dialler: NUMBER").
    void showDialler();
    std::string shownAddress(const std::string& url) const;
    // One step of dismiss: deals with the front-most cover. Returns false when there is none;
    // `error` is set when the cover cannot be dismissed.
    bool dismissFrontCover(std::string& error);

    pf::ScreenDriver& driver_;
    std::ostream& out_;
    size_t browserShown_ = 0;  // the opened addresses already printed
    size_t diallerShown_ = 0;  // the dialled numbers already printed
    std::shared_ptr<Log> log_;
    std::shared_ptr<Recorder> recorder_;
    bool quit_ = false;
    double replyWaited_ = 0;
    std::string serviceName_ = "the service";
};
