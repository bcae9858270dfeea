#include "app/demo/DemoDoor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"

namespace demo {

namespace {

using Clock = Door::Clock;

// What a refused connection may still send is read and dropped (Door::kLinger), no more than this.
constexpr size_t kLingerBytes = 64 * 1024;
constexpr int kSendSeconds = 5;

bool outOfDescriptors(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

Clock::duration doorSpan(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

const char* reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return status >= 500 ? "Internal Server Error" : "Error";
    }
}

std::string replyText(const DoorReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    if (!reply.body.empty() || !reply.contentType.empty()) text += "Content-Type: " + reply.contentType + "\r\n";
    text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    return text;
}

// Sends all of `data` or gives up (a blocking socket with a send time-out, or a non-blocking one
// whose buffer is full).
void sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data.remove_prefix(size_t(n));
    }
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The parameter `name` of a header value ("multipart/form-data; boundary=xyz"), unquoted.
std::string headerParameter(std::string_view value, std::string_view name) {
    for (const auto& item : pf::components(value, ";")) {
        const std::string part = pf::trim(item);
        const auto eq = part.find('=');
        if (eq == std::string::npos || lowerAscii(pf::trim(part.substr(0, eq))) != name) continue;
        std::string text = pf::trim(part.substr(eq + 1));
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return text;
    }
    return "";
}

}  // namespace

Fields requestFields(const DoorRequest& request) {
    if (!pf::hasPrefix(lowerAscii(request.contentType), "multipart/form-data")) return formFields(request.body);
    Fields fields;
    size_t files = 0;
    const std::string boundary = headerParameter(request.contentType, "boundary");
    if (!boundary.empty()) {
        const std::string delimiter = "--" + boundary;
        const std::string_view body = request.body;
        size_t at = body.find(delimiter);
        while (at != std::string_view::npos) {
            at += delimiter.size();
            if (body.substr(at, 2) == "--") break;  // the closing delimiter
            const size_t headEnd = body.find("\r\n\r\n", at);
            if (headEnd == std::string_view::npos) break;
            const size_t next = body.find("\r\n" + delimiter, headEnd + 4);
            if (next == std::string_view::npos) break;
            std::string name;
            bool isFile = false;
            for (const auto& line : pf::components(body.substr(at, headEnd - at), "\r\n")) {
                const auto colon = line.find(':');
                if (colon == std::string::npos || lowerAscii(pf::trim(line.substr(0, colon))) != "content-disposition") {
                    continue;
                }
                const std::string value = line.substr(colon + 1);
                name = headerParameter(value, "name");
                isFile = pf::contains(lowerAscii(value), "filename=");
            }
            if (isFile) {
                ++files;
            } else if (!name.empty()) {
                fields[name] = std::string(body.substr(headEnd + 4, next - headEnd - 4));
            }
            at = next + 2;
        }
    }
    fields[kFileCountField] = std::to_string(files);
    return fields;
}

struct Door::Connection {
    enum class Stage { Line, Head, Body, Lingering };
    int fd = -1;  // -1 once closed or handed over
    bool own = false;  // the program's, come over its channel
    Clock::time_point deadline = Clock::time_point::max();
    Stage stage = Stage::Line;
    std::string data;  // read and not yet handed over
    DoorRequest request;
    size_t headEnd = 0;
    size_t length = 0;
    size_t dropped = 0;

    // What the door holds it as: the program's own, waiting for its request line, with the key
    // (its head and body read, then handed over), or refused and read on.
    Kind kind() const {
        if (own) return kOwn;
        switch (stage) {
            case Stage::Line: return kWaiting;
            case Stage::Head:
            case Stage::Body: return kKeyed;
            case Stage::Lingering: return kLingering;
        }
        return kWaiting;
    }
};

namespace {

size_t& heldOf(DoorHeld& held, int kind) {
    switch (kind) {
        case 0: return held.waiting;
        case 1: return held.keyed;
        case 2: return held.lingering;
        default: return held.own;
    }
}

}  // namespace

