#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Inspection.h"

// What a player makes out on the screen besides its controls and texts. Points are in UI units.
namespace Velkor::Sight {

/// The controls that a player sees to tap now: those that a finger can reach, but for the buttons of a popup whose
/// panel is still on its way in, which no one taps before it stands still.
std::vector<VisibleControl> Controls();
/// Whether the control is on a popup's panel that has not come all the way in.
bool IsArriving(const VisibleControl& control);

/// The active objects of a physics layer, such as the enemies.
std::vector<const SceneObject*> OnLayer(std::string_view layer);
Vec2 OnScreen(const SceneObject& object);

/// Where the stronghold's buildings that stand are on the screen, in the order of the scene; sites are left out.
std::vector<Vec2> Buildings();

/// Where the tutorial's hand points, while it shows.
std::optional<Vec2> TutorialHand();
/// Whether an active object of that name lies within the control, as a badge, a glow or an icon does.
bool Wears(const VisibleControl& control, std::string_view part);
/// The same of any active object of that name, such as the tile around a button.
bool Wears(std::string_view name, std::string_view part);
/// Whether the control wears a lit alert badge.
bool HasAlert(const VisibleControl& control);

/// Whether the control shows the video of a rewarded ad, or the tickets that stand in for it.
bool AsksForAd(const VisibleControl& control);

/// The last number that the active object of that name shows, as a counter does; 0 when there is none.
int NumberOn(std::string_view name);

/// The last number in a text, as in "UPGRADE 1,250"; 0 when there is none.
int LastNumber(std::string_view text);

} // namespace Velkor::Sight
