#pragma once

namespace Velkor {

enum class TabPage { Store, Upgrades, Play, Equipment, Codex, Season };

/// A parameter of the home scene, which opens on the play page without it.
struct TabSceneSettings {
    TabPage InitialPage = TabPage::Play;
};

} // namespace Velkor
