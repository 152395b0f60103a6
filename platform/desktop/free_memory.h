// The share of memory the system reports available, read from /proc/meminfo
// as MemAvailable over MemTotal. The reading goes through a replaceable
// source so tests can hand in their own text; nothing here caches a figure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// MemAvailable * 100 / MemTotal, rounded down, so the figure never claims
// more room than there is and 100 means all of it; at most 100. Empty when
// either entry is missing or unreadable, or MemTotal is 0 (kernels before
// 3.14 have no MemAvailable). The first entry of each name counts.
std::optional<int> FreeMemoryPercent(std::string_view meminfoText);

// The whole text of the meminfo file, or empty when it cannot be read.
using MeminfoSource = std::function<std::optional<std::string>()>;
void SetMeminfoSource(MeminfoSource source);
// Back to /proc/meminfo.
void ResetMeminfoSource();

// A fresh reading through the current source.
std::optional<int> ReadFreeMemoryPercent();

}  // namespace orvanta
