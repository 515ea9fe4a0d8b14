#pragma once

#include "Driver/Command.h"
#include "Driver/Finger.h"

namespace Velkor {

/// What `until` waits for and `expect` insists on.
struct Condition {
    std::function<bool()> holds;
    /// How things stand, for the failure's message.
    std::function<std::string()> describe;

    static Condition Parse(Command& command, Playthrough& game);
};

/// The scene, its controls and its texts, for a message that says why something failed.
std::string DescribeScreen();

} // namespace Velkor
