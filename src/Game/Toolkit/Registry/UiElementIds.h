#pragma once

namespace Velkor {

/// The ids under which templates announce their elements to `IUiElementRegistry`.
namespace UiElementIds {

namespace Home {
inline constexpr char StrongholdTab[] = "home.tab_stronghold";
} // namespace Home

namespace Stronghold {
inline constexpr char TownHallBlobsContainer[] = "stronghold.town_hall.blobs_container";
inline constexpr char TownHallDetailsCloseButton[] = "stronghold.town_hall.details.close_button";
inline constexpr char TownHallClaimBlobs[] = "stronghold.town_hall.claim_blobs";
inline constexpr char TownHallStatsContainer[] = "stronghold.town_hall.stats_container";
inline constexpr char TownHallBlobsRateField[] = "stronghold.town_hall.blobs_rate_field";
inline constexpr char BankActionButton[] = "stronghold.bank.action_button";
inline constexpr char BankClaimButton[] = "stronghold.bank.claim_button";
inline constexpr char BankSkillsContainer[] = "stronghold.bank.skills_container";
inline constexpr char BankActionContentContainer[] = "stronghold.bank.action_content_container";
/// Takes the building's id.
inline constexpr char BuildChipButton[] = "stronghold.{0}.build_chip_button";
} // namespace Stronghold

} // namespace UiElementIds

} // namespace Velkor
