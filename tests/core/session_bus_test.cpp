/*
 * Probes real Unix sockets served by a fake bus inside the test process, and checks the address
 * parser on plain strings. A probe test binds one or more FakeBus objects, passes their sockets or
 * addresses with a time limit to the probe, and compares the answer. The fake bus replies from a
 * thread of its own; finish(), called by the test or the destructor, releases and joins that
 * thread before the recorded text is read. Limits run in real time, so a case that expects Silent
 * waits its limit out.
 */
#include "platform/desktop/session_bus.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped.h"
#include "support/temp_dir.h"

namespace orvanta {

// Found by gtest for the answers it prints.
void PrintTo(BusAnswer answer, std::ostream* out) {
  // Indexed by the enumerator's value: the names must follow the order of BusAnswer and cover each
  // of its values, or the lookup runs past the array.
  static constexpr const char* kNames[] = {"Answered", "Silent", "Unreachable", "Unchecked"};
  *out << kNames[static_cast<int>(answer)];
}

namespace {

using namespace std::chrono_literals;
using Kind = BusSocket::Kind;

// An empty list and std::nullopt are different results: "" parses to no sockets, while one
// malformed entry rejects the whole text, as in "unix:path=/a;tcp", whose first entry is well
// formed.
TEST(ParseBusAddress, AlternativesInOrderWithValuesUnescaped) {
  using Sockets = std::vector<BusSocket>;
  const std::optional<std::string> runtime = "/run/user/5";
  const struct {
    const char* address;
    std::optional<std::string> runtimeDir;
    std::optional<Sockets> expected;
  } kCases[] = {
      {"unix:path=/run/user/1000/bus", {}, Sockets{{Kind::Path, "/run/user/1000/bus"}}},
      {"unix:path=/tmp/dbus-Ab,guid=0f1e2d3c4b5a69788796a5b4c3d2e1f0", {}, Sockets{{Kind::Path, "/tmp/dbus-Ab"}}},
      {"unix:guid=0f1e,abstract=/tmp/dbus-XyZ", {}, Sockets{{Kind::Abstract, "/tmp/dbus-XyZ"}}},
      {"unix:path=/tmp/a%20b%2c%3Bc%25", {}, Sockets{{Kind::Path, "/tmp/a b,;c%"}}},
      {"unix:abstract=one;unix:path=/two", {}, Sockets{{Kind::Abstract, "one"}, {Kind::Path, "/two"}}},
      {"tcp:host=localhost,port=4000;unix:path=/x", {}, Sockets{{Kind::Other, "tcp"}, {Kind::Path, "/x"}}},
      {"unix:path=/x;", {}, Sockets{{Kind::Path, "/x"}}},
      {"unix:path=/x;;unix:path=/y", {}, Sockets{{Kind::Path, "/x"}, {Kind::Path, "/y"}}},
      {"unix:runtime=yes", runtime, Sockets{{Kind::Path, "/run/user/5/bus"}}},
      // A client cannot use these: the bus is left to it.
      {"unix:runtime=yes", {}, Sockets{{Kind::Other, "unix"}}},
      {"unix:runtime=no", runtime, Sockets{{Kind::Other, "unix"}}},
      {"unix:tmpdir=/tmp", {}, Sockets{{Kind::Other, "unix"}}},
      {"unix:path=/a,abstract=b", {}, Sockets{{Kind::Other, "unix"}}},
      {"unix:", {}, Sockets{{Kind::Other, "unix"}}},
      {"autolaunch:", {}, Sockets{{Kind::Other, "autolaunch"}}},
      {"disabled:", {}, Sockets{{Kind::Other, "disabled"}}},
      {"", {}, Sockets{}},
      // Not an address list.
      {"unix", {}, std::nullopt},
      {":path=/a", {}, std::nullopt},
      {"unix:path", {}, std::nullopt},
      {"unix:=/a", {}, std::nullopt},
      {"unix:path=/a%2", {}, std::nullopt},
      {"unix:path=/a%zz", {}, std::nullopt},
      {"unix:path=/a;tcp", {}, std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(ParseBusAddress(c.address, c.runtimeDir), c.expected) << c.address;
}

// What the fake bus does with a connection.
enum class Behaviour {
  Answer,            // replies "OK <guid>" to the authentication line
  Reject,            // replies "REJECTED EXTERNAL"
  AnswerSoon,        // replies OK a twentieth of a second after the line
  AnswerAfterProbe,  // replies OK only once the probe has returned
  ReadOnly,          // reads the line and never replies
  NeverAccept,       // listens and never accepts: a stopped daemon
  HangUp,            // reads the line and closes the connection
  NoListener,        // the socket exists, nobody listens on it
  FullQueue,         // its listen queue is full of connections never accepted
};

// The length is part of the name. An abstract name starts after a zero byte and has no terminator,
// and the kernel compares all bytes the length covers, so one byte too many would name another
// socket. A path counts its terminator. Past the offset of sun_path, abstract "one" takes 1 + 3 =
// 4 bytes and path "/two" takes 4 + 1 = 5.
sockaddr_un Address(const BusSocket& where, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = where.kind == Kind::Abstract ? 1 : 0;
  std::memcpy(address.sun_path + offset, where.name.data(), where.name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + where.name.size() + (offset ? 0 : 1));
  return address;
}

// A closed peer counts as readable too, and recv() then returns 0. The ten seconds keep a silent
// peer from holding the server thread, and with it the join in finish(), for good.
bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, 10'000) > 0;
}

// A bus server on a socket of the test's, serving one connection on a
// thread of its own as the behaviour says.
class FakeBus {
 public:
  // The socket is bound and listening before the thread starts, so a probe may connect as soon as
  // the constructor returns: the connection waits in the queue until serve() accepts it.
  FakeBus(BusSocket where, Behaviour behaviour) : where_(std::move(where)), behaviour_(behaviour) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length = 0;
    const sockaddr_un address = Address(where_, length);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0)
      throw std::runtime_error("cannot make the fake bus's socket");
    // Bound but not listening: the socket file exists, yet a connect is refused.
    if (behaviour_ == Behaviour::NoListener) return;
    ::listen(listener_, behaviour_ == Behaviour::FullQueue ? 0 : 8);
    if (behaviour_ == Behaviour::FullQueue) fillQueue(address, length);
    // Without a thread nothing takes connections off the queue, which is what both of these
    // behaviours rely on.
    if (behaviour_ != Behaviour::NeverAccept && behaviour_ != Behaviour::FullQueue)
      server_ = std::thread([this] { serve(); });
  }
  // The thread must be joined before the listener is closed, since serve() polls and accepts on
  // that descriptor. The queued connections stay open until here, which keeps a full queue full
  // during the probe.
  ~FakeBus() {
    finish();
    for (const int fd : waiting_) ::close(fd);
    ::close(listener_);
  }
  FakeBus(const FakeBus&) = delete;
  FakeBus& operator=(const FakeBus&) = delete;

