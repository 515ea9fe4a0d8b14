#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {
class ICardPack;
}

// What is on show around the pack until it is tapped.
namespace Velkor::PackOpen {

class PackOpenController;

/// The hint to tap.
class PackOpenInfoPresenter : public Service {
public:
    struct Settings {
        Ref<CanvasGroup> canvasGroup;
        Ref<SceneObject> cursorTransform;
        TweenSettings<Vec3> cursorScaleTween;
        FIELDS(canvasGroup, cursorTransform, cursorScaleTween)
    };

private:
    void Initialize() override;
    Task ShowHint();
    void HideHint();

    const Settings& _settings = Inject();
    PackOpenController& _packOpenController = Inject();
    TaskSlot _showing;
};

/// The number of packs that wait, when there are several.
class PackAmountPresenter : public Service {
public:
    struct Settings {
        Ref<Label> label;
        Ref<SceneObject> ownedCardsView;
        FIELDS(label, ownedCardsView)
    };

private:
    void Initialize() override;

    const Settings& _settings = Inject();
    ICardPack& _cardPack = Inject();
    PackOpenController& _packOpenController = Inject();
};

} // namespace Velkor::PackOpen
