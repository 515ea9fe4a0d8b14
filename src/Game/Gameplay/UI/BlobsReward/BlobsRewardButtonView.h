#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

/// Pops in and out on the real-time clock, since it goes just as its ad stops the game's.
class BlobsRewardButtonView : public Component {
public:
    struct Settings {
        Ref<CommonButton> button;
        OptionalRef<Label> rewardLabel;
        std::string rewardFormat = "{0}";
        /// How long it takes to pop up and to shrink away.
        float showSeconds = 0, hideSeconds = 0;
        FIELDS(button, rewardLabel, rewardFormat, showSeconds, hideSeconds)
    };

    Settings settings;
    FIELDS(settings)

    const Event<>& OnClicked() const { return settings.button->OnClickEvent; }

    void ShowAvailable(LargeNumber amount);
    void Hide();
    void HideImmediate();

private:
    void HandleLoaded() override;

    bool _isVisible = true;
};

} // namespace Velkor
