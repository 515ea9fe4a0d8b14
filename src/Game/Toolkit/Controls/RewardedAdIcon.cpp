/*
 * Shows one of two icons and a ticket count, read afresh from the player's data each time the
 * `SkipAds` subscription calls back.
 */
#include "Engine/Engine.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Database/PlayerDataProcessor.h"

namespace Velkor {

/// Shows what a rewarded button will cost: an ad, or one of the player's skip-ads tickets.
class RewardedAdIcon : public Component {
public:
    struct Settings {
        Ref<SceneObject> videoIcon;
        Ref<SceneObject> skipAdsIcon;
        Ref<Label> skipAdsAmountLabel;
        FIELDS(videoIcon, skipAdsIcon, skipAdsAmountLabel)
    };

    Settings settings;
    FIELDS(settings)

private:
    void HandleStarted() override { _playerDataProcessor->SkipAds().Subscribe(*this, &RewardedAdIcon::UpdateView); }

    void UpdateView() {
        const int tickets = _playerDataProcessor->Data().skipAdsAmount;
        // The two tests cannot both hold, so the icons never show together: 0 tickets gives the
        // video icon, and 3 gives the skip icon with "3" in the label.
        settings.videoIcon->SetActive(tickets == 0);
        settings.skipAdsIcon->SetActive(tickets > 0);
        settings.skipAdsAmountLabel->SetText(std::to_string(tickets));
    }

    Injected<PlayerDataProcessor> _playerDataProcessor{this};
};

REGISTER_COMPONENT(RewardedAdIcon)

} // namespace Velkor
