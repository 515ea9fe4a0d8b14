#pragma once

namespace Velkor {

/// Bound in the home scene when the stage-complete screen has opened it.
struct StageCompleteSceneParams {
    /// Counted from 1.
    int CompletedLevel = 0;
};

} // namespace Velkor
