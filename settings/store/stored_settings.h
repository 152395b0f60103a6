// The nine settings entries as plain values, and how they are read from and
// written to the settings file. Knows no window: the main window and the
// settings dialog put these values into their controls, and take them back
// out, in the entries' order, so that each value lands as the file gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock/span.h"
#include "lifetable/life_table.h"

namespace orvanta {

class IniFile;

// The choices of the last suggestion from the life tables that was used.
// The location is nothing where the file's is missing or unknown, and the
// dialog then takes the locale's territory.
struct LifeTableChoice {
  std::optional<int> location;
  Sex sex = Sex::Both;
  Basis basis = Basis::Cohort;

  friend bool operator==(const LifeTableChoice&, const LifeTableChoice&) = default;
};

struct StoredSettings {
  // The outer window's top-left corner and its client size; each keeps the
  // low 16 bits of what the file holds.
  int windowTop = 300;
  int windowLeft = 250;
  int clientWidth = 300;
  int clientHeight = 150;
  // Up to 255 characters, exactly as the date box held it when it was last
  // confirmed.
  std::string dateOfBirth;
  // Clamped to 1..200 both ways, as the number box's setter clamps it.
  int32_t lifeExpectancy = 75;
  // Applied in this order: checking the second unchecks the first, so both
  // true reads as the letters format, both false as neither.
  bool colonChecked = true;
  bool ydhmsChecked = false;
  int panelWidth = 180;
  // After the nine, and only once a suggestion has been used (or the file
  // had one of the three entries): a file without them stays without them.
  std::optional<LifeTableChoice> lifeTableChoice;

  friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// What the user sets in the settings dialog, as the main window holds it
// while the program runs; the window's place and size are the window's own.
struct ClockSettings {
  // The date of birth the user last confirmed (or the file gave), which a
  // save writes whatever the date box shows meanwhile.
  std::string dateOfBirth;
  int32_t lifeExpectancy = 75;
  // nullopt when neither format is chosen; the clock then counts in colons.
  std::optional<OutputFormat> outputFormat = OutputFormat::Colon;
  // Set when the user used a suggestion; the clock does not read it.
  std::optional<LifeTableChoice> lifeTableChoice;

  friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// The file's two buttons read as the dialog applies them: the second one
// checked wins, neither checked is no format.
ClockSettings ClockSettingsOf(const StoredSettings& stored);
// Puts the value's entries into stored, leaving the window's own.
void PutClockSettings(StoredSettings& stored, const ClockSettings& settings);

inline constexpr int32_t kMinLifeExpectancy = 1;
inline constexpr int32_t kMaxLifeExpectancy = 200;

// Missing file, entry or value: that entry's default, nothing reported. The
// three life-table entries, life_table_location (a UN code),
// life_table_sex (both, female, male) and life_table_basis (cohort,
// period), read as their defaults when unknown or bad.
// todayText is the date of birth when the file has none.
StoredSettings ReadStoredSettings(const IniFile& ini, std::string_view todayText);

// Writes the nine entries in order, then the three life-table entries when
// there is a choice, and replaces the file once with all of
// them. Throws WriteError("Unable to write to <file name>"); the file then
// keeps every entry it had.
void WriteStoredSettings(IniFile& ini, const StoredSettings& settings);

inline constexpr std::string_view kSettingsFileName = "orvanta.ini";

// orvanta.ini in the settings directory, as bytes; empty when the user has no
// home to keep it in.
std::string DefaultSettingsPath();

}  // namespace orvanta
