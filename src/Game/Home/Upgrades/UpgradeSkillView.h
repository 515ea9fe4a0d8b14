#pragma once

#include "Engine/UI/UI.h"
#include "Game/Core/UpgradeSystem/UpgradeType.h"
#include "Game/Toolkit/Buttons/HomeButton.h"

namespace Velkor {

/// Buys a skill's next level with gold.
class UpgradeSkillButton : public HomeButton {
public:
    Ref<Label> costLabel;
    FIELDS_WITH_BASE(HomeButton, costLabel)

    /// Set by its row.
    UpgradeType upgradeType = UpgradeType::Income;
    Event<UpgradeType> OnUpgradeClick;

    void SetView(LargeNumber cost);
    void ToggleMaxView(bool isMax) { Object().SetLocalScale(isMax ? 0 : 1); }

private:
    void OnClick() override { OnUpgradeClick.Raise(upgradeType); }
};

/// One row of the upgrades page.
class UpgradeSkillView : public Component {
public:
    struct Settings {
        Ref<Button> upgradeRvButton;
        Ref<SceneObject> defaultView, lockedView, benefitView;
        std::string levelTextFormat, stageRequirementTextFormat;
        /// In place of the next benefit at the last level.
        std::string maxText;
        Ref<Label> levelLabel, oldBenefitLabel, newBenefitLabel, stageLockedLabel;
        Ref<Image> iconImage;
        Ref<SceneObject> levelParticle, iconParticle;
        /// Flashes at each new level.
        Ref<UIEffect> backgroundEffect;
        float flashBrightness = 0.7f;
        /// At each new level the icon and the level grow by `popScale` and settle back, and the flash fades.
        float popScale = 0, popSeconds = 0, settleSeconds = 0, flashSeconds = 0;
        FIELDS(upgradeRvButton, defaultView, lockedView, benefitView, levelTextFormat, stageRequirementTextFormat,
               maxText, levelLabel, oldBenefitLabel, newBenefitLabel, stageLockedLabel, iconImage, levelParticle,
               iconParticle, backgroundEffect, flashBrightness, popScale, popSeconds, settleSeconds, flashSeconds)
    };

    UpgradeType upgradeType = UpgradeType::Income;
    Ref<UpgradeSkillButton> upgradeButton;
    Settings settings;
    FIELDS(upgradeType, upgradeButton, settings)

    Callback<UpgradeType> OnUpgradeRewardedAdClick;

    /// At level 0 neither a level nor benefits are shown.
    void SetLevel(int level);
    void SetBenefits(std::string_view oldBenefit, std::string_view newBenefit);
    /// The ad offer takes the gold button's place.
    void ToggleRvButton(bool isOffered);
    /// After `SetBenefits` and `ToggleRvButton`, which it overrules.
    void ToggleMaxView(bool isMax);
    void Lock(int requiredStage);
    void Unlock();
    void StartUpgradeAnimation();

private:
    void HandleCreated() override;
    void ToggleLock(bool locked);
};

} // namespace Velkor
