#pragma once

#include "Engine/Engine.h"

namespace Velkor {
class HomeButton;
class ISceneLoader;
class PackAutoOpenHandler;
struct TabSceneSettings;
struct UnpackedCardData;
} // namespace Velkor

namespace Velkor::PackOpen {

class PackOpenController;

/// Offers the way on once the cards are dealt: to the next pack, or else home.
class PackOpenCompletePresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> goldView;
        Ref<HomeButton> continueButton;
        FIELDS(goldView, continueButton)
    };

private:
    void Initialize() override;
    void OnCardsUnpacked(const std::vector<UnpackedCardData>& cards);
    void OnContinueClick();

    const Settings& _settings = Inject();
    ISceneLoader& _sceneLoader = Inject();
    PackOpenController& _packOpenController = Inject();
    PackAutoOpenHandler& _packAutoOpenHandler = Inject();
    /// The page to return to, when the pack came from one.
    const TabSceneSettings* _tabSceneSettings = Inject();
};

} // namespace Velkor::PackOpen
