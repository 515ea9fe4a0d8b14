#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/AssetManagement/TemplateAssetLoader.h"

namespace Velkor {

class ICurrentLevel;

/// Holds the playfield's template from before its scene opens until it is released, or until the current stage plays
/// another field.
class LevelLoader : public TemplateAssetLoader {
public:
    /// Empty until loaded, and after release.
    const Template& ActiveLevel() const { return _activeLevel; }

    /// Both give the active level, loading the current stage's if there is none or the one held is another's.
    TaskOf<Template> LoadLevel();
    Template LoadLevelImmediate();
    void ReleaseLevel();

private:
    bool HoldsCurrentLevel();

    ICurrentLevel& _currentLevel = Inject();
    Template _activeLevel;
    Template _loadedReference;
};

} // namespace Velkor
