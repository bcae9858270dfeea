// The demo service answers from resources/demo: every fixture must be a whole reply envelope. One
// that is there and cannot be read as one is the service's failure, answered at once: the service
// never waits on a fixture, and a request that fails on one leaves nothing of it done.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DemoDoorFixture.h"
#include "core/BuildPaths.h"
#include "platform/foundation/Value.h"

namespace {

namespace fs = std::filesystem;

TEST(DemoFixtures, EveryFixtureIsAReplyEnvelope) {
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

// The body the service answers over its port to a request of `path` below its base, read to the
// end of the connection; "" when the whole reply did not come within the guard (a guard against a
// hang, not a measure).
std::string askedOverThePort(const DemoService& service, const std::string& path, double guardSeconds) {
    const std::string base = service.baseUrl();
    const std::string below = base.substr(base.find('/', std::string("http://").size()));  // "/<key>/rest/"
    const int fd = doortest::connectTo(doortest::portOf(service));
    if (fd < 0) return "";
    doortest::sendSome(fd, "POST " + below + path +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Content-Length: 0\r\n\r\n");
    std::string got;
    const auto from = doortest::Steady::now();
    bool ended = false;
    while (!ended && doortest::secondsSince(from) < guardSeconds) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) got.append(buffer, size_t(n));
        ended = n == 0 || (n < 0 && errno != EINTR);
    }
    ::close(fd);
    const size_t body = got.find("\r\n\r\n");
    return ended && body != std::string::npos ? got.substr(body + 4) : "";
}

}  // namespace

// The length fstat gives of one file (its device and inode), whatever the file holds: as if the file
// grew after that look. The test program defines the C library's fstat itself (the linker takes a
// program's own definition before the library's), passing every call straight to the system and
// changing only the length of that file.
namespace {
struct LookedAtLength {
    std::atomic<dev_t> device{0};
    std::atomic<ino_t> inode{0};  // 0: none
    std::atomic<off_t> length{0};
};
LookedAtLength gFixtureLookedAt;
}  // namespace

extern "C" int fstat(int fd, struct stat* st) noexcept {
    const int result = int(::syscall(SYS_fstat, fd, st));
    if (result == 0 && gFixtureLookedAt.inode != 0 && st->st_ino == gFixtureLookedAt.inode &&
        st->st_dev == gFixtureLookedAt.device) {
        st->st_size = gFixtureLookedAt.length;
    }
    return result;
}

