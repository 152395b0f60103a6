// Where a window opens so that the user can reach it: a stored place is kept
// while enough of the frame's title bar lies on one screen to grab it;
// otherwise the window goes, at its own size, to the nearest place on the
// primary screen where all of it shows. A monitor that is gone, a changed
// resolution or a file edited by hand then never leaves the window out of
// reach.
#pragma once

#include <cstddef>
#include <span>

namespace orvanta {

// A rectangle in screen pixels: its top-left corner and its size.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelPoint {
  int left = 0;
  int top = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The part of the frame that must show to keep a place: the top rows, where
// the title bar is, at least this wide on one screen and all their rows on it.
inline constexpr int kReachRows = 16;
inline constexpr int kReachWidth = 48;

// The outer frame's top-left corner for a window whose frame would be
// `frame`, given the screens' available areas (without panels and docks) and
// which of them is the primary one. A frame narrower or lower than the strip
// needs all of its width or rows shown. Without screens the place is kept.
PixelPoint CornerInReach(const PixelRect& frame, std::span<const PixelRect> screens, std::size_t primary);

}  // namespace orvanta
