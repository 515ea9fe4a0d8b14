/*
 * Passes blob changes to the level record, and gold and bricks to the player record.
 * `_levelProgress` is a copy of the record's `levelBlobsProgress`, so it has to be set again after
 * blobs are added, or its watchers would keep the old value.
 */
#include "Game/Gameplay/SessionDatabase.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor::Gameplay {

void SessionDatabase::Initialize() {
    _levelDataProcessor.SetBlobs(_levelDataProcessor.Data().blobsAmount);
    _levelProgress.Set(_levelDataProcessor.Data().levelBlobsProgress);
    // Adding nothing brings the watched amount in line with the record.
    _playerDataProcessor.AddGold(0);
}

const Reactive<LargeNumber>& SessionDatabase::Blobs() const {
    return _levelDataProcessor.Blobs();
}

const Reactive<LargeNumber>& SessionDatabase::Gold() const {
    return _playerDataProcessor.Gold();
}

void SessionDatabase::AddBlobs(LargeNumber amount) {
    _levelDataProcessor.AddBlobs(amount);
    _levelProgress.Set(_levelDataProcessor.Data().levelBlobsProgress);
}

// `_levelProgress` needs no update here, because it follows what was earned and not what is left
// to spend.
void SessionDatabase::RemoveBlobs(LargeNumber amount) {
    _levelDataProcessor.RemoveBlobs(amount);
}

void SessionDatabase::AddGold(LargeNumber amount) {
    _playerDataProcessor.AddGold(amount);
}

void SessionDatabase::AddBricks(int amount) {
    _playerDataProcessor.AddBricks(amount);
}

} // namespace Velkor::Gameplay
