#pragma once

namespace Velkor {

struct SavedSessionData;

/// Something whose state survives leaving a level. Each reads and writes its own members of the record alone.
class ISavedSession {
public:
    virtual ~ISavedSession() = default;

    /// Only when a session was saved; before or after its own `Initialize`, as the order of the bindings has it.
    virtual void LoadSession(const SavedSessionData& sessionData) = 0;
    virtual void SaveSession(SavedSessionData& sessionData) = 0;
};

} // namespace Velkor