namespace {

// A fixture that is there and cannot be read as a reply is the service's failure, "5000" naming the
// path, never "4040", which says the service has no data for the path, as it does where nothing is:
// one that cannot be opened (a socket at its name; no descriptor left to the process fails the same
// way, EMFILE, which cannot be shown here: the sanitizers' checks themselves need descriptors), one
// that is no regular file (a FIFO no one writes to, one holding a whole reply, a folder), one that
// is empty or damaged, one past the fixtures' budget of 4 MiB: a whole reply a byte past it, and a
// sparse file a byte past it (no block on disk) are refused by their length before a byte is read;
// a whole reply that grew past it after its length was looked at (at the budget then) is read no
// further than the budget and a byte more. A whole reply of 4 MiB is answered. Each is answered
// over the door without waiting, and the service then stops. The service counts the bytes it read.
TEST(DemoFixtures, OneThatIsThereAndCannotBeReadIsAServiceFailure) {
    const doortest::PrivateFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string plain = folder.path + "/plain";
    const std::string reply = R"({"result":{"code":"1000","msg":""},"data":"kept"})";
    fs::create_directories(plain + "/folder.json");
    std::ofstream(plain + "/fixture.json") << reply;
    std::ofstream(plain + "/empty.json").flush();
    std::ofstream(plain + "/damaged.json") << R"({"result":{"code":"1000","msg":""},"data":)";
    // A whole reply padded with spaces to `bytes`.
    const size_t budget = 4 * 1024 * 1024;
    for (const auto& [name, bytes] : {std::pair<const char*, size_t>{"atBudget", budget},
                                      {"pastBudget", budget + 1},
                                      {"grown", budget + 64 * 1024}}) {
        std::ofstream(plain + "/" + name + ".json") << reply << std::string(bytes - reply.size(), ' ');
    }
    struct stat grown {};
    ASSERT_EQ(::stat((plain + "/grown.json").c_str(), &grown), 0);
    gFixtureLookedAt.device = grown.st_dev;
    gFixtureLookedAt.length = off_t(budget);
    gFixtureLookedAt.inode = grown.st_ino;
    const struct Unwatched {
        ~Unwatched() { gFixtureLookedAt.inode = 0; }
    } unwatched;
    const int sparse = ::open((plain + "/sparse.json").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(sparse, 0);
    ASSERT_EQ(::ftruncate(sparse, off_t(budget + 1)), 0);
    ::close(sparse);
    const std::string fifo = plain + "/fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO holding a whole reply, its writer gone (a reading end the test keeps holds the reply
    // there): read, it would answer the reply.
    const std::string written = plain + "/written.json";
    ASSERT_EQ(::mkfifo(written.c_str(), 0600), 0);
    const int keeper = ::open(written.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(keeper, 0);
    const int writer = ::open(written.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, reply.data(), reply.size()), ssize_t(reply.size()));
    ::close(writer);
    const std::string blocked = plain + "/blocked.json";
    const int socketThere = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    ASSERT_LT(blocked.size(), sizeof where.sun_path);
    blocked.copy(where.sun_path, blocked.size());
    ASSERT_EQ(::bind(socketThere, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);

    DemoService service{folder.path};
    ASSERT_FALSE(service.start().empty());
    const struct {
        const char* path;
        const char* code;
        const char* msg;
        size_t read;  // bytes of the fixture read
    } cases[] = {
        {"plain/fixture", "1000", "", 49},
        {"plain/none", "4040", "演示服务没有该路径的数据: plain/none", 0},
        {"plain/blocked", "5000", "演示服务未能读取该路径的数据: plain/blocked", 0},
        {"plain/fifo", "5000", "演示服务未能读取该路径的数据: plain/fifo", 0},
        {"plain/written", "5000", "演示服务未能读取该路径的数据: plain/written", 0},
        {"plain/folder", "5000", "演示服务未能读取该路径的数据: plain/folder", 0},
        {"plain/empty", "5000", "演示服务未能读取该路径的数据: plain/empty", 0},
        {"plain/damaged", "5000", "演示服务未能读取该路径的数据: plain/damaged", 42},
        {"plain/atBudget", "1000", "", 4194304},
        {"plain/pastBudget", "5000", "演示服务未能读取该路径的数据: plain/pastBudget", 0},
        {"plain/sparse", "5000", "演示服务未能读取该路径的数据: plain/sparse", 0},
        {"plain/grown", "5000", "演示服务未能读取该路径的数据: plain/grown", 4194305},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t before = service.fixtureBytesRead();
        const std::string body = askedOverThePort(service, c.path, 30);
        if (body.empty()) {
            // The service waits for a writer at the FIFO: one comes and goes, so that it can stop.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) ::close(writer);
            ADD_FAILURE() << "no answer";
            continue;
        }
        const pf::Value got = pf::Value::parseJson(body).value_or(pf::Value())["result"];
        EXPECT_EQ(got["code"].asString(), c.code) << body;
        EXPECT_EQ(got["msg"].asString(), c.msg) << body;
        EXPECT_EQ(service.fixtureBytesRead() - before, c.read);
    }
    service.stop();
    ::close(socketThere);
    ::close(keeper);
}

// A request whose reply is its fixture fails with nothing of it done when that fixture cannot be
// read: the message sent then is in no conversation afterwards.
TEST(DemoFixtures, ARequestFailedOnItsFixtureLeavesNothingDone) {
    const doortest::PrivateFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string fixtures = folder.path + "/demo";
    fs::copy(fs::path(BuildPaths::resourcesDir()) / "demo", fixtures, fs::copy_options::recursive);
    std::ofstream(fixtures + "/chat/sendMessage.json", std::ios::trunc) << R"({"result":{"code":"1000")";
    const DemoService service{fixtures};
    harness::beginDemoSession(service);
    const std::string member = DemoService::kDemoMemberId;
    const auto code = [](const DemoService::Answer& a) {
        return pf::Value::parseJson(a.body).value_or(pf::Value())["result"]["code"].asString();
    };
    const auto sent = service.answer("chat/sendMessage", {{"bi.mi", member},
                                                          {"memberId", member},
                                                          {"senderId", member},
                                                          {"receiverId", "20001"},
                                                          {"content", "没有送出的消息"}});
    EXPECT_EQ(code(sent), "5000") << sent.body;
    const auto page = service.answer("chat/viewMessages",
                                     {{"bi.mi", member}, {"memberId", member}, {"contactId", "20001"}, {"toPage", "0"}});
    EXPECT_EQ(code(page), "1000") << page.body;
    EXPECT_EQ(page.body.find("没有送出的消息"), std::string::npos) << page.body;
}

}  // namespace
