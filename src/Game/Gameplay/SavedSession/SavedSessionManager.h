#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"

namespace Velkor {

class SessionDataProcessor;

/// Keeps the live state of the field while the player is away from the level. A session is restored only once.
class SavedSessionManager final : public Service {
public:
    /// Call it before leaving the level.
    void SaveSession();

private:
    void Initialize() override { TryLoadSession(); }
    void TryLoadSession();

    std::vector<ISavedSession*> _participants = InjectLocal();
    SessionDataProcessor& _sessionDataProcessor = Inject();
};

} // namespace Velkor
