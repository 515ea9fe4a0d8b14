#pragma once

namespace Velkor::LevelPicker {

/// The number of authored levels, past which stages replay them.
inline constexpr int LevelCount = 56;

/// Below `LevelCount`, the index itself. From there on a pick from 0 to `LevelCount` - 1, the same on every device,
/// that soon stops repeating any of the five before it. The work grows with the index.
int GetLevelFor(int levelIndex);

} // namespace Velkor::LevelPicker
