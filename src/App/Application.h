#pragma once

#include "Engine/Engine.h"
#include "Platform/LaunchOptions.h"

namespace Velkor {

/// The whole game, composed in the same way for the player, the driver and the tests. It has no device of its own:
/// hand those to `runtime` before `Start`.
class Application {
public:
    /// `switches` must outlive it.
    Application(RuntimeOptions runtimeOptions, LaunchOptions launchOptions, StandInSwitches& switches);

    /// Builds the run-long services and asks for the first scene. Throws when they cannot be built, or when another
    /// copy of the game has the save folder.
    void Start();

    Runtime runtime;
};

} // namespace Velkor