  const BusSocket& socket() const { return where_; }

  // Lets the server go on past the probe, waits for it; what it was sent.
  std::string finish() {
    // A promise can be set only once and throws the second time. The flag lets a test call
    // finish() and the destructor call it again.
    if (!released_) {
      released_ = true;
      release_.set_value();
    }
    // No lock guards received_; the join is what puts the thread's writes before this read.
    if (server_.joinable()) server_.join();
    return received_;
  }

 private:
  // Connects until the kernel takes no more. How many connections a backlog of 0 admits is up to
  // the kernel, so the number is found by trying. The sockets are non-blocking because a blocking
  // connect would wait on the full queue instead of failing.
  void fillQueue(const sockaddr_un& address, socklen_t length) {
    for (int i = 0; i < 64; ++i) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      // Stored before the connect, so that the socket whose connect fails is closed by the
      // destructor as well.
      waiting_.push_back(fd);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) return;
    }
    throw std::runtime_error("the listen queue does not fill");
  }

  // A wait of zero only asks whether finish() has set the promise; it does not block.
  bool released() const { return released_future_.wait_for(0s) == std::future_status::ready; }

  // Each connection in turn, until the test is done with the bus.
  void serve() {
    while (!released()) {
      pollfd entry{listener_, POLLIN, 0};
      // The short timeout brings an idle server back to the released() check, so finish() waits
      // about 20 ms at most for it.
      if (::poll(&entry, 1, 20) <= 0) continue;
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) return;
      answer(connection);
      ::close(connection);
    }
  }

  // Reads up to the line end, because a stream may deliver the line in pieces. The text of each
  // connection is appended to received_, so a bus probed twice returns both lines joined.
  void answer(int connection) {
    std::string line;
    char buffer[256];
    while (line.find("\r\n") == std::string::npos && Readable(connection)) {
      const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      line.append(buffer, static_cast<std::size_t>(got));
    }
    received_ += line;
    // serve() closes the connection on return, so the probe sees the stream end rather than
    // silence.
    if (behaviour_ == Behaviour::HangUp) return;
    if (behaviour_ == Behaviour::AnswerSoon) std::this_thread::sleep_for(50ms);
    // Holds the connection open until finish(). If it closed earlier, the probe would see a
    // hang-up and the case would no longer test its limit.
    if (behaviour_ == Behaviour::AnswerAfterProbe || behaviour_ == Behaviour::ReadOnly) released_future_.wait();
    const std::string reply =
        behaviour_ == Behaviour::Reject ? "REJECTED EXTERNAL\r\n" : "OK 0f1e2d3c4b5a69788796a5b4c3d2e1f0\r\n";
    // After a late release the probe may have closed its end; MSG_NOSIGNAL turns the SIGPIPE that
    // would kill the test process into a plain error.
    if (behaviour_ != Behaviour::ReadOnly) ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  BusSocket where_;
  Behaviour behaviour_;
  int listener_ = -1;
  std::vector<int> waiting_;
  std::thread server_;
  std::string received_;
  std::promise<void> release_;
  // Must be declared after release_: members are initialised in order of declaration, and this one
  // takes its future from that promise.
  std::shared_future<void> released_future_ = release_.get_future().share();
  // Used only by the caller of finish(); the server thread looks at the future instead.
  bool released_ = false;
};

