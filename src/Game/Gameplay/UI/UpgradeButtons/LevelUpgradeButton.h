#pragma once

#include "Engine/UI/UI.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

class ISessionDatabase;

/// Shows an upgrade's level and price, and is clickable while the player can pay it.
class LevelUpgradeButton : public CommonButton {
public:
    struct Components {
        /// Its `UIEffect` greys it while the blobs fall short.
        Ref<Image> statIcon;
        Ref<Image> currencyIcon;
        Ref<Image> shadowImage;
        Ref<Label> costLabel;
        Ref<Label> levelLabel;
        FIELDS(statIcon, currencyIcon, shadowImage, costLabel, levelLabel)
    };

    Components components;
    TextStyle costStyle, shortCostStyle;
    /// In place of the price at the last level, and when it costs nothing.
    std::string maxText, freeText;
    FIELDS_WITH_BASE(CommonButton, components, costStyle, shortCostStyle, maxText, freeText)

    using CommonButton::UpdateView;

protected:
    void HandleStarted() override;
    void OnClick() override { Redraw(); }

    virtual const Reactive<int>& UpgradeLevel() const = 0;
    virtual LargeNumber GetUpgradeCost() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual void UpdateView(LargeNumber cost, int level, bool canPurchase, bool isMax);

    bool CanPurchase() const;
    void Redraw();

private:
    /// What `UpdateView` is given.
    struct Look {
        LargeNumber cost;
        int level = 0;
        bool canPurchase = false, isMax = false;
        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const;
    /// Redraws only when the blobs change what the button shows.
    void FollowBlobs();

    Injected<ISessionDatabase> _sessionDatabase{this};
    std::optional<Look> _drawn;
};

/// Also offers the upgrade for a rewarded ad, while the player cannot pay for it.
class LevelUpgradeButtonWithAd : public LevelUpgradeButton {
public:
    Ref<CommonButton> rewardedAdButton;
    FIELDS_WITH_BASE(LevelUpgradeButton, rewardedAdButton)

    using LevelUpgradeButton::UpdateView;

protected:
    void HandleCreated() override;
    void UpdateView(LargeNumber cost, int level, bool canPurchase, bool isMax) override;

    virtual void OnRewardedAdClick() = 0;
    virtual void ToggleRewardedAdButton(bool value);

private:
    Task HideRewardButtonBriefly();

    Injected<SignalBus> _signalBus{this};
    TaskSlot _hiding;
    bool _isRewardButtonHidden = false;
};

} // namespace Velkor
