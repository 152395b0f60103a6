/*
 * Turns meminfo text into a whole percentage of available memory. A reading fetches the text
 * through the replaceable source, picks out two entries and divides them; a failure at any step
 * comes back as an empty optional, not as 0. The source is one process-wide object, replaced
 * without a lock.
 */
#include "platform/desktop/free_memory.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

namespace orvanta {
namespace {

// The number of the first line "<key>: <digits> ..." in the text.
std::optional<uint64_t> Entry(std::string_view text, std::string_view key) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // The length test comes first so that indexing the character after the key stays in bounds.
    // Requiring a colon there keeps a longer name that merely starts with the key from matching.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') continue;
    line.remove_prefix(key.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    uint64_t value = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // A matching line without a number, or with one too big for 64 bits, ends the search; later
    // lines are not tried.
    if (error != std::errc() || rest == line.data()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::optional<std::string> ReadProcMeminfo() {
  // /proc files report a size of 0, so read to the end rather than by size.
  std::ifstream file("/proc/meminfo");
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return text;
}

MeminfoSource& Source() {
  // Built on the first call, so it is ready even when another static initializer sets the source.
  static MeminfoSource source = ReadProcMeminfo;
  return source;
}

}  // namespace

std::optional<int> FreeMemoryPercent(std::string_view meminfoText) {
  const std::optional<uint64_t> total = Entry(meminfoText, "MemTotal");
  const std::optional<uint64_t> available = Entry(meminfoText, "MemAvailable");
  if (!total || !available || *total == 0) return std::nullopt;
  // Caps the result at 100 and leaves only smaller values for the division: 3 of 8 gives 300 / 8 =
  // 37.
  if (*available >= *total) return 100;
  // Exact integer arithmetic; figures this large are no real machine's.
  if (*available > std::numeric_limits<uint64_t>::max() / 100) return std::nullopt;
  return static_cast<int>(*available * 100 / *total);
}

void SetMeminfoSource(MeminfoSource source) { Source() = std::move(source); }
void ResetMeminfoSource() { Source() = ReadProcMeminfo; }

std::optional<int> ReadFreeMemoryPercent() {
  const MeminfoSource& source = Source();
  // Calling an empty std::function would throw.
  if (!source) return std::nullopt;
  const std::optional<std::string> text = source();
  if (!text) return std::nullopt;
  return FreeMemoryPercent(*text);
}

}  // namespace orvanta
