/*
 * Names each sound once as a compile-time string, so that callers use an identifier instead of
 * typing a path. The namespaces mirror the folders: a value is made of the namespaces below
 * GameAudio and the constant's own name, joined by slashes, so `Traps::Rock` is "Traps/Rock". The
 * compiler checks the identifier but not the text, so a clip that is moved or renamed needs its
 * literal changed here, and its namespace or name too if the pattern is to hold.
 */
#pragma once

/// The keys that `IAudioService` plays. Each is the path of its clip under content/Audio.
namespace Velkor::GameAudio {

// The four constants outside the inner namespaces have no folder in their keys, so their clips lie
// at the top of content/Audio. `inline` lets many sources include this header and still share one
// array for each key.
inline constexpr char BackgroundMusic[] = "BackgroundMusic";
// Each constant is an array that ends in a null, and the conversion to `std::string_view` stops
// there: this one has ten bytes and gives a view of nine characters.
inline constexpr char SquishNew[] = "SquishNew";
inline constexpr char SquishNew2[] = "SquishNew2";
inline constexpr char SquishNew3[] = "SquishNew3";

namespace Abilities {
// The folder has to be written in the value, because the namespace adds nothing to it at run time.
// "AcidBath" alone would name a clip at the top level.
inline constexpr char AcidBath[] = "Abilities/AcidBath";
inline constexpr char AirStrikeWhistle[] = "Abilities/AirStrikeWhistle";
inline constexpr char ArrowHit[] = "Abilities/ArrowHit";
inline constexpr char Blackhole[] = "Abilities/Blackhole";
inline constexpr char CloneEnemies[] = "Abilities/CloneEnemies";
inline constexpr char GoldenTouch[] = "Abilities/GoldenTouch";
inline constexpr char SwiftEnemies[] = "Abilities/SwiftEnemies";
inline constexpr char TrapOverload[] = "Abilities/TrapOverload";
inline constexpr char Whirlwind[] = "Abilities/Whirlwind";
} // namespace Abilities

namespace Cards {
// `CardUpgradeComplete` and `CardUpgradeStart` exist in `UI` as well, with other keys:
// "Cards/CardUpgradeStart" and "UI/CardUpgradeStart" are two clips. Code that opens both
// namespaces with using directives finds the bare names ambiguous, so keep them qualified.
inline constexpr char CardUpgradeComplete[] = "Cards/CardUpgradeComplete";
inline constexpr char CardUpgradeStart[] = "Cards/CardUpgradeStart";
inline constexpr char CardUpgradeTick[] = "Cards/CardUpgradeTick";
} // namespace Cards

namespace FortuneWheel {
// The folder and the clip names both carry the word, so it stands twice in these keys. Shortening
// either half would point to a different path.
inline constexpr char FortuneWheelReward[] = "FortuneWheel/FortuneWheelReward";
inline constexpr char FortuneWheelSpin[] = "FortuneWheel/FortuneWheelSpin";
inline constexpr char FortuneWheelTick[] = "FortuneWheel/FortuneWheelTick";
} // namespace FortuneWheel

namespace Gameplay {
inline constexpr char GameOver[] = "Gameplay/GameOver";
inline constexpr char MysteryBoxAppear[] = "Gameplay/MysteryBoxAppear";
inline constexpr char MysteryBoxHit[] = "Gameplay/MysteryBoxHit";
inline constexpr char MysteryBoxOpen[] = "Gameplay/MysteryBoxOpen";
inline constexpr char Poof[] = "Gameplay/Poof";
// The underscore belongs to the clip's name. The top-level `SquishNew2` and `SquishNew3` have
// none, so no single rule builds the numbered keys of all groups.
inline constexpr char Squish_1[] = "Gameplay/Squish_1";
inline constexpr char Squish_2[] = "Gameplay/Squish_2";
} // namespace Gameplay

namespace Gameplay::Squish {
// The variants run from 1 to 5 without a gap, so an index that starts at 0 is one behind the name:
// index 0 is `EnemyDeath_1` and index 4 is `EnemyDeath_5`. As `Squish` is a namespace inside
// `Gameplay`, no constant there can be called plain `Squish`.
inline constexpr char EnemyDeath_1[] = "Gameplay/Squish/EnemyDeath_1";
inline constexpr char EnemyDeath_2[] = "Gameplay/Squish/EnemyDeath_2";
inline constexpr char EnemyDeath_3[] = "Gameplay/Squish/EnemyDeath_3";
inline constexpr char EnemyDeath_4[] = "Gameplay/Squish/EnemyDeath_4";
inline constexpr char EnemyDeath_5[] = "Gameplay/Squish/EnemyDeath_5";
} // namespace Gameplay::Squish

namespace Packs {
inline constexpr char AbilityUpgrade[] = "Packs/AbilityUpgrade";
inline constexpr char CardOpen[] = "Packs/CardOpen";
inline constexpr char CardPop[] = "Packs/CardPop";
inline constexpr char CardReveal[] = "Packs/CardReveal";
inline constexpr char EpicCard[] = "Packs/EpicCard";
inline constexpr char LegendaryCard[] = "Packs/LegendaryCard";
inline constexpr char PackOpen[] = "Packs/PackOpen";
inline constexpr char PackOpenStart[] = "Packs/PackOpenStart";
} // namespace Packs

namespace Season {
inline constexpr char CandyPop[] = "Season/CandyPop";
inline constexpr char RewardClaim[] = "Season/RewardClaim";
inline constexpr char SeasonPageOpen[] = "Season/SeasonPageOpen";
inline constexpr char SeasonReveal[] = "Season/SeasonReveal";
} // namespace Season

namespace Stronghold::Buildings {
// Two namespaces deep, so the key needs both folders: "Stronghold/Buildings/" and then the name.
inline constexpr char AbilityLabActionStart[] = "Stronghold/Buildings/AbilityLabActionStart";
inline constexpr char BankActionStart[] = "Stronghold/Buildings/BankActionStart";
inline constexpr char BuildingConstruct[] = "Stronghold/Buildings/BuildingConstruct";
inline constexpr char TradeWagonActionStart[] = "Stronghold/Buildings/TradeWagonActionStart";
} // namespace Stronghold::Buildings

namespace Stronghold::World {
inline constexpr char BushInteract[] = "Stronghold/World/BushInteract";
inline constexpr char RockInteract[] = "Stronghold/World/RockInteract";
inline constexpr char TreeInteract[] = "Stronghold/World/TreeInteract";
inline constexpr char WaterSplash[] = "Stronghold/World/WaterSplash";
} // namespace Stronghold::World

namespace Traps {
inline constexpr char Arrow[] = "Traps/Arrow";
inline constexpr char BoxingGlove[] = "Traps/BoxingGlove";
inline constexpr char CannonExplode[] = "Traps/CannonExplode";
inline constexpr char CrystalTrap[] = "Traps/CrystalTrap";
inline constexpr char DesertGate[] = "Traps/DesertGate";
inline constexpr char Egg[] = "Traps/Egg";
inline constexpr char FieryGateExplosion[] = "Traps/FieryGateExplosion";
inline constexpr char FieryGateImpact[] = "Traps/FieryGateImpact";
inline constexpr char Flamethrower[] = "Traps/Flamethrower";
inline constexpr char FloorSpike[] = "Traps/FloorSpike";
inline constexpr char GateTrap[] = "Traps/GateTrap";
inline constexpr char Hammer[] = "Traps/Hammer";
inline constexpr char LavaGeyserExplosion[] = "Traps/LavaGeyserExplosion";
// Names that begin alike are still separate keys, not groups: `Lightning` does not cover
// `LightningShot`, nor does `MagicMushroom` cover `MagicMushroomHit`.
inline constexpr char Lightning[] = "Traps/Lightning";
inline constexpr char LightningShot[] = "Traps/LightningShot";
inline constexpr char MagicMushroom[] = "Traps/MagicMushroom";
inline constexpr char MagicMushroomHit[] = "Traps/MagicMushroomHit";
inline constexpr char MetalBladeImpact[] = "Traps/MetalBladeImpact";
inline constexpr char Mushroom[] = "Traps/Mushroom";
inline constexpr char PumpkinExplosion[] = "Traps/PumpkinExplosion";
inline constexpr char Rock[] = "Traps/Rock";
inline constexpr char RocketExplosion[] = "Traps/RocketExplosion";
inline constexpr char ScytheSwing[] = "Traps/ScytheSwing";
// Numbered from 1, as the enemy deaths are, but with three variants, so a range used for one set
// does not fit the other.
inline constexpr char TurretShoot_1[] = "Traps/TurretShoot_1";
inline constexpr char TurretShoot_2[] = "Traps/TurretShoot_2";
inline constexpr char TurretShoot_3[] = "Traps/TurretShoot_3";
inline constexpr char WoodenSawblade[] = "Traps/WoodenSawblade";
} // namespace Traps

namespace UI {
inline constexpr char CardUpgradeComplete[] = "UI/CardUpgradeComplete";
inline constexpr char CardUpgradePop[] = "UI/CardUpgradePop";
inline constexpr char CardUpgradeStart[] = "UI/CardUpgradeStart";
inline constexpr char Gold[] = "UI/Gold";
inline constexpr char GoldPop[] = "UI/GoldPop";
inline constexpr char HomeTabSwitch[] = "UI/HomeTabSwitch";
inline constexpr char Pop[] = "UI/Pop";
inline constexpr char PopLight[] = "UI/PopLight";
inline constexpr char Popup[] = "UI/Popup";
inline constexpr char PurchaseClaim[] = "UI/PurchaseClaim";
inline constexpr char PurchaseSuccess[] = "UI/PurchaseSuccess";
// The first of this pair has no number, so there is no `PurchaseSuccess1` to count from.
inline constexpr char PurchaseSuccess2[] = "UI/PurchaseSuccess2";
inline constexpr char Reveal[] = "UI/Reveal";
inline constexpr char ShopEnter[] = "UI/ShopEnter";
inline constexpr char SkipAds[] = "UI/SkipAds";
inline constexpr char StorePurchase[] = "UI/StorePurchase";
inline constexpr char Upgrade[] = "UI/Upgrade";
inline constexpr char UpgradePurchase[] = "UI/UpgradePurchase";
inline constexpr char Whoosh[] = "UI/Whoosh";
} // namespace UI

namespace VIP {
// The prefix is part of the clip names here too, so it follows the folder of the same name.
inline constexpr char VIPDailySkips[] = "VIP/VIPDailySkips";
inline constexpr char VIPPurchase[] = "VIP/VIPPurchase";
inline constexpr char VIPReveal[] = "VIP/VIPReveal";
} // namespace VIP

namespace Zombies {
inline constexpr char BaseExplosion[] = "Zombies/BaseExplosion";
inline constexpr char BaseUpgrade[] = "Zombies/BaseUpgrade";
inline constexpr char LargeZombieDie[] = "Zombies/LargeZombieDie";
inline constexpr char ZombieEventIntro[] = "Zombies/ZombieEventIntro";
inline constexpr char ZombieLose[] = "Zombies/ZombieLose";
inline constexpr char ZombieSquish[] = "Zombies/ZombieSquish";
inline constexpr char ZombieWin[] = "Zombies/ZombieWin";
} // namespace Zombies

} // namespace Velkor::GameAudio
