#pragma once

#include "Game/Core/Scenes/GameScene.h"

namespace Velkor {

class IRemoteConfig;
class PopupView;

/// A scene has been loaded and its services are initialised.
struct SceneChangeSignal {
    GameScene Scene{};
};

/// Once a run, when the fetch has ended one way or another.
struct RemoteConfigReadySignal {
    IRemoteConfig* RemoteConfig = nullptr;
};

struct PopupShownSignal {
    Velkor::PopupView* PopupView = nullptr;
};

struct ConnectionLostSignal {};
struct ReconnectedSignal {};

} // namespace Velkor
