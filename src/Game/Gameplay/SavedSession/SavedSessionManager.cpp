/*
 * Passes a saved session to its participants and collects a new one from them. Loading uses the
 * record up: it is cleaned once they have read it, so it is restored a single time.
 */
#include "Game/Gameplay/SavedSession/SavedSessionManager.h"

#include "Game/Core/Database/SessionDataProcessor.h"

namespace Velkor {

void SavedSessionManager::TryLoadSession() {
    const std::optional<SavedSessionData> session = _sessionDataProcessor.SessionData();
    if (!session)
        return;
    for (ISavedSession* participant : _participants)
        participant->LoadSession(*session);
    _sessionDataProcessor.CleanSession();
    _sessionDataProcessor.Process();
}

void SavedSessionManager::SaveSession() {
    // Starts from the record at hand, if there is one, so members that no participant writes keep
    // their values.
    SavedSessionData session = _sessionDataProcessor.SessionData().value_or(SavedSessionData());
    for (ISavedSession* participant : _participants)
        participant->SaveSession(session);
    _sessionDataProcessor.SessionData() = std::move(session);
    _sessionDataProcessor.Process();
}

} // namespace Velkor
