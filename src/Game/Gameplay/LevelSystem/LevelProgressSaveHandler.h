#pragma once

#include "Engine/Core/Waits.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor {

/// Bounds the earnings that are lost when the game is killed in a level.
class LevelProgressSaveHandler final : public Service {
    static constexpr float SaveInterval = 1;

    void Initialize() override {
        Every(*this, SaveInterval, [this] {
            _levelDataProcessor.Process();
            _playerDataProcessor.Process();
        });
    }

    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
};

} // namespace Velkor
