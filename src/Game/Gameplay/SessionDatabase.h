#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class LevelDataProcessor;
class PlayerDataProcessor;

/// The currencies of a level.
class ISessionDatabase {
public:
    virtual ~ISessionDatabase() = default;

    /// Those that can be spent.
    virtual const Reactive<LargeNumber>& Blobs() const = 0;
    virtual const Reactive<LargeNumber>& Gold() const = 0;
    /// All the blobs earned in this stage.
    virtual const Reactive<LargeNumber>& LevelProgress() const = 0;
};

namespace Gameplay {

/// Changes the level and player records, and leaves saving them to `LevelProgressSaveHandler`.
class SessionDatabase final : public Service, public ISessionDatabase {
public:
    const Reactive<LargeNumber>& Blobs() const override;
    const Reactive<LargeNumber>& Gold() const override;
    const Reactive<LargeNumber>& LevelProgress() const override { return _levelProgress; }

    /// They also count toward the stage's target.
    void AddBlobs(LargeNumber amount);
    void RemoveBlobs(LargeNumber amount);
    void AddGold(LargeNumber amount);
    void AddBricks(int amount);

private:
    void Initialize() override;

    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    Reactive<LargeNumber> _levelProgress;
};

} // namespace Gameplay

} // namespace Velkor
