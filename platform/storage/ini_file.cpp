#include "platform/storage/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/storage/file_replace.h"
#include "platform/storage/ini_integer.h"
#include "platform/utf8_text.h"

namespace orvanta {
namespace {

constexpr std::size_t kMaxValueLength = 255;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII only: Windows folds case this way for profile names, and a
// locale-dependent fold would make the same file read differently per user.
constexpr bool EqualsNoCase(std::string_view a, std::string_view b) { return EqualsIgnoreAsciiCase(a, b); }

struct Parsed {
  enum class Kind { Other, Header, Entry } kind = Kind::Other;
  std::string_view name;   // section name for a header, key for an entry
  std::string_view value;  // entry only
};

Parsed Classify(std::string_view line) {
  const std::string_view lead = Trim(line);
  if (lead.empty() || lead.front() == ';') return {};
  if (lead.front() == '[') {
    // Text after the closing bracket is ignored, so "[intl] ; note" is a header.
    const auto close = lead.find(']');
    if (close == std::string_view::npos) return {};
    return {Parsed::Kind::Header, Trim(lead.substr(1, close - 1)), {}};
  }
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  return {Parsed::Kind::Entry, Trim(line.substr(0, eq)), line.substr(eq + 1)};
}

std::string ReplaceChars(std::string_view s, std::string_view bad) {
  std::string out(s);
  for (char& c : out) {
    if (bad.find(c) != std::string_view::npos) c = ' ';
  }
  return out;
}

// Names are brought to the form they would have when read back, both for
// lookups and for writes, so that writing a name and reading it agree. A
// bracket or semicolon at the start of a key would make the line a header or
// a comment, so those are dropped.
std::string NormaliseSection(std::string_view section) { return std::string(Trim(ReplaceChars(section, "]\r\n"))); }

std::string NormaliseKey(std::string_view key) {
  std::string k = ReplaceChars(key, "=\r\n");
  std::string_view v = Trim(k);
  while (!v.empty() && (v.front() == '[' || v.front() == ';')) {
    v.remove_prefix(1);
    v = Trim(v);
  }
  return std::string(v);
}

// A value holds at most 255 characters; a longer one is cut there.
std::string_view CutValue(std::string_view value) { return CutToCharacters(value, kMaxValueLength); }

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

[[noreturn]] void ThrowWriteError(const std::string& name) { throw WriteError(name); }

// Anything but a regular file (a directory, a FIFO, /dev/zero) reads as
// empty rather than blocking or running forever.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  if (auto content = ReadWholeFile(path_)) parse(*content);
}

IniFile IniFile::FromContent(std::string_view content) {
  IniFile file;
  file.inMemory_ = true;
  file.parse(content);
  return file;
}

void IniFile::parse(std::string_view content) {
  lines_.clear();
  if (content.substr(0, kUtf8Bom.size()) == kUtf8Bom) content.remove_prefix(kUtf8Bom.size());
  while (!content.empty()) {
    const auto nl = content.find('\n');
    std::string_view line = content.substr(0, nl);
    content.remove_prefix(nl == std::string_view::npos ? content.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
  }
}

bool IniFile::hasSection(std::string_view section) const {
  const std::string name = NormaliseSection(section);
  for (const auto& line : lines_) {
    const Parsed p = Classify(line);
    if (p.kind == Parsed::Kind::Header && EqualsNoCase(p.name, name)) return true;
  }
  return false;
}

// A section that appears twice reads as one: the first matching entry in file
// order wins, wherever it stands.
std::optional<std::string_view> IniFile::find(std::string_view section, std::string_view key) const {
  const std::string sectionName = NormaliseSection(section);
  const std::string keyName = NormaliseKey(key);
  bool inSection = false;  // entries before the first header are in none
  for (const auto& line : lines_) {
    const Parsed p = Classify(line);
    if (p.kind == Parsed::Kind::Header) {
      inSection = EqualsNoCase(p.name, sectionName);
    } else if (p.kind == Parsed::Kind::Entry && inSection && EqualsNoCase(p.name, keyName)) {
      return p.value;
    }
  }
  return std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
  const auto value = find(section, key);
  return std::string(value ? CutValue(*value) : def);
}

// The number is read from the value as readString gives it, so a value is
// never seen differently by the two.
int32_t IniFile::readInteger(std::string_view section, std::string_view key, int32_t def) const {
  const auto value = find(section, key);
  if (!value) return def;
  return ParseIniInteger(CutValue(*value)).value_or(def);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
  const auto value = find(section, key);
  if (!value) return def;
  const auto number = ParseIniInteger(CutValue(*value));
  return number ? *number != 0 : def;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string sectionName = NormaliseSection(section);
  const std::string keyName = NormaliseKey(key);
  const std::string entry = keyName + "=" + ReplaceChars(value, "\r\n");

  // The entry a read would find is the one replaced; otherwise the entry joins
  // the first occurrence of its section, after that occurrence's last entry.
  std::optional<std::size_t> replaceAt;
  std::optional<std::size_t> insertAt;
  bool inSection = false;
  bool inFirstOccurrence = false;
  for (std::size_t i = 0; i < lines_.size() && !replaceAt; ++i) {
    const Parsed p = Classify(lines_[i]);
    if (p.kind == Parsed::Kind::Header) {
      inSection = EqualsNoCase(p.name, sectionName);
      inFirstOccurrence = inSection && !insertAt;
      if (inFirstOccurrence) insertAt = i + 1;
    } else if (p.kind == Parsed::Kind::Entry && inSection) {
      if (EqualsNoCase(p.name, keyName))
        replaceAt = i;
      else if (inFirstOccurrence)
        insertAt = i + 1;
    }
  }
  if (replaceAt) {
    lines_[*replaceAt] = entry;
  } else if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), entry);
  } else {
    lines_.push_back("[" + sectionName + "]");
    lines_.push_back(entry);
  }
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int32_t value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

// The file is replaced as a whole, so a failed or interrupted save leaves the
// old file or the new one, never half of one.
void IniFile::save() const {
  if (inMemory_) ThrowWriteError("(memory)");
  std::string content;
  for (const auto& line : lines_) {
    content += line;
    content += '\n';
  }
  if (!ReplaceFile(path_, content)) ThrowWriteError(FileNameOf(path_));
}

}  // namespace orvanta
