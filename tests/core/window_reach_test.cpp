/*
 * Checks where the corner of a window is put so that the user can still take hold of its title
 * bar. A place is kept if one screen shows enough of the strip along the frame's top; otherwise
 * the frame goes to the nearest position that fits on the primary screen. Screens and frames are
 * plain rectangles, so no display is needed.
 */
#include "platform/desktop/window_reach.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace orvanta {

// Failures name the corner, not its bytes.
void PrintTo(const PixelPoint& p, std::ostream* out) { *out << p.left << "," << p.top; }

namespace {

// A 1280×1024 screen, the window's frame 241×147 unless a case says otherwise.
constexpr PixelRect kScreen{0, 0, 1280, 1024};
// Starts at column 1280, right where kScreen ends, so a frame can lie across both without a gap.
constexpr PixelRect kRightScreen{1280, 0, 1920, 1080};
PixelRect Frame(int left, int top, int width = 241, int height = 147) { return {left, top, width, height}; }

// Enough means 48 pixels across and 16 rows down, or the frame's whole size where that is smaller:
// one 30 wide stays at 1250 and moves from 1251.
TEST(CornerInReach, KeepsAPlaceWhoseTitleBarCanBeGrabbedAndMovesAnyOtherToTheNearestFit) {
  struct Case {
    const char* name;
    PixelRect frame;
    std::vector<PixelRect> screens;
    std::size_t primary;
    PixelPoint expected;
  };
  // Most moved frames land at 1280 - 241 = 1039 or 1024 - 147 = 877, the last positions that fit.
  // A frame larger than the screen goes to its left or top edge, so the title bar shows. The 40
  // pixels on each of two screens aren't added up: neither reaches 48, and the frame moves to 1280
  // - 80 = 1200.
  const Case cases[] = {
      {"inside", Frame(250, 300), {kScreen}, 0, {250, 300}},
      {"part off the right, 80 px of the title showing", Frame(1200, 300), {kScreen}, 0, {1200, 300}},
      {"48 px showing on the right", Frame(1232, 300), {kScreen}, 0, {1232, 300}},
      {"47 px showing on the right", Frame(1233, 300), {kScreen}, 0, {1039, 300}},
      {"48 px showing on the left", Frame(48 - 241, 300), {kScreen}, 0, {48 - 241, 300}},
      {"47 px showing on the left", Frame(47 - 241, 300), {kScreen}, 0, {0, 300}},
      {"16 rows showing at the bottom", Frame(250, 1008), {kScreen}, 0, {250, 1008}},
      {"15 rows showing at the bottom", Frame(250, 1009), {kScreen}, 0, {250, 877}},
      {"one row above the top", Frame(250, -1), {kScreen}, 0, {250, 0}},
      {"far off, bottom right", Frame(5000, 5000), {kScreen}, 0, {1039, 877}},
      {"far off, top left", Frame(-5000, -5000), {kScreen}, 0, {0, 0}},
      {"left on a second screen", Frame(1300, 1000), {kScreen, kRightScreen}, 0, {1300, 1000}},
      {"second screen gone", Frame(1258, 300), {kScreen}, 0, {1039, 300}},
      {"title split over two screens, 40 px on each",
       Frame(1240, 300, 80, 60),
       {kScreen, kRightScreen},
       0,
       {1200, 300}},
      {"title split over two screens, 48 px on one", Frame(1232, 300, 90, 60), {kScreen, kRightScreen}, 0, {1232, 300}},
      {"the primary screen is not the first", Frame(-5000, 300), {kScreen, kRightScreen}, 1, {1280, 300}},
      {"a panel takes the bottom of the screen", Frame(250, 1000), {{0, 0, 1280, 992}}, 0, {250, 845}},
      {"a screen that does not start at 0,0", Frame(0, 0), {{100, 50, 800, 600}}, 0, {100, 50}},
      {"wider than the screen, title showing", Frame(-100, 300, 16961, 147), {kScreen}, 0, {-100, 300}},
      {"wider than the screen, off the top", Frame(-100, -300, 16961, 147), {kScreen}, 0, {0, 0}},
      {"taller than the screen, far off", Frame(5000, 5000, 241, 3000), {kScreen}, 0, {1039, 0}},
      {"as big as the screen, far off", Frame(5000, 5000, 1280, 1024), {kScreen}, 0, {0, 0}},
      {"narrower than the strip, all of it showing", Frame(1250, 300, 30, 10), {kScreen}, 0, {1250, 300}},
      {"narrower than the strip, part off", Frame(1251, 300, 30, 10), {kScreen}, 0, {1250, 300}},
      {"no screens known", Frame(5000, 5000), {}, 0, {5000, 5000}},
      {"primary out of range: the first", Frame(5000, 5000), {kScreen}, 3, {1039, 877}},
  };
  // Two rows cover odd input: without screens the corner comes back unchanged, and a primary index
  // past the end means the first screen.
  for (const Case& c : cases) EXPECT_EQ(CornerInReach(c.frame, c.screens, c.primary), c.expected) << c.name;
}

}  // namespace
}  // namespace orvanta
