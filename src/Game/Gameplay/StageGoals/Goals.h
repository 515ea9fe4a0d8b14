#pragma once

namespace Velkor {

class Container;
struct StageGoalConfig;

/// Binds the goal of that kind as a `StageGoal`. An unknown kind is logged and left out.
void BindStageGoal(Container& container, const StageGoalConfig& config, int goalIndex);

} // namespace Velkor
