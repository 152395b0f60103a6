#include "platform/desktop/session_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace orvanta {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Values escape bytes as %XX. A byte that should have been escaped and was
// not is taken as itself: what matters here is the socket's name.
std::optional<std::string> Unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      out += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

using Keys = std::vector<std::pair<std::string, std::string>>;

// "key=value,key=value", unescaped; nullopt for a pair without key or "=".
std::optional<Keys> ParseKeys(std::string_view text) {
  Keys keys;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    std::optional<std::string> value = Unescape(pair.substr(equals + 1));
    if (!value) return std::nullopt;
    keys.emplace_back(std::string(pair.substr(0, equals)), std::move(*value));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return keys;
}

// A unix address names its socket by exactly one of path, abstract and
// runtime=yes; dir and tmpdir are for servers, and a client cannot use them.
BusSocket UnixSocket(const Keys& keys, const std::optional<std::string>& runtimeDir) {
  std::vector<BusSocket> named;
  for (const auto& [key, value] : keys) {
    if (key == "path") named.push_back({BusSocket::Kind::Path, value});
    if (key == "abstract") named.push_back({BusSocket::Kind::Abstract, value});
    if (key == "runtime") {
      if (value != "yes" || !runtimeDir || runtimeDir->empty()) return {BusSocket::Kind::Other, "unix"};
      named.push_back({BusSocket::Kind::Path, *runtimeDir + "/bus"});
    }
  }
  if (named.size() != 1) return {BusSocket::Kind::Other, "unix"};
  return named.front();
}

// A file descriptor closed when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

enum class Reply { Answered, Silent, Refused };

// Milliseconds left until deadline, rounded up, for poll().
int MsLeft(SteadyTime deadline) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
}

bool WaitFor(int fd, short events, SteadyTime deadline) {
  pollfd entry{fd, events, 0};
  for (;;) {
    const int ready = ::poll(&entry, 1, MsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// A unix socket's listen queue that is full makes a non-blocking connect
// fail with EAGAIN, where a blocking one would wait: tried again until the
// deadline.
Reply Connect(int fd, const sockaddr_un& address, socklen_t length, SteadyTime deadline) {
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return Reply::Answered;
    if (errno == EINTR) continue;
    if (errno == EINPROGRESS) {
      int error = 0;
      socklen_t size = sizeof error;
      if (!WaitFor(fd, POLLOUT, deadline)) return Reply::Silent;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
      return error == 0 ? Reply::Answered : Reply::Refused;
    }
    if (errno != EAGAIN) return Reply::Refused;
    if (steady_clock::now() >= deadline) return Reply::Silent;
    ::poll(nullptr, 0, 5);
  }
}

// The client's first bytes: a nul byte, then EXTERNAL authentication as the
// effective user, whose id goes as hex digits of its decimal text.
std::string AuthLine() {
  std::string line(1, '\0');
  line += "AUTH EXTERNAL ";
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char digit : std::to_string(::geteuid())) {
    line += kHex[static_cast<unsigned char>(digit) >> 4];
    line += kHex[static_cast<unsigned char>(digit) & 0xf];
  }
  return line + "\r\n";
}

Reply Send(int fd, std::string_view bytes, SteadyTime deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (errno == EAGAIN || errno == EINTR) {
      if (!WaitFor(fd, POLLOUT, deadline)) return Reply::Silent;
    } else {
      return Reply::Refused;
    }
  }
  return Reply::Answered;
}

// Any whole line back is an answer, a rejection too: the bus is alive.
Reply ReadLine(int fd, SteadyTime deadline) {
  std::string received;
  char buffer[256];
  while (received.find("\r\n") == std::string::npos) {
    if (!WaitFor(fd, POLLIN, deadline)) return Reply::Silent;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got == 0) return Reply::Refused;
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return Reply::Refused;
    }
    received.append(buffer, static_cast<std::size_t>(got));
  }
  return Reply::Answered;
}

Reply Ask(const BusSocket& socket, SteadyTime deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool abstract = socket.kind == BusSocket::Kind::Abstract;
  // An abstract name starts after a nul byte and has no terminator.
  const std::size_t offset = abstract ? 1 : 0, end = offset + socket.name.size() + (abstract ? 0 : 1);
  if (end > sizeof address.sun_path) return Reply::Refused;
  std::memcpy(address.sun_path + offset, socket.name.data(), socket.name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + end);

  const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return Reply::Refused;
  if (const Reply r = Connect(fd.get(), address, length, deadline); r != Reply::Answered) return r;
  if (const Reply r = Send(fd.get(), AuthLine(), deadline); r != Reply::Answered) return r;
  return ReadLine(fd.get(), deadline);
}

}  // namespace

std::optional<std::vector<BusSocket>> ParseBusAddress(std::string_view address,
                                                      const std::optional<std::string>& runtimeDir) {
  std::vector<BusSocket> sockets;
  while (!address.empty()) {
    const std::size_t semicolon = address.find(';');
    const std::string_view entry = address.substr(0, semicolon);
    address = semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
    if (entry.empty()) continue;
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::optional<Keys> keys = ParseKeys(entry.substr(colon + 1));
    if (!keys) return std::nullopt;
    const std::string_view transport = entry.substr(0, colon);
    sockets.push_back(transport == "unix" ? UnixSocket(*keys, runtimeDir)
                                          : BusSocket{BusSocket::Kind::Other, std::string(transport)});
  }
  return sockets;
}

BusAnswer ProbeBus(const std::vector<BusSocket>& sockets, SteadyTime deadline) {
  for (const BusSocket& socket : sockets) {
    // What a client does with the others, and how long it waits, is not
    // known here: the bus is left to it.
    if (socket.kind == BusSocket::Kind::Other) return BusAnswer::Unchecked;
    switch (Ask(socket, deadline)) {
      case Reply::Answered:
        return BusAnswer::Answered;
      case Reply::Silent:
        return BusAnswer::Silent;
      case Reply::Refused:
        break;  // a client goes on to the next alternative
    }
  }
  return BusAnswer::Unreachable;
}

BusAnswer ProbeSessionBus(const EnvLookup& env, milliseconds limit) {
  const SteadyTime deadline = steady_clock::now() + limit;
  const std::optional<std::string> address = env ? env("DBUS_SESSION_BUS_ADDRESS") : std::nullopt;
  if (!address || address->empty()) return BusAnswer::Unchecked;
  const std::optional<std::vector<BusSocket>> sockets = ParseBusAddress(*address, env("XDG_RUNTIME_DIR"));
  if (!sockets) return BusAnswer::Unchecked;
  return ProbeBus(*sockets, deadline);
}

BusAnswer ProbeSessionBus(milliseconds limit) { return ProbeSessionBus(ProcessEnvironment, limit); }

void LeaveSessionBus() {
  // Without an address the D-Bus library looks for the bus itself, in
  // $XDG_RUNTIME_DIR/bus (often the same daemon) or by starting one; an
  // address of a transport no client has fails at once, as no bus does.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // The accessibility bus is found through the session bus, or named here.
  ::unsetenv("AT_SPI_BUS_ADDRESS");
}

}  // namespace orvanta
