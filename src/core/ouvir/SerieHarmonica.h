#pragma once

#include <algorithm>
#include <iterator>

namespace tessara {

// A string's first twelve partials, as semitones above its fundamental (rounded).
struct SerieHarmonica {
  static constexpr int SEMITONS[] = {0, 12, 19, 24, 28, 31, 34, 36, 38, 40, 42, 43};

  // How far above its fundamental a string's `h`-th harmonic lies (h = 1 to 12).
  static constexpr int semitons(int h) { return SEMITONS[h - 1]; }

  static bool contem(int semitons) {
    return std::find(std::begin(SEMITONS), std::end(SEMITONS), semitons) != std::end(SEMITONS);
  }
};

}  // namespace tessara
