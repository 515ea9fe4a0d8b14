#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {
struct PackOpenSettings;
}

namespace Velkor::PackOpen {

class PackOpenAssetProvider;
class PackOpenController;

class PackOpenBackgroundView : public Component {
public:
    /// A pattern on a strip that is longer than the screen by as much as the tween scrolls it.
    Ref<UIEffect> landscapeEffect;
    TweenSettings<float> tweenSettings;
    FIELDS(landscapeEffect, tweenSettings)

    void StartLandscapeTween();
    /// How far the pattern has scrolled down.
    void SetLandscapeSpeed(float value);
};

/// Puts up the backdrop of the pack's rarity, whose sky rushes past while the pack swells.
class PackOpenBackgroundPresenter : public Service {
public:
    struct Settings {
        Ref<SceneObject> bgRoot;
        Ref<Image> bottomFade;
        FIELDS(bgRoot, bottomFade)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    const PackOpenSettings& _packOpenSettings = Inject();
    PackOpenAssetProvider& _assetProvider = Inject();
    PackOpenController& _packOpenController = Inject();
    Ref<PackOpenBackgroundView> _backgroundView;
};

} // namespace Velkor::PackOpen
