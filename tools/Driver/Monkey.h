#pragma once

#include "Driver/Playthrough.h"

namespace Velkor {

/// Random taps, drags and back keys, mostly on controls. It never draws on the game's own random numbers.
void RunMonkey(Playthrough& game, RandomStream& random, double seconds);

} // namespace Velkor
