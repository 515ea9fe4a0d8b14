#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

class HomeLevelController;
struct LevelData;
class LevelDataProcessor;

class StageInfoView : public Component {
public:
    Ref<Label> groupLabel, stageLabel, blobsLabel;
    FIELDS(groupLabel, stageLabel, blobsLabel)
};

/// Names the stage on show. The blobs are always those of the player's own stage.
class StageInfoPresenter : public Service {
    void Initialize() override;
    void Show(const LevelData& level);
    std::string GroupName(const LevelData& level) const;

    Ref<StageInfoView> _view = Inject();
    HomeLevelController& _homeLevel = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
};

} // namespace Velkor
