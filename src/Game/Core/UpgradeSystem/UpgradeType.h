#pragma once

namespace Velkor {

/// The permanent skills.
enum class UpgradeType { Income, Damage, ClickPower, Luck, TougherEnemies, BrickBoost };

} // namespace Velkor
