// An initialisation file in the Windows form: [section] lines, key=value
// entries. Sections and keys match regardless of case; the section with the
// empty name ([]) is a section like any other. Reads come from the content
// loaded at construction; every write replaces the whole file atomically, or
// once for a whole batch of writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The integer forms: leading spaces, optional sign, decimal in the signed
// 32-bit range, or hexadecimal after "$" or "0x" with up to eight significant
// digits taken as a 32-bit pattern. Nothing may follow. nullopt otherwise.
// A minus before hexadecimal negates the pattern in 32-bit arithmetic
// ("-$10" is -16, "-$FFFFFFFF" is 1, "-$80000000" stays -2147483648).
std::optional<int32_t> ParseIniInteger(std::string_view text);

class IniFile {
 public:
  // Loads path now; a missing or unreadable file reads as empty. Errors name
  // the file by its last path component.
  explicit IniFile(std::string path);

  // For content already in memory (tests, fuzzers); writes are refused with
  // WriteError("Unable to write to (memory)").
  static IniFile FromContent(std::string_view content);

  const std::string& path() const { return path_; }

  bool hasSection(std::string_view section) const;
  // Values up to 255 characters; longer ones are cut.
  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  int32_t readInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool readBool(std::string_view section, std::string_view key, bool def) const;

  // Throws WriteError("Unable to write to <file name>") and leaves the file on
  // disk as it was when the write fails. Line breaks in a value become blanks.
  // A file without write permission, even for root, counts as one that cannot
  // be written. A symbolic link stays a link: its final target is replaced.
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, int32_t value);
  void writeBool(std::string_view section, std::string_view key, bool value);

  // While a batch is open, writes change only the content in memory;
  // commit() then replaces the file once with all of them, so a reader (or a
  // kill) sees either every write of the batch or none. A batch that ends
  // without commit() gives the object back the content it started with.
  class Batch {
   public:
    explicit Batch(IniFile& file);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Throws like the single writes; the file and the object then keep the
    // content from before the batch.
    void commit();

   private:
    IniFile& file_;
    std::vector<std::string> before_;
    bool done_ = false;
  };

 private:
  IniFile() = default;
  void parse(std::string_view content);
  // Writes lines as the whole file; the object's own lines are only replaced
  // once that has succeeded, so memory and disk never disagree.
  void save(const std::vector<std::string>& lines) const;
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

  std::string path_;
  bool inMemory_ = false;
  bool inBatch_ = false;
  // Every line as read, without its line break; comments and unrecognised
  // lines are kept so that a write gives them back untouched.
  std::vector<std::string> lines_;
};

}  // namespace orvanta
