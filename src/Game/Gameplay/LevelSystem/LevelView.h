#pragma once

#include "Engine/Scene/References.h"

namespace Velkor {

class TrapView;
class TubeView;

struct LevelTrapSettings {
    /// In the order in which they are bought.
    std::vector<Ref<TrapView>> trapViews;
    bool overrideSyncOrder = false;
    std::vector<Ref<TrapView>> trapSyncList;
    FIELDS(trapViews, overrideSyncOrder, trapSyncList)
};

/// On the root of a level's field. Each list finds the children of the object of its name.
class LevelView : public Component {
public:
    struct LevelSettings {
        LevelTrapSettings trapSettings;
        std::vector<Ref<SceneObject>> mysteryBoxPositions;
        FIELDS(trapSettings, mysteryBoxPositions)
    };

    LevelSettings Settings;
    /// For the zombie event, which has no tubes.
    std::vector<Ref<SceneObject>> spawnPoints;
    /// Each gets a tube: on the lane's centre line, facing the way that enemies walk.
    std::vector<Ref<SceneObject>> pipeParents;
    OptionalRef<SceneObject> doubleGateSpawnPoint;
    FIELDS(Settings, spawnPoints, pipeParents, doubleGateSpawnPoint)

    /// One for each pipe point, once the level is installed.
    std::vector<Ref<TubeView>> tubeViews;

    const std::vector<Ref<TrapView>>& TrapViews() const { return Settings.trapSettings.trapViews; }
    int TotalTraps() const { return static_cast<int>(TrapViews().size()); }
    /// 0 on a field without traps.
    int MaxTrapSpeed() const;
    Vec3 GetRandomMysteryBoxPosition() const;

    // For authoring.

    /// Takes every trap below, in the order of the tree.
    void AutoSelectTraps();
    /// Replaces every tube below by a pipe point.
    void AutoCreatePipeParent();
};

} // namespace Velkor
