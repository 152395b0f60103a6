#include "platform/desktop/window_reach.h"

#include <algorithm>

namespace orvanta {
namespace {

// The length two spans share on one axis; 64-bit, so that no sum overflows.
long long Overlap(int start, int length, int areaStart, int areaLength) {
  const long long from = std::max<long long>(start, areaStart);
  const long long to =
      std::min<long long>(static_cast<long long>(start) + length, static_cast<long long>(areaStart) + areaLength);
  return std::max(0LL, to - from);
}

bool TitleStripOn(const PixelRect& frame, const PixelRect& screen) {
  const int rows = std::clamp(frame.height, 0, kReachRows);
  const int width = std::clamp(frame.width, 0, kReachWidth);
  return Overlap(frame.top, rows, screen.top, screen.height) >= rows &&
         Overlap(frame.left, frame.width, screen.left, screen.width) >= width;
}

// The nearest start on one axis at which the whole length lies in the area;
// a length the area cannot hold starts where the area starts.
int NearestFit(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

PixelPoint CornerInReach(const PixelRect& frame, std::span<const PixelRect> screens, std::size_t primary) {
  const PixelPoint kept{frame.left, frame.top};
  if (screens.empty()) return kept;
  if (std::any_of(screens.begin(), screens.end(), [&](const PixelRect& s) { return TitleStripOn(frame, s); }))
    return kept;
  const PixelRect& home = screens[primary < screens.size() ? primary : 0];
  return {NearestFit(frame.left, frame.width, home.left, home.width),
          NearestFit(frame.top, frame.height, home.top, home.height)};
}

}  // namespace orvanta