DoorBounds Door::boundsFor(size_t limit) {
    const size_t share = std::min(kMostWaiting + kMostLingering + kMostKeyed, limit / 8 * 3);
    DoorBounds bounds;
    bounds.lingering = std::max<size_t>(1, share / 6);
    bounds.keyed = std::max<size_t>(1, share / 6);
    bounds.waiting = std::max<size_t>(1, share - std::min(share, bounds.lingering + bounds.keyed));
    return bounds;
}

DoorBounds Door::boundsOfThisProcess() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return boundsFor(SIZE_MAX);
    return boundsFor(size_t(limit.rlim_cur));
}

Door::Door(std::string key, Handler handler, DoorReply refused, DoorBounds bounds, Now now)
    : key_(std::move(key)),
      handler_(std::move(handler)),
      refused_(std::move(refused)),
      bounds_(bounds),
      now_(now ? std::move(now) : Now([] { return Clock::now(); })) {
    counts_.bounds = bounds_;
}

Door::~Door() { close(); }

namespace {

// A Unix-domain socket address of `path`; false when the path does not fit.
bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    return true;
}

// Whether a program listens on the socket at `address`: a connection is taken, or refused only
// for a full queue (a listener that does not accept is still there). The probe never waits: a
// listener whose queue is full and never drains holds nothing up.
bool someoneListens(const sockaddr_un& address) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return true;  // cannot tell: left as it is
    const bool taken = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       (errno != ECONNREFUSED && errno != ENOENT);
    ::close(probe);
    return taken;
}

// Removes the socket `file` (a socket of this user's, in the folder it names; nothing else).
bool removeSocket(const std::string& file) {
    using pf::FileManager;
    return FileManager::remove(FileManager::Removal::named(FileManager::deletingLastPathComponent(file),
                                                           FileManager::lastPathComponent(file), true)) == 1;
}

}  // namespace

