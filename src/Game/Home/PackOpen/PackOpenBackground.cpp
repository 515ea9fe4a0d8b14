/*
 * Creates the backdrop and fade colour for the pack's rarity, then scrolls the pattern when the
 * pack is opened.
 */
#include "Game/Home/PackOpen/PackOpenBackground.h"

#include "Game/Home/PackOpen/PackOpenAssetProvider.h"
#include "Game/Home/PackOpen/PackOpenController.h"

namespace Velkor::PackOpen {

REGISTER_COMPONENT(PackOpenBackgroundView)

void PackOpenBackgroundView::StartLandscapeTween() {
    Tween::Value(*this, tweenSettings, [this](float value) { SetLandscapeSpeed(value); });
}

// Negated because the tween counts distance downwards: a value of 300 puts the pattern at y -300.
// The x is set to 0 each time.
void PackOpenBackgroundView::SetLandscapeSpeed(float value) {
    landscapeEffect->Object().SetAnchoredPosition({0, -value});
}

void PackOpenBackgroundPresenter::Initialize() {
    const CardRarity rarity = _packOpenSettings.PackRarity;
    _backgroundView = &Instantiate<PackOpenBackgroundView>(_assetProvider.GetBackgroundTemplate(rarity),
                                                           {.parent = _settings.bgRoot});
    _settings.bottomFade->SetColor(_assetProvider.GetBottomFadeColor(rarity));
    _packOpenController.OnPackOpen.Subscribe(*this, [this] { _backgroundView->StartLandscapeTween(); });
}

} // namespace Velkor::PackOpen
