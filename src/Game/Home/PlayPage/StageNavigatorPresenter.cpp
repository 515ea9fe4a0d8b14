/*
 * Opens, steps and closes the stage browser. It keeps no index of its own: each step changes the
 * one in `HomeLevelController`, whose event makes the page show the new stage, and the arrows are
 * then set from the same index.
 */
#include "Game/Home/PlayPage/StageNavigatorPresenter.h"

#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/LevelSystem/LevelPicker.h"
#include "Game/Home/PlayPage/HomeLevelController.h"

namespace Velkor {

void StageNavigatorPresenter::Initialize() {
    _settings.stageButton->OnClick.Subscribe(*this, &StageNavigatorPresenter::Open);
    _settings.closeButton->OnClick.Subscribe(*this, &StageNavigatorPresenter::Close);
    _settings.prevButton->OnClick.Subscribe(*this, [this] { Step(-1); });
    _settings.nextButton->OnClick.Subscribe(*this, [this] { Step(1); });
}

void StageNavigatorPresenter::Open() {
    // Off while the browser is open, so that a second tap cannot open it again; `Close` turns it
    // back on.
    _settings.stageButton->SetInteractable(false);
    SceneObject& preview = _settings.vanityImage->Object();
    // A shrink left over from a quick close would otherwise pull against the growth that starts
    // here.
    Tween::CompleteAll(preview);
    Tween::Scale(preview, 1.05f, _settings.browserSeconds, Ease::OutBack);
    CanvasGroupExtensions::ShowAnimated(_settings.navigatorGroup, _settings.browserSeconds);
    UpdateArrows();
    for (const Ref<CanvasGroup>& chrome : {_settings.topBar, _settings.bottomBar, _settings.playPageView})
        CanvasGroupExtensions::HideAnimated(chrome, _settings.chromeSeconds);
}

void StageNavigatorPresenter::Close() {
    _settings.stageButton->SetInteractable(true);
    Tween::Scale(_settings.vanityImage->Object(), 1.0f, _settings.closeSeconds, Ease::OutBack);
    CanvasGroupExtensions::HideAnimated(_settings.navigatorGroup, _settings.browserSeconds);
    // Raises the level even if the player never stepped, so the listeners show the stage afresh
    // then as well.
    _homeLevel.ChangeLevelIndex(_playerLevel.LevelIndex());
    for (const Ref<CanvasGroup>& chrome : {_settings.topBar, _settings.bottomBar, _settings.playPageView})
        CanvasGroupExtensions::ShowAnimated(chrome, _settings.chromeSeconds);
    _audioService.Play(GameAudio::UI::PopLight);
}

void StageNavigatorPresenter::Step(int direction) {
    // No range is checked here; the arrows keep the index within bounds, so they must be updated
    // after each change.
    _homeLevel.ChangeLevelIndex(_homeLevel.CurrentLevelIndex() + direction);
    UpdateArrows();
    Tween::Alpha(_settings.vanityImage, 1, _settings.browserSeconds, Ease::OutQuint).From(0.0f);
    Tween::Scale(_settings.vanityImage->Object(), 1.1f, _settings.browserSeconds, Ease::OutQuint).From(0.88f);
    _audioService.Play(GameAudio::UI::PopLight);
}

// With 10 authored stages, a player at index 3 can step on to index 10, and one at index 14 as far
// as 14.
void StageNavigatorPresenter::UpdateArrows() {
    const int index = _homeLevel.CurrentLevelIndex();
    _settings.prevButton->SetInteractable(index > 0);
    // One past the authored stages is always in reach, as a glimpse of what follows them.
    _settings.nextButton->SetInteractable(index < std::max(LevelPicker::LevelCount, _playerLevel.LevelIndex()));
}

} // namespace Velkor
