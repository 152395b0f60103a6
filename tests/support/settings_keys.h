// The settings file's keys as the tests spell them, apart from the product's
// own table: a key the product misspells or renames fails the tests that
// read or write the file, rather than changing with it.
#pragma once

namespace orvanta::testing::keys {

inline constexpr char kWindowTop[] = "window_top_posn";
inline constexpr char kWindowLeft[] = "window_left_posn";
inline constexpr char kClientWidth[] = "window_ClientWidth";
inline constexpr char kClientHeight[] = "window_ClientHeight";
inline constexpr char kDateOfBirth[] = "date_of_birth";
inline constexpr char kLifeExpectancy[] = "life_expectancy";
inline constexpr char kColonFormat[] = "Colon_RadioButton";
inline constexpr char kLettersFormat[] = "YDHMS_RadioButton";
inline constexpr char kPanelWidth[] = "Panel1.Width";

// Every key in the file's order.
inline constexpr const char* kAll[] = {kWindowTop,      kWindowLeft,  kClientWidth,   kClientHeight, kDateOfBirth,
                                       kLifeExpectancy, kColonFormat, kLettersFormat, kPanelWidth};

}  // namespace orvanta::testing::keys
