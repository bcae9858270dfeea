#pragma once
// DemoShell: the program's command shell over the screen driver. One command per line:
//   screen | tap TEXT | type FIELD TEXT | return | swipe left|right|up|down | back |
//   wait SECONDS | alert BUTTON | shot FILE.png | log | help | quit
// A FIELD (or any argument) with blanks may be quoted: type "请输入 密码" abc123.
// While it lives, the shell wraps the process-wide HTTP client in a recorder that forwards
// every request and notes its method, path and form fields (credentials, signatures and
// passwords are never kept), so `log` can list what the application sent.
#include <iosfwd>
#include <memory>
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
    };

    DemoShell(pf::ScreenDriver& driver, std::ostream& out);
    ~DemoShell();
    DemoShell(const DemoShell&) = delete;
    DemoShell& operator=(const DemoShell&) = delete;

    // Runs one command, printing its output (or the reason it could not be done) to `out`.
    // Returns false when the command could not be done.
    bool execute(const std::string& line);
    // Runs the lines of a script (blank lines and lines starting with '#' are skipped); stops at
    // `quit` (result 0) or at the first command that cannot be done (result 1, reason printed).
    int runScript(std::istream& in);
    // Prompts "qorvane> " and runs commands until `quit` or the end of the input; a failing
    // command is reported and the shell goes on. Returns 0.
    int runInteractive(std::istream& in);

    // Draws every visible window to a PNG at the device's pixel size (as the `shot` command).
    bool shot(const std::string& path);

    bool quitRequested() const { return quit_; }
    // The requests sent since the shell started, oldest first.
    std::vector<SentRequest> sentRequests() const;
    // True for form fields that `log` never shows (SecretFields: signature, credential, passwords,
    // payment password, SMS codes).
    static bool isSecretField(const std::string& key);

private:
    class Recorder;
    struct Log;

    void ensureRecorder();
    void printLog();
    void printHelp();
    bool failWith(const std::string& message);

    pf::ScreenDriver& driver_;
    std::ostream& out_;
    std::shared_ptr<Log> log_;
    std::shared_ptr<Recorder> recorder_;
    bool quit_ = false;
};
