// The settings as plain values, and how they are read from and written to
// the settings file. Knows no window. Each entry is one row of the table in
// stored_settings.cpp (its key, its field, what reading keeps of it), which
// both the read and the write go through, in the file's order; a field's
// default is its initial value here.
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
// The location is nothing where it is unknown, and the suggestion then takes
// the locale's territory.
struct LifeTableChoice {
  std::optional<int32_t> location;
  Sex sex = Sex::Both;
  Basis basis = Basis::Cohort;

  friend bool operator==(const LifeTableChoice&, const LifeTableChoice&) = default;
};

struct StoredSettings {
  // The outer window's top-left corner and its client size; each keeps the
  // low 16 bits of what the file holds.
  int32_t windowTop = 300;
  int32_t windowLeft = 250;
  int32_t clientWidth = 300;
  int32_t clientHeight = 150;
  // Up to 255 characters, exactly as the date box held it when it was last
  // confirmed.
  std::string dateOfBirth;
  // Clamped to 1..200 both ways, as the number box's setter clamps it.
  int32_t lifeExpectancy = 75;
  // nullopt when no format is chosen. The file holds one checked-or-not
  // entry per format, applied in order as the dialog's buttons were:
  // checking one unchecks those before it, so the last one checked wins.
  std::optional<OutputFormat> outputFormat = OutputFormat::Colon;
  int32_t panelWidth = 180;
  // The life tables' choices, after the nine: each nothing, and not
  // written, until a suggestion has been used (or the file has its entry).
  // A value that does not read is the entry's default; an unknown location
  // is none.
  std::optional<int32_t> lifeTableLocation;  // a UN code the tables hold
  std::optional<Sex> lifeTableSex;
  std::optional<Basis> lifeTableBasis;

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
  // Set once the user has used a suggestion (or the file had one of its
  // entries); the clock does not read it.
  std::optional<LifeTableChoice> lifeTableChoice = std::nullopt;

  friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// The entries the clock uses, as they stand, and the life tables' choice:
// one when any of its entries is there, the others at their defaults.
ClockSettings ClockSettingsOf(const StoredSettings& stored);
// Puts the value's entries into stored, the number clamped to 1..200,
// leaving the window's own; the life tables' entries only from a choice.
void PutClockSettings(StoredSettings& stored, const ClockSettings& settings);

inline constexpr int32_t kMinLifeExpectancy = 1;
inline constexpr int32_t kMaxLifeExpectancy = 200;

// Missing file, entry or value: that entry's default, nothing reported.
// todayText is the date of birth when the file has none.
StoredSettings ReadStoredSettings(const IniFile& ini, std::string_view todayText);

// Writes every entry in order and replaces the file once with all of them. Throws WriteError("Unable to write to <file
// name>"); the file then keeps every entry it had.
void WriteStoredSettings(IniFile& ini, const StoredSettings& settings);

inline constexpr std::string_view kSettingsFileName = "orvanta.ini";

// orvanta.ini in the settings directory, as bytes; empty when the user has no
// home to keep it in.
std::string DefaultSettingsPath();

}  // namespace orvanta
