// An initialisation file in the Windows form: [section] lines, key=value
// entries. Sections and keys match regardless of case; the section with the
// empty name ([]) is a section like any other. An in-memory document: it is
// loaded at construction, reads and writes work on that copy, and save()
// replaces the whole file atomically with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class IniFile {
 public:
  // Loads path now; a missing or unreadable file reads as empty. Errors name
  // the file by its last path component.
  explicit IniFile(std::string path);

  // For content already in memory (tests, fuzzers); it is never saved:
  // save() throws WriteError("Unable to write to (memory)").
  static IniFile FromContent(std::string_view content);

  const std::string& path() const { return path_; }

  bool hasSection(std::string_view section) const;
  // Values up to 255 characters; longer ones are cut.
  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  int32_t readInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool readBool(std::string_view section, std::string_view key, bool def) const;

  // Change the document only; nothing reaches the disk before save(). The
  // entry a read would find is replaced in place; a new one joins the first
  // occurrence of its section, after its last entry, or a new section at the
  // end. Line breaks in a value, section or key become blanks.
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, int32_t value);
  void writeBool(std::string_view section, std::string_view key, bool value);

  // Replaces the file at once with the whole document, making its directory
  // when missing: a reader (or a kill) sees the old file or the new one,
  // never half of one. Throws WriteError("Unable to write to <file name>")
  // and leaves the file on disk as it was; the document keeps its edits. A
  // file without write permission, even for root, counts as one that cannot
  // be written. A symbolic link stays a link: its final target is replaced.
  void save() const;

 private:
  IniFile() = default;
  void parse(std::string_view content);
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

  std::string path_;
  bool inMemory_ = false;
  // Every line as read, without its line break; comments and unrecognised
  // lines are kept so that a write gives them back untouched.
  std::vector<std::string> lines_;
};

}  // namespace orvanta
