#include "settings/store/stored_settings.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/low_bits.h"
#include "platform/settings_dir.h"

namespace orvanta {
namespace {

// Every entry lives in the section with the empty name, "[]".
constexpr std::string_view kSection = "";
constexpr std::string_view kLocationKey = "life_table_location";
constexpr std::string_view kSexKey = "life_table_sex";
constexpr std::string_view kBasisKey = "life_table_basis";

// Nothing when the file has none of the three entries.
std::optional<LifeTableChoice> ReadLifeTableChoice(const IniFile& ini) {
  // A value no entry can hold stands for a missing one.
  constexpr std::string_view kMissing = "\n";
  const std::string location = ini.readString(kSection, kLocationKey, kMissing);
  const std::string sex = ini.readString(kSection, kSexKey, kMissing);
  const std::string basis = ini.readString(kSection, kBasisKey, kMissing);
  if (location == kMissing && sex == kMissing && basis == kMissing) return std::nullopt;
  LifeTableChoice choice;
  const int32_t code = ini.readInteger(kSection, kLocationKey, 0);
  if (FindLocation(code)) choice.location = code;
  choice.sex = ParseSex(sex).value_or(Sex::Both);
  choice.basis = ParseBasis(basis).value_or(Basis::Cohort);
  return choice;
}

}  // namespace

StoredSettings ReadStoredSettings(const IniFile& ini, std::string_view todayText) {
  const StoredSettings defaults;
  StoredSettings s;
  s.windowTop = Low16(ini.readInteger(kSection, "window_top_posn", defaults.windowTop));
  s.windowLeft = Low16(ini.readInteger(kSection, "window_left_posn", defaults.windowLeft));
  s.clientWidth = Low16(ini.readInteger(kSection, "window_ClientWidth", defaults.clientWidth));
  s.clientHeight = Low16(ini.readInteger(kSection, "window_ClientHeight", defaults.clientHeight));
  s.dateOfBirth = ini.readString(kSection, "date_of_birth", todayText);
  s.lifeExpectancy = std::clamp(ini.readInteger(kSection, "life_expectancy", defaults.lifeExpectancy),
                                kMinLifeExpectancy, kMaxLifeExpectancy);
  s.colonChecked = ini.readBool(kSection, "Colon_RadioButton", defaults.colonChecked);
  s.ydhmsChecked = ini.readBool(kSection, "YDHMS_RadioButton", defaults.ydhmsChecked);
  s.panelWidth = Low16(ini.readInteger(kSection, "Panel1.Width", defaults.panelWidth));
  s.lifeTableChoice = ReadLifeTableChoice(ini);
  return s;
}

void WriteStoredSettings(IniFile& ini, const StoredSettings& s) {
  // All nine entries reach the disk together: a kill or a failure in the
  // middle of a save leaves the file as it was, never half old, half new.
  IniFile::Batch batch(ini);
  ini.writeInteger(kSection, "window_top_posn", s.windowTop);
  ini.writeInteger(kSection, "window_left_posn", s.windowLeft);
  ini.writeInteger(kSection, "window_ClientWidth", s.clientWidth);
  ini.writeInteger(kSection, "window_ClientHeight", s.clientHeight);
  ini.writeString(kSection, "date_of_birth", s.dateOfBirth);
  ini.writeInteger(kSection, "life_expectancy", s.lifeExpectancy);
  ini.writeBool(kSection, "Colon_RadioButton", s.colonChecked);
  ini.writeBool(kSection, "YDHMS_RadioButton", s.ydhmsChecked);
  ini.writeInteger(kSection, "Panel1.Width", s.panelWidth);
  if (const std::optional<LifeTableChoice>& choice = s.lifeTableChoice) {
    ini.writeInteger(kSection, kLocationKey, choice->location.value_or(kWorldCode));
    ini.writeString(kSection, kSexKey, SexName(choice->sex));
    ini.writeString(kSection, kBasisKey, BasisName(choice->basis));
  }
  batch.commit();
}

std::string DefaultSettingsPath() {
  const std::string dir = SettingsDirectory();
  return dir.empty() ? std::string() : dir + "/" + std::string(kSettingsFileName);
}

ClockSettings ClockSettingsOf(const StoredSettings& stored) {
  ClockSettings settings;
  settings.dateOfBirth = stored.dateOfBirth;
  settings.lifeExpectancy = stored.lifeExpectancy;
  settings.lifeTableChoice = stored.lifeTableChoice;
  if (stored.ydhmsChecked)
    settings.outputFormat = OutputFormat::Letters;
  else if (stored.colonChecked)
    settings.outputFormat = OutputFormat::Colon;
  else
    settings.outputFormat = std::nullopt;
  return settings;
}

void PutClockSettings(StoredSettings& stored, const ClockSettings& settings) {
  stored.dateOfBirth = settings.dateOfBirth;
  stored.lifeExpectancy = std::clamp(settings.lifeExpectancy, kMinLifeExpectancy, kMaxLifeExpectancy);
  stored.colonChecked = settings.outputFormat == OutputFormat::Colon;
  stored.ydhmsChecked = settings.outputFormat == OutputFormat::Letters;
  stored.lifeTableChoice = settings.lifeTableChoice;
}

}  // namespace orvanta
