/*
 * Builds the share and the text that the getters return.
 */
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

void LevelProgressReadout::ShowProgress(LargeNumber progress, LargeNumber target) {
    using LargeNumberExtensions::ToFormattedNumberString;
    // A target of zero counts as full, which avoids the division. Earning 3000 of 1500 gives 2.
    _progressValue = target > 0 ? (progress / target).ToFloat() : 1;
    _progressString = ToFormattedNumberString(progress);
    _progressString += '/';
    _progressString += ToFormattedNumberString(target);
}

} // namespace Velkor