// Sockets in the test's own directory, and abstract names of its own.
class SessionBusTest : public ::testing::Test {
 protected:
  BusSocket path(const std::string& name) const { return {Kind::Path, (dir_ / name).string()}; }
  // Abstract names do not live in dir_ but are shared across processes, so the process id keeps
  // parallel runs apart.
  static BusSocket abstractName(const std::string& name) {
    return {Kind::Abstract, "orvanta-test-" + std::to_string(::getpid()) + "-" + name};
  }

  testing::TempDir dir_;
};

TEST_F(SessionBusTest, ABusThatRepliesInTimeAnswersAndOneThatDoesNotIsSilent) {
  const struct {
    // Also the socket's file name: it must contain no slash and be unique, as bind() fails on a
    // path that exists.
    const char* name;
    Behaviour behaviour;
    BusAnswer expected;
  } kCases[] = {
      {"replies OK", Behaviour::Answer, BusAnswer::Answered},
      {"rejects: alive all the same", Behaviour::Reject, BusAnswer::Answered},
      {"replies a little later, within the limit", Behaviour::AnswerSoon, BusAnswer::Answered},
      {"replies only after the limit", Behaviour::AnswerAfterProbe, BusAnswer::Silent},
      {"reads and never replies", Behaviour::ReadOnly, BusAnswer::Silent},
      {"never accepts (a stopped daemon)", Behaviour::NeverAccept, BusAnswer::Silent},
      {"listen queue full", Behaviour::FullQueue, BusAnswer::Silent},
      {"hangs up", Behaviour::HangUp, BusAnswer::Unreachable},
      {"nobody listens", Behaviour::NoListener, BusAnswer::Unreachable},
  };
  for (const auto& c : kCases) {
    // Destroyed at the end of each round, after the answer is taken; that is when AnswerAfterProbe
    // gets to send its reply.
    FakeBus bus(path(c.name), c.behaviour);
    // The replies that should count come at once: the limit is long for
    // them and short for the others, which wait it out.
    const auto limit = c.expected == BusAnswer::Answered ? 10s : 200ms;
    EXPECT_EQ(ProbeBus({bus.socket()}, std::chrono::steady_clock::now() + limit), c.expected) << c.name;
  }
  EXPECT_EQ(ProbeBus({path("no such socket")}, std::chrono::steady_clock::now() + 10s), BusAnswer::Unreachable);
  FakeBus abstract(abstractName("answers"), Behaviour::Answer);
  EXPECT_EQ(ProbeBus({abstract.socket()}, std::chrono::steady_clock::now() + 10s), BusAnswer::Answered);
}