std::string Door::openChannel(const std::string& folder, const std::string& name) {
    if (channel_ >= 0 || name.empty() || name.find('/') != std::string::npos) return "";
    const std::string file = folder + "/" + name;
    // The address: the file's path, or, when that is too long for a socket address, the same file
    // through the folder held open ("/proc/self/fd/N/name", this process's alone).
    std::string address = file;
    sockaddr_un where{};
    if (!socketAddress(address, where)) {
        channelFolder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (channelFolder_ < 0) return "";
        address = "/proc/self/fd/" + std::to_string(channelFolder_) + "/" + name;
        if (!socketAddress(address, where)) {
            ::close(channelFolder_);
            channelFolder_ = -1;
            return "";
        }
    }
    // A socket of this user's left by a program no longer running goes; anything else of that name
    // stays.
    struct stat left {};
    if (::lstat(file.c_str(), &left) == 0) {
        if (!S_ISSOCK(left.st_mode) || left.st_uid != ::geteuid() || someoneListens(where) || !removeSocket(file)) {
            if (channelFolder_ >= 0) ::close(channelFolder_);
            channelFolder_ = -1;
            return "";
        }
    }
    channel_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    struct stat made {};
    // The socket file gets its mode from the umask as it is made: it is made 0600 before anyone can
    // connect (none can before listen()).
    if (channel_ < 0 || ::bind(channel_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::lstat(file.c_str(), &made) != 0 || ::chmod(address.c_str(), 0600) != 0 || ::listen(channel_, SOMAXCONN) != 0) {
        if (channel_ >= 0) ::close(channel_);
        if (made.st_ino != 0) removeSocket(file);
        if (channelFolder_ >= 0) ::close(channelFolder_);
        channel_ = channelFolder_ = -1;
        return "";
    }
    channelFile_ = file;
    channelInode_ = made.st_ino;
    return address;
}

int Door::listen(int port) {
    if (listener_ >= 0) return port_;
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    socklen_t length = sizeof address;
    // A connection is handed over by the system only once its first bytes have come (or, silent,
    // after kSilentDeferral): the program writes its request as soon as it has connected, so its
    // connection is never among those waiting for their request line, whatever others crowd there.
    const int deferral = int(kSilentDeferral);
    if (::setsockopt(listener_, IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferral, sizeof deferral) != 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) {
        const int error = errno;
        for (int* fd : {&listener_, &wake_[0], &wake_[1]}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
        errno = error;
        return 0;
    }
    port_ = ntohs(address.sin_port);
    return port_;
}

int Door::open() {
    if (listen() <= 0) {
        const int error = errno;
        close();
        errno = error;
        return 0;
    }
    reader_ = std::thread([this] { readLoop(); });
    if (channel_ >= 0) drainer_ = std::thread([this] { drainChannel(); });
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
    return port_;
}

void Door::close() {
    bool first = false;
    {
        // Under the workers' lock and the channel's pause lock: a worker, or the channel's thread
        // in a pause, between its look at closing_ and its wait would miss the wake-up otherwise;
        // and a wait of the pause that ends before this point ran out before the door was closing,
        // one that ends after it sees the door closing.
        std::scoped_lock lock(mutex_, channelPauseMutex_);
        first = !closing_.exchange(true);
    }
    if (first) {
        if (wake_[1] >= 0) {
            const char byte = 0;
            [[maybe_unused]] auto n = ::write(wake_[1], &byte, 1);
        }
        // The channel's thread, waiting at its listener, hears of it there, and in a pause.
        if (channel_ >= 0) ::shutdown(channel_, SHUT_RDWR);
        channelPaused_.notify_all();
        ready_.notify_all();
    }
    if (reader_.joinable()) reader_.join();
    if (drainer_.joinable()) drainer_.join();
    for (auto& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
    workers_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& handed : queue_) {
        ::close(handed.fd);
        count(handed.kind, kKinds);
    }
    queue_.clear();
    {
        std::lock_guard<std::mutex> handed(channelledMutex_);
        for (const int fd : channelled_) ::close(fd);
        channelled_.clear();
    }
    // The channel's socket file goes with it, if it is still the one the door made.
    struct stat still {};
    if (channel_ >= 0 && ::lstat(channelFile_.c_str(), &still) == 0 && S_ISSOCK(still.st_mode) &&
        still.st_ino == channelInode_) {
        removeSocket(channelFile_);
    }
    for (int* fd : {&listener_, &wake_[0], &wake_[1], &channel_, &channelFolder_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    port_ = 0;
}

DoorCounts Door::counts() const {
    std::lock_guard<std::mutex> lock(countsMutex_);
    return counts_;
}

void Door::count(Kind from, Kind to) {
    std::lock_guard<std::mutex> lock(countsMutex_);
    if (from != kKinds) --heldOf(counts_.now, from);
    if (to != kKinds) {
        size_t& now = heldOf(counts_.now, to);
        ++now;
        size_t& most = heldOf(counts_.most, to);
        most = std::max(most, now);
    }
    counts_.mostDescriptors = std::max(counts_.mostDescriptors, counts_.now.descriptors());
}

void Door::countBytes(long change) {
    std::lock_guard<std::mutex> lock(countsMutex_);
    counts_.now.bytes = size_t(long(counts_.now.bytes) + change);
    counts_.most.bytes = std::max(counts_.most.bytes, counts_.now.bytes);
}

void Door::shut(Connection& c) {
    if (c.fd < 0) return;
    ::close(c.fd);
    c.fd = -1;
    countBytes(-long(c.data.size()));
    std::string().swap(c.data);
    count(c.kind(), kKinds);
}

void Door::sweep() {
    std::erase_if(open_, [](const auto& c) { return c->fd < 0; });
}

void Door::readLoop() {
    std::vector<pollfd> polled;
    Clock::time_point pauseEnds{};  // no accepting until then (no waiting on the connections either
                                    // after a failed wait)
    bool waitFailed = false;
    turn_ = now_();
    while (!closing_) {
        // Connections past their time go, however they trickle.
        for (auto& c : open_) {
            if (c->fd < 0 || c->deadline > turn_) continue;
            if (c->kind() != kLingering && !c->own) {
                std::lock_guard<std::mutex> lock(countsMutex_);
                ++counts_.expired;
            }
            shut(*c);
        }
        sweep();
        const bool pausing = turn_ < pauseEnds;
        const bool accepting = !pausing;
        // After a failed wait, only the wake pipe is waited on until the pause ends.
        const bool onlyWake = pausing && waitFailed;
        auto wakeAt = turn_ + std::chrono::seconds(1);
        if (pausing) wakeAt = std::min(wakeAt, pauseEnds);
        polled.assign({{wake_[0], POLLIN, 0}, {accepting ? listener_ : -1, POLLIN, 0}});
        if (!onlyWake) {
            for (const auto& c : open_) {
                wakeAt = std::min(wakeAt, c->deadline);
                polled.push_back({c->fd, POLLIN, 0});
            }
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - turn_).count();
        const int ready = ::poll(polled.data(), onlyWake ? 1 : polled.size(), int(std::clamp<long long>(wait, 1, 1000)));
        const int failure = ready < 0 ? errno : 0;
        turn_ = now_();
        if (closing_) break;
        if (ready < 0) {
            if (failure == EINTR) continue;
            if (onlyWake) {
                // Not even the wake pipe can be waited on: the pause passes asleep.
                std::this_thread::sleep_for(doorSpan(kAcceptPause));
                continue;
            }
            // A failed wait pauses as the descriptor limit does, rather than turning at once.
            waitFailed = true;
            pauseEnds = turn_ + doorSpan(kAcceptPause);
            std::lock_guard<std::mutex> lock(countsMutex_);
            ++counts_.acceptPauses;
            continue;
        }
        // The program's connections the channel's thread handed over (they woke the wait).
        if (polled[0].revents & POLLIN) takeChannelled();
        if (onlyWake) continue;
        waitFailed = false;
        // Whatever came on the connections already open, first.
        constexpr size_t kListening = 2;
        const size_t polledOpen = polled.size() - kListening;
        for (size_t i = 0; i < polledOpen; ++i) {
            if (polled[i + kListening].revents != 0 && open_[i]->fd >= 0) readFrom(*open_[i]);
        }
        const auto pauseForDescriptors = [&] {
            pauseEnds = turn_ + doorSpan(kAcceptPause);
            std::lock_guard<std::mutex> lock(countsMutex_);
            ++counts_.acceptPauses;
        };
        if ((polled[1].revents & POLLIN) && turn_ >= pauseEnds) {
            for (int accepted = 0; accepted < kAcceptBatch; ++accepted) {
                if (counts().now.waiting >= bounds_.waiting) {
                    // Room is made only for a connection that is there to take it.
                    pollfd more{listener_, POLLIN, 0};
                    if (accepted > 0 && ::poll(&more, 1, 0) <= 0) break;
                    makeRoomToWait();
                }
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    if (errno == EINTR || errno == ECONNABORTED) continue;
                    if (outOfDescriptors(errno)) pauseForDescriptors();
                    break;
                }
                auto c = std::make_unique<Connection>();
                c->fd = fd;
                c->deadline = turn_ + doorSpan(kRequestDeadline);
                count(kKinds, kWaiting);
                {
                    std::lock_guard<std::mutex> lock(countsMutex_);
                    ++counts_.accepted;
                }
                open_.push_back(std::move(c));
                // A request line already there is read on at once.
                readFrom(*open_.back());
            }
        }
        sweep();
    }
    for (auto& c : open_) shut(*c);
    open_.clear();
}

void Door::drainChannel() {
    while (!closing_) {
        // No time-out: a connection, or close() shutting the channel, ends the wait.
        pollfd waiting{channel_, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, -1);
        if (ready < 0 && errno != EINTR) pauseChannel();
        if (ready <= 0) continue;
        // Every connection waiting is taken, however many: a crowd at the channel fills its queue
        // no faster than it is emptied here, one accept and one look at the peer each.
        while (!closing_) {
            const int fd = ::accept4(channel_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Any failure but an empty queue (no descriptor left, no memory, a protocol
                // error): the queue waits a moment rather than being tried again at once.
                if (errno != EAGAIN && errno != EWOULDBLOCK) pauseChannel();
                break;
            }
            // Only this process's own connections: any other is closed unread.
            ucred peer{};
            socklen_t length = sizeof peer;
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.pid != ::getpid()) {
                ::close(fd);
                std::lock_guard<std::mutex> lock(countsMutex_);
                ++counts_.strangers;
                continue;
            }
            {
                std::lock_guard<std::mutex> handed(channelledMutex_);
                channelled_.push_back(fd);
            }
            const char byte = 1;
            [[maybe_unused]] auto n = ::write(wake_[1], &byte, 1);  // a full pipe wakes the reader as well
        }
    }
}

void Door::pauseChannel() {
    {
        std::lock_guard<std::mutex> lock(countsMutex_);
        ++counts_.channelPauses;
    }
    const Clock::time_point ends = now_() + doorSpan(kAcceptPause);
    // The door's clock is read again at least every kAcceptPause of real time (a clock a test
    // moves wakes no one); close() ends the pause at once.
    for (auto now = now_(); now < ends; now = now_()) {
        std::unique_lock<std::mutex> lock(channelPauseMutex_);
        if (closing_) return;
        const auto span = std::min<Clock::duration>(ends - now, doorSpan(kAcceptPause));
        const auto waited = channelPaused_.wait_for(lock, span);
        if (waited == std::cv_status::timeout && closing_) {
            std::lock_guard<std::mutex> counted(countsMutex_);
            ++counts_.pausedPastClose;
        }
    }
}

void Door::takeChannelled() {
    char bytes[256];
    while (::read(wake_[0], bytes, sizeof bytes) > 0) {
    }
    std::vector<int> fds;
    {
        std::lock_guard<std::mutex> handed(channelledMutex_);
        fds.swap(channelled_);
    }
    for (const int fd : fds) {
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->own = true;
        count(kKinds, kOwn);
        {
            std::lock_guard<std::mutex> lock(countsMutex_);
            ++counts_.channelled;
        }
        open_.push_back(std::move(c));
        readFrom(*open_.back());  // its request is often there already
    }
}

void Door::makeRoomToWait() {
    for (size_t i = 0; i < open_.size() && counts().now.waiting >= bounds_.waiting; ++i) {
        Connection& oldest = *open_[i];
        if (oldest.fd < 0 || oldest.kind() != kWaiting) continue;
        // Its last read: its request line may have come since it was last read.
        if (readFrom(oldest) && oldest.kind() == kWaiting) {
            shut(oldest);
            std::lock_guard<std::mutex> lock(countsMutex_);
            ++counts_.pushedOut;
        }
    }
}

bool Door::readFrom(Connection& c) {
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) {
            shut(c);  // ended (or failed) before a whole request
            return false;
        }
        if (c.stage == Connection::Stage::Lingering) {
            c.dropped += size_t(n);
            if (c.dropped > kLingerBytes) {
                shut(c);
                return false;
            }
            continue;
        }
        c.data.append(buffer, size_t(n));
        countBytes(long(n));
        if (c.stage == Connection::Stage::Line) {
            const size_t end = c.data.find('\n');
            if (end == std::string::npos) {
                if (c.data.size() > kHeadBudget) refuse(c, {414, "", ""});
                continue;
            }
            // "METHOD /<key>/path?query HTTP/1.1": the key first, whole, before anything else of it.
            std::string_view line(c.data.data(), end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const size_t space = line.find(' ');
            const size_t lastSpace = line.rfind(' ');
            const std::string_view target =
                space == std::string_view::npos || lastSpace <= space ? std::string_view() : line.substr(space + 1, lastSpace - space - 1);
            const size_t keyEnd = target.find('/', 1);
            if (target.empty() || target.front() != '/' || keyEnd == std::string_view::npos ||
                !pf::equalSecrets(target.substr(1, keyEnd - 1), key_)) {
                refuse(c, refused_);
                continue;
            }
            if (!pf::hasPrefix(line.substr(lastSpace + 1), "HTTP/1.")) {
                refuse(c, {400, "", ""});
                continue;
            }
            c.request.method = std::string(line.substr(0, space));
            const std::string_view below = target.substr(keyEnd);
            const size_t question = below.find('?');
            c.request.path = pf::HttpClient::percentDecode(below.substr(0, question), /*plusAsSpace=*/false);
            if (question != std::string_view::npos) c.request.query = formFields(below.substr(question + 1));
            if (c.request.method != "GET" && c.request.method != "POST") {
                refuse(c, {405, "", ""});
                continue;
            }
            if (!c.own && counts().now.keyed >= bounds_.keyed) {
                refuse(c, {503, "", ""});
                continue;
            }
            if (!c.own) count(c.kind(), kKeyed);
            c.stage = Connection::Stage::Head;
        }
        if (c.stage == Connection::Stage::Head) {
            size_t blank = c.data.find("\r\n\r\n");
            if (blank == std::string::npos) {
                if (c.data.size() > kHeadBudget) refuse(c, {431, "", ""});
                continue;
            }
            if (blank + 4 > kHeadBudget) {
                refuse(c, {431, "", ""});
                continue;
            }
            c.headEnd = blank + 4;
            bool lengthKnown = false, refused = false, expectContinue = false;
            const std::string_view head(c.data.data(), blank);
            for (const auto& headerLine : pf::components(head.substr(head.find('\n') + 1), "\n")) {
                const auto colon = headerLine.find(':');
                if (colon == std::string::npos) continue;
                const std::string name = lowerAscii(pf::trim(headerLine.substr(0, colon)));
                const std::string value = pf::trim(headerLine.substr(colon + 1));
                if (name == "content-length") {
                    // Digits only, and no second length that says otherwise.
                    const bool digits = !value.empty() && value.size() <= 18 &&
                                        value.find_first_not_of("0123456789") == std::string::npos;
                    const size_t length = digits ? std::stoull(value) : 0;
                    if (!digits || (lengthKnown && length != c.length)) {
                        refuse(c, {400, "", ""});
                        refused = true;
                        break;
                    }
                    c.length = length;
                    lengthKnown = true;
                } else if (name == "transfer-encoding") {
                    refuse(c, {411, "", ""});  // a body must say its length before it comes
                    refused = true;
                    break;
                } else if (name == "content-type") {
                    c.request.contentType = value;
                } else if (name == "expect") {
                    expectContinue = lowerAscii(value) == "100-continue";
                }
            }
            if (refused) continue;
            if (c.length > kBodyBudget) {
                refuse(c, {413, "", ""});
                continue;
            }
            if (expectContinue && c.length > c.data.size() - c.headEnd) sendAll(c.fd, "HTTP/1.1 100 Continue\r\n\r\n");
            c.stage = Connection::Stage::Body;
        }
        if (c.stage == Connection::Stage::Body && c.data.size() - c.headEnd >= c.length) {
            handOver(c);
            return false;
        }
    }
}

void Door::refuse(Connection& c, const DoorReply& reply) {
    sendAll(c.fd, replyText(reply) + reply.body);
    ::shutdown(c.fd, SHUT_WR);
    countBytes(-long(c.data.size()));
    std::string().swap(c.data);
    if (!c.own) {
        // Room for one more refused connection read on: the oldest goes.
        if (counts().now.lingering >= bounds_.lingering) {
            for (auto& other : open_) {
                if (other->fd >= 0 && other->kind() == kLingering) {
                    shut(*other);
                    break;
                }
            }
        }
        count(c.kind(), kLingering);
    }
    c.stage = Connection::Stage::Lingering;
    c.deadline = std::min(c.deadline, turn_ + doorSpan(kLinger));
}

void Door::handOver(Connection& c) {
    c.request.body = c.data.substr(c.headEnd, c.length);
    countBytes(-long(c.data.size()));
    std::string().swap(c.data);
    const int flags = ::fcntl(c.fd, F_GETFL);
    ::fcntl(c.fd, F_SETFL, flags & ~O_NONBLOCK);
    const timeval sendTime{kSendSeconds, 0};
    ::setsockopt(c.fd, SOL_SOCKET, SO_SNDTIMEO, &sendTime, sizeof sendTime);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({c.fd, std::move(c.request), c.kind()});
    }
    c.fd = -1;  // the worker's now, still counted as it was until it is answered
    ready_.notify_one();
}

void Door::work() {
    for (;;) {
        Handed next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ready_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (closing_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        DoorReply reply;
        try {
            reply = handler_(next.request);
        } catch (...) {
            reply = {500, "", ""};
        }
        sendAll(next.fd, replyText(reply) + reply.body);
        ::close(next.fd);
        count(next.kind, kKinds);
    }
}

}  // namespace demo
