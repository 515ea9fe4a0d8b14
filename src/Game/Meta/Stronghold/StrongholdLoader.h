#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/AssetManagement/TemplateAssetLoader.h"

namespace Velkor {

class IAssetSceneLoader;
class ICloudTransition;
class ISceneLoader;
class SceneObject;

class IBuildingLoader {
public:
    virtual ~IBuildingLoader() = default;

    /// A new copy of the view with that path; null when no building names it.
    virtual SceneObject* SpawnBuilding(const std::string& assetId) = 0;
};

/// Enters and leaves the stronghold behind the clouds. A request that comes during a passage is ignored.
class StrongholdLoader : public Service, public IBuildingLoader {
public:
    /// The caller checks the stage gate.
    void EnterStronghold();
    void LeaveStronghold();

    SceneObject* SpawnBuilding(const std::string& assetId) override;

private:
    Task Enter();
    Task Leave();
    Task LoadBuildings();

    ICloudTransition& _cloudTransition = Inject();
    ISceneLoader& _sceneLoader = Inject();
    IAssetSceneLoader& _assetSceneLoader = Inject();

    /// By path. They stay loaded until the next entry.
    std::map<std::string, TemplateAssetLoader> _views;
    Task _passage;
};

} // namespace Velkor
