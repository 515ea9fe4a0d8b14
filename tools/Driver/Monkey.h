#pragma once

#include "Driver/Playthrough.h"

namespace Velkor {

/// Random taps, drags and back keys, mostly on controls. It never draws on the game's own random numbers.
void RunMonkey(Playthrough& game, RandomStream& random, double seconds);

/// Taps its way from wherever the game is to a level that is running and has nothing in front of it. Throws when the
/// time is up: a player would be stuck there.
void ResumeLevel(Playthrough& game, RandomStream& random, double seconds);

} // namespace Velkor
