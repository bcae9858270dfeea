// The shell against a service that takes every connection and never answers: the real seconds the
// start and each command at the prompt take. Each waits for replies DemoShell::kInteractiveReplyWait
// (1 s) at most in all: the shell counts what each drew (DemoShell::replyWaited), in real seconds, so
// that count is held here (`silent-reply-wait-s`: all the waits of a command drew on the one wait,
// at most twice it; a wait for each reply on its own would count a whole wait more for every turn
// that waited), with what the program's own work and the real clock add to it. The commands are those of
// the tests (the start, `dismiss`, `tap 登录`, the phone number typed, `tap 登录` on the login
// sheet, `wait 2`), run once on the virtual clock (the real time each takes: its wait for replies
// and the program's work; its own time passes at once) and once on the real clock (where its own
// time passes too: `dismiss` steps through the launch guide and the guide pictures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "support/ShellRun.h"
#include "support/SilentService.h"

namespace {

const std::vector<std::string> kSilentCommands = {"dismiss", "tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000",
                                                  "tap 登录", "wait 2"};

// The start and each command, run at the prompt.
std::vector<harness::ShellRun::Took> silentRun(const std::string& base, bool virtualClock) {
    harness::ShellRun run(base, virtualClock);
    run.start();
    for (const auto& command : kSilentCommands) run.type(command);
    return run.took();
}

void silentService(benchmark::State& state) {
    const harness::SilentService silent;
    if (!silent.listens()) {
        state.SkipWithError("no loopback port to listen on");
        return;
    }
    std::vector<harness::ShellRun::Took> onVirtual, onReal;
    for (auto _ : state) {
        onVirtual = silentRun(silent.baseUrl(), true);
        onReal = silentRun(silent.baseUrl(), false);
    }
    if (onVirtual.size() != kSilentCommands.size() + 1 || onReal.size() != onVirtual.size()) return;
    double virtualLongest = 0, commandLongest = 0, waitedLongest = 0;
    for (size_t i = 0; i < onVirtual.size(); ++i) {
        virtualLongest = std::max(virtualLongest, onVirtual[i].real);
        waitedLongest = std::max({waitedLongest, onVirtual[i].waited, onReal[i].waited});
    }
    // The taps and the typing (between the start and `wait 2`, after `dismiss`).
    for (size_t i = 2; i + 1 < onReal.size(); ++i) commandLongest = std::max(commandLongest, onReal[i].real);
    state.counters["virtual_s"] = virtualLongest;
    state.counters["start_s"] = onReal[0].real;
    state.counters["command_s"] = commandLongest;
    state.counters["dismiss_s"] = onReal[1].real;
    state.counters["dismiss_own_s"] = onVirtual[1].clock;
    state.counters["wait_2_s"] = onReal.back().real;
    state.counters["reply_wait_s"] = waitedLongest;
}

const bool kShellRegistered = [] {
    benchmark::RegisterBenchmark("shell/silent-service", silentService)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    bench::counterFigure("silent-virtual-command-s", "shell/silent-service", "virtual_s", "s");
    bench::counterFigure("silent-start-s", "shell/silent-service", "start_s", "s");
    bench::counterFigure("silent-command-s", "shell/silent-service", "command_s", "s");
    bench::counterFigure("silent-dismiss-s", "shell/silent-service", "dismiss_s", "s");
    bench::counterFigure("silent-dismiss-own-s", "shell/silent-service", "dismiss_own_s", "s");
    bench::counterFigure("silent-wait-2-s", "shell/silent-service", "wait_2_s", "s");
    bench::counterFigure("silent-reply-wait-s", "shell/silent-service", "reply_wait_s", "s");
    return true;
}();

}  // namespace