TEST_F(SessionBusTest, TheQuestionIsTheAuthenticationLineOfTheEffectiveUser) {
  FakeBus bus(path("bus"), Behaviour::Answer);
  ASSERT_EQ(ProbeBus({bus.socket()}, std::chrono::steady_clock::now() + 10s), BusAnswer::Answered);
  // The user id is sent as the hex codes of its decimal digits, not as a hex number: 1000 becomes
  // "31303030".
  std::string hexUid;
  char digit[3];
  for (const char c : std::to_string(::geteuid())) {
    std::snprintf(digit, sizeof digit, "%02x", static_cast<unsigned char>(c));
    hexUid += digit;
  }
  // The zero byte is added as a counted string, since a literal that begins with one would convert
  // to an empty string.
  EXPECT_EQ(bus.finish(), std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\n");
}

TEST_F(SessionBusTest, AlternativesAreTriedInOrderUntilOneTakesTheConnection) {
  // Shared by all the cases below: serve() goes back to accepting after each connection.
  FakeBus live(path("live"), Behaviour::Answer);
  FakeBus stopped(abstractName("stopped"), Behaviour::NeverAccept);
  FakeBus hangingUp(path("hangingUp"), Behaviour::HangUp);
  const BusSocket missing = path("missing"), tcp{Kind::Other, "tcp"};
  // Only an unreachable socket passes the search on to the next. A silent one ends it, and so does
  // an untried transport: had the probe gone on from tcp to the stopped bus, the answer would be
  // Silent.
  const struct {
    const char* name;
    std::vector<BusSocket> sockets;
    BusAnswer expected;
  } kCases[] = {
      {"missing, then live", {missing, live.socket()}, BusAnswer::Answered},
      {"hanging up, then live", {hangingUp.socket(), live.socket()}, BusAnswer::Answered},
      {"stopped first: a client waits on it", {stopped.socket(), live.socket()}, BusAnswer::Silent},
      {"live first", {live.socket(), stopped.socket()}, BusAnswer::Answered},
      {"a transport not tried here first", {tcp, stopped.socket()}, BusAnswer::Unchecked},
      {"only missing ones", {missing, path("missing too")}, BusAnswer::Unreachable},
      {"none", {}, BusAnswer::Unreachable},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ProbeBus(c.sockets, std::chrono::steady_clock::now() + 500ms), c.expected) << c.name;
}

TEST_F(SessionBusTest, TheSessionBusIsTheOneTheEnvironmentNames) {
  // Named "bus" because "unix:runtime=yes" means the socket of that name in the runtime directory.
  // The "no address" case points at the same directory and still expects Unchecked, so a live bus
  // there is not used unless the address asks for it.
  FakeBus runtimeBus(path("bus"), Behaviour::Answer);
  FakeBus stopped(path("stopped"), Behaviour::NeverAccept);
  using Env = std::map<std::string, std::string>;
  const struct {
    const char* name;
    Env env;
    BusAnswer expected;
  } kCases[] = {
      {"no address", {{"XDG_RUNTIME_DIR", dir_.path().string()}}, BusAnswer::Unchecked},
      {"empty address", {{"DBUS_SESSION_BUS_ADDRESS", ""}}, BusAnswer::Unchecked},
      {"not an address", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path"}}, BusAnswer::Unchecked},
      {"stopped", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + stopped.socket().name + ",guid=01"}}, BusAnswer::Silent},
      {"in the runtime directory",
       {{"DBUS_SESSION_BUS_ADDRESS", "unix:runtime=yes"}, {"XDG_RUNTIME_DIR", dir_.path().string()}},
       BusAnswer::Answered},
  };
  for (const auto& c : kCases) {
    const EnvLookup env = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(ProbeSessionBus(env, 500ms), c.expected) << c.name;
  }
}

TEST_F(SessionBusTest, LeavingTheBusLeavesNothingToWaitFor) {
  FakeBus stopped(path("stopped"), Behaviour::NeverAccept);
  const testing::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + stopped.socket().name);
  const testing::ScopedEnv accessibility("AT_SPI_BUS_ADDRESS", "unix:path=" + stopped.socket().name);
  // Shows that this address does make a client wait, so the checks after leaving start from a bus
  // that matters.
  ASSERT_EQ(ProbeSessionBus(200ms), BusAnswer::Silent);

  LeaveSessionBus();
  // An address taken away would let a client look for the bus by itself.
  const char* left = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_NE(left, nullptr);
  // Parsed with a runtime directory that exists, so an address leading back to the runtime bus
  // would come out as Kind::Path and fail below.
  const auto sockets = ParseBusAddress(left, dir_.path().string());
  ASSERT_TRUE(sockets);
  for (const BusSocket& socket : *sockets) EXPECT_EQ(socket.kind, Kind::Other) << left;
  EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), nullptr);
}

}  // namespace
}  // namespace orvanta
