#include "settings/store/stored_settings.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "platform/low_bits.h"
#include "platform/storage/ini_file.h"
#include "platform/storage/settings_dir.h"

namespace orvanta {
namespace {

// Every entry lives in the section with the empty name, "[]".
constexpr std::string_view kSection = "";

// The file's entry for each format: whether its button was checked.
constexpr std::string_view FormatKey(OutputFormat format) {
  switch (format) {
    case OutputFormat::Colon:
      return "Colon_RadioButton";
    case OutputFormat::Letters:
      return "YDHMS_RadioButton";
  }
  return {};
}

// One entry of the file: its key, the field it fills, and for a number what
// reading keeps of it (a write gives the field as it stands). The format's
// row has no key of its own: it stands as one entry per format (FormatKey).
// The life tables' rows are optional: missing stays nothing and nothing is
// written.
struct SettingsEntry {
  std::string_view key;
  std::variant<int32_t StoredSettings::*, std::string StoredSettings::*, std::optional<OutputFormat> StoredSettings::*,
               std::optional<int32_t> StoredSettings::*, std::optional<Sex> StoredSettings::*,
               std::optional<Basis> StoredSettings::*>
      field;
  int32_t (*keep)(int32_t) = nullptr;
};

constexpr int32_t KeepLow16(int32_t value) { return Low16(value); }
constexpr int32_t KeepLifeRange(int32_t value) { return std::clamp(value, kMinLifeExpectancy, kMaxLifeExpectancy); }

// The file's entries in the file's order.
constexpr SettingsEntry kEntries[] = {
    {"window_top_posn", &StoredSettings::windowTop, KeepLow16},
    {"window_left_posn", &StoredSettings::windowLeft, KeepLow16},
    {"window_ClientWidth", &StoredSettings::clientWidth, KeepLow16},
    {"window_ClientHeight", &StoredSettings::clientHeight, KeepLow16},
    {"date_of_birth", &StoredSettings::dateOfBirth},
    {"life_expectancy", &StoredSettings::lifeExpectancy, KeepLifeRange},
    {{}, &StoredSettings::outputFormat},
    {"Panel1.Width", &StoredSettings::panelWidth, KeepLow16},
    {"life_table_location", &StoredSettings::lifeTableLocation},
    {"life_table_sex", &StoredSettings::lifeTableSex},
    {"life_table_basis", &StoredSettings::lifeTableBasis},
};

// An entry's text, or nothing when the file lacks it: no entry can hold a
// line break.
std::optional<std::string> ReadIfThere(const IniFile& ini, std::string_view key) {
  constexpr std::string_view kMissing = "\n";
  std::string text = ini.readString(kSection, key, kMissing);
  if (text == kMissing) return std::nullopt;
  return text;
}

std::optional<OutputFormat> ReadFormat(const IniFile& ini, std::optional<OutputFormat> def) {
  std::optional<OutputFormat> format;
  for (const OutputFormat each : kOutputFormats)
    if (ini.readBool(kSection, FormatKey(each), def == each)) format = each;
  return format;
}

void WriteFormat(IniFile& ini, std::optional<OutputFormat> format) {
  for (const OutputFormat each : kOutputFormats) ini.writeBool(kSection, FormatKey(each), format == each);
}

void ReadEntry(const IniFile& ini, const SettingsEntry& entry, const StoredSettings& defaults, StoredSettings& s) {
  std::visit(
      [&](auto field) {
        using Value = std::remove_reference_t<decltype(s.*field)>;
        if constexpr (std::is_same_v<Value, int32_t>)
          s.*field = entry.keep(ini.readInteger(kSection, entry.key, defaults.*field));
        else if constexpr (std::is_same_v<Value, std::string>)
          s.*field = ini.readString(kSection, entry.key, defaults.*field);
        else if constexpr (std::is_same_v<Value, std::optional<OutputFormat>>)
          s.*field = ReadFormat(ini, defaults.*field);
        else if (!ReadIfThere(ini, entry.key))
          s.*field = std::nullopt;
        else if constexpr (std::is_same_v<Value, std::optional<int32_t>>) {
          const int32_t code = ini.readInteger(kSection, entry.key, 0);
          s.*field = FindLocation(code) ? std::optional<int32_t>(code) : std::nullopt;
        } else if constexpr (std::is_same_v<Value, std::optional<Sex>>)
          s.*field = ParseSex(*ReadIfThere(ini, entry.key)).value_or(Sex::Both);
        else
          s.*field = ParseBasis(*ReadIfThere(ini, entry.key)).value_or(Basis::Cohort);
      },
      entry.field);
}

void WriteEntry(IniFile& ini, const SettingsEntry& entry, const StoredSettings& s) {
  std::visit(
      [&](auto field) {
        using Value = std::remove_cvref_t<decltype(s.*field)>;
        if constexpr (std::is_same_v<Value, int32_t>)
          ini.writeInteger(kSection, entry.key, s.*field);
        else if constexpr (std::is_same_v<Value, std::string>)
          ini.writeString(kSection, entry.key, s.*field);
        else if constexpr (std::is_same_v<Value, std::optional<OutputFormat>>)
          WriteFormat(ini, s.*field);
        else if (!(s.*field))
          return;
        else if constexpr (std::is_same_v<Value, std::optional<int32_t>>)
          ini.writeInteger(kSection, entry.key, *(s.*field));
        else if constexpr (std::is_same_v<Value, std::optional<Sex>>)
          ini.writeString(kSection, entry.key, SexName(*(s.*field)));
        else
          ini.writeString(kSection, entry.key, BasisName(*(s.*field)));
      },
      entry.field);
}

}  // namespace

StoredSettings ReadStoredSettings(const IniFile& ini, std::string_view todayText) {
  StoredSettings defaults;
  defaults.dateOfBirth = todayText;
  StoredSettings s;
  for (const SettingsEntry& entry : kEntries) ReadEntry(ini, entry, defaults, s);
  return s;
}

void WriteStoredSettings(IniFile& ini, const StoredSettings& s) {
  for (const SettingsEntry& entry : kEntries) WriteEntry(ini, entry, s);
  // Every entry reaches the disk together: a kill or a failure in the
  // middle of a save leaves the file as it was, never half old, half new.
  ini.save();
}

std::string DefaultSettingsPath() {
  const std::string dir = SettingsDirectory();
  return dir.empty() ? std::string() : dir + "/" + std::string(kSettingsFileName);
}

ClockSettings ClockSettingsOf(const StoredSettings& stored) {
  ClockSettings settings{stored.dateOfBirth, stored.lifeExpectancy, stored.outputFormat, std::nullopt};
  if (stored.lifeTableLocation || stored.lifeTableSex || stored.lifeTableBasis)
    settings.lifeTableChoice = LifeTableChoice{stored.lifeTableLocation, stored.lifeTableSex.value_or(Sex::Both),
                                               stored.lifeTableBasis.value_or(Basis::Cohort)};
  return settings;
}

void PutClockSettings(StoredSettings& stored, const ClockSettings& settings) {
  stored.dateOfBirth = settings.dateOfBirth;
  stored.lifeExpectancy = KeepLifeRange(settings.lifeExpectancy);
  stored.outputFormat = settings.outputFormat;
  if (const std::optional<LifeTableChoice>& choice = settings.lifeTableChoice) {
    stored.lifeTableLocation = choice->location;
    stored.lifeTableSex = choice->sex;
    stored.lifeTableBasis = choice->basis;
  }
}

}  // namespace orvanta
