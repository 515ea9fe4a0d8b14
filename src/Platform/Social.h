#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

/// A social network's SDK, which is only told that the game was opened.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual void Start(Callback<> onStarted) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Velkor
