#pragma once

#include "Game/Core/Database/DataProcessor.h"
#include "Game/Core/Database/SavedSessionData.h"

namespace Velkor {

struct SessionData {
    static constexpr const char* FileName = "Session.json";

    std::optional<SavedSessionData> SavedSession;
    FIELDS(SavedSession)
};

class SessionDataProcessor : public DataProcessor<SessionData> {
public:
    /// The level that can be resumed, if there is one.
    std::optional<SavedSessionData>& SessionData() { return Data().SavedSession; }
    void CleanSession() { Data().SavedSession.reset(); }
};

} // namespace Velkor
