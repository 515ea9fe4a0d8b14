/*
 * Rewrites all three labels whenever the stage on show changes.
 */
#include "Game/Home/PlayPage/StageInfoPresenter.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/LevelSystem/LevelPicker.h"
#include "Game/Home/PlayPage/HomeLevelController.h"

namespace Velkor {

REGISTER_COMPONENT(StageInfoView)

void StageInfoPresenter::Initialize() {
    _homeLevel.CurrentLevel.Subscribe(*this, &StageInfoPresenter::Show);
}

void StageInfoPresenter::Show(const LevelData& level) {
    _view->groupLabel->SetText(GroupName(level));
    // Indices count from 0, so index 0 reads "Stage 1".
    _view->stageLabel->SetText(fmt::format("Stage {}", _homeLevel.CurrentLevelIndex() + 1));
    _view->blobsLabel->SetText(
        LargeNumberExtensions::ToFormattedNumberString(_levelDataProcessor.Data().levelBlobsProgress));
}

std::string StageInfoPresenter::GroupName(const LevelData& level) const {
    if (_homeLevel.CurrentLevelIndex() < LevelPicker::LevelCount)
        return level.levelGroup->groupName;
    // Past the authored stages the level's own group is not read. The name of what follows stays
    // hidden until the player's own level has got there, so browsing ahead gives only question
    // marks.
    return _levelDataProcessor.Data().currentLevel < LevelPicker::LevelCount ? "???" : "Infinite Realm";
}

} // namespace Velkor
