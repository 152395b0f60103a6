// A first short question to the session bus before the toolkit asks it
// anything. Qt asks the bus at start-up (accessibility, theme, menus) and
// waits long for each answer, so a bus whose daemon is stopped or dying
// keeps the window from showing. The question is the start of the bus's
// own handshake: connect to its socket and send the authentication line;
// any reply in time means the bus is alive. Plain sockets, no toolkit.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/env_lookup.h"

namespace orvanta {

// One alternative of a bus address, as a client would connect to it.
struct BusSocket {
  enum class Kind {
    Path,      // a unix socket in the file system
    Abstract,  // a unix socket in the abstract namespace
    Other,     // a transport or form not tried here (tcp:, unixexec:, ...)
  };
  Kind kind = Kind::Other;
  std::string name;  // the socket's path or abstract name; for Other, the transport

  friend bool operator==(const BusSocket&, const BusSocket&) = default;
};

// The alternatives of an address list ("unix:path=/run/bus,guid=...;tcp:..."),
// values unescaped, in the order a client tries them. unix:runtime=yes is
// runtimeDir's "bus". Nullopt when the text is not an address list (a
// client library rejects it at once).
std::optional<std::vector<BusSocket>> ParseBusAddress(std::string_view address,
                                                      const std::optional<std::string>& runtimeDir);

enum class BusAnswer {
  Answered,     // an alternative replied to the authentication line in time
  Silent,       // the first alternative that took the connection did not reply in time
  Unreachable,  // no alternative took the connection: a client fails at once
  Unchecked,    // no address, one that does not parse, or one tried in a way not done here
};

using SteadyTime = std::chrono::steady_clock::time_point;

// Tries the alternatives in order, as a client does, until deadline. A full
// listen queue counts as not answering: a client's connect would wait in it.
BusAnswer ProbeBus(const std::vector<BusSocket>& sockets, SteadyTime deadline);

// The session bus of env (DBUS_SESSION_BUS_ADDRESS; XDG_RUNTIME_DIR for
// unix:runtime=yes), given limit to answer. Unchecked when no address is set.
BusAnswer ProbeSessionBus(const EnvLookup& env, std::chrono::milliseconds limit);
BusAnswer ProbeSessionBus(std::chrono::milliseconds limit);  // from the process environment

// How long the program gives the session bus before it starts without it.
inline constexpr std::chrono::milliseconds kSessionBusLimit{400};

// Takes the session bus and the accessibility bus out of this process's
// environment, so that nothing started from here waits on them.
void LeaveSessionBus();

// The one line the program prints when it starts without the session bus.
inline constexpr const char* kSilentBusMessage =
    "orvanta: the session bus (DBUS_SESSION_BUS_ADDRESS) does not answer; starting without it, "
    "so without screen reader support";

}  // namespace orvanta
