/*
 * Splits a building's skills into passive widgets and one presenter service. The container holds
 * the tiles and offers OnSkillClick, whose BuildingSkill pointer has the same type that the
 * presenter's OnSkillClick takes and that _selected holds. The drawer shows one skill at a time
 * and exposes its two buttons, for which the presenter has a handler each. The widgets get skills
 * and points passed in through BindSkill and SetView, while the presenter is what holds the
 * injected points and events.
 */
#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Stronghold/Skills/BuildingSkills.h"
#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Toolkit/Buttons/StyledButton.h"

namespace Velkor {

/// One skill's tile: its icon, its name, its level, and a mark while a point could raise it.
class BuildingSkillView : public Component {
public:
    Ref<SceneObject> upgradeAvailableView;
    Ref<UIEffect> upgradeAvailableEffect;
    Ref<CommonButton> button;
    Ref<Image> skillImage;
    Ref<Label> nameLabel, levelLabel;
    Ref<SceneObject> levelBadge, defaultView, lockedView;
    FIELDS(upgradeAvailableView, upgradeAvailableEffect, button, skillImage, nameLabel, levelLabel, levelBadge,
           defaultView, lockedView)

    void BindSkill(const BuildingSkill& skill);
    void OnSkillLevelChange(int level);
    void ToggleUpgradeAvailableView(bool value);
    void ToggleLock(bool value);
    // Hands out the button's own event, so button must be assigned before anyone subscribes.
    const Event<>& OnButtonClick() const { return button->OnClickEvent; }
};

/// In the details drawer of a building with skills: its tiles and its unspent points.
class BuildingSkillsContainer : public BuildingDrawerSubMenu {
public:
    Ref<Label> skillPointsLabel;
    std::vector<Ref<BuildingSkillView>> skillViews;
    FIELDS(skillPointsLabel, skillViews)

    Event<BuildingSkill*> OnSkillClick;

    void CreateSkillsView(const std::vector<BuildingSkill*>& skills);
    // Writes the number as plain digits, so 1200 points read "1200", without separators or
    // shortening.
    void SetView(int skillPoints) { skillPointsLabel->SetText(std::to_string(skillPoints)); }
    const std::vector<Ref<BuildingSkillView>>& SkillViews() const { return skillViews; }
};

// Both texts travel together, so a caller of Benefits gets the present and the next level from the
// same skill state.
struct BuildingSkillBenefitsData {
    std::string CurrentLevelBenefit, NextLevelBenefit;
};

/// The one skill drawer of the scene, which answers the building whose tile was tapped last.
class BuildingSkillDrawer : public BuildingDrawer {
public:
    Ref<Label> skillPointsLabel;
    Ref<Image> skillImage;
    Ref<Label> nameLabel, descLabel, levelLabel;
    // Takes two values: 2 and 5 would read "2/5".
    std::string levelTextFormat = "{0}/{1}";
    Ref<Label> upgradeBenefitNameLabel, upgradeBenefitCurrentLabel, upgradeBenefitNextLabel;
    Ref<SceneObject> upgradeCaretIcon;
    Ref<StyledButton> upgradeButton;
    Ref<SceneObject> maxLevelView;
    Ref<CommonButton> closeButton;
    Ref<ParticleSystem> upgradeVfx;
    FIELDS_WITH_BASE(BuildingDrawer, skillPointsLabel, skillImage, nameLabel, descLabel, levelLabel, levelTextFormat,
                     upgradeBenefitNameLabel, upgradeBenefitCurrentLabel, upgradeBenefitNextLabel, upgradeCaretIcon,
                     upgradeButton, maxLevelView, closeButton, upgradeVfx)

    static BuildingSkillBenefitsData Benefits(const BuildingSkill& skill);
    void SetView(const BuildingSkill& skill, int skillPoints);
    void ShowUpgradeEffect();
    StyledButton& UpgradeButton() const { return *upgradeButton; }
    CommonButton& OnCloseClick() const { return *closeButton; }

    /// The presenter of the building whose tile opened it last.
    const void* owner = nullptr;
};

class BuildingSkillsPresenter : public Service {
public:
    void UpdateView();
    void OnSkillClick(BuildingSkill* skill);
    void OnSkillUpgradeClick();
    void OnSkillDrawerCloseClick();

private:
    void Initialize() override;

    // The drawer is shared between buildings, hence its owner field. Being a const void*, that
    // field can be compared with a presenter's address but gives no access to the presenter.
    Ref<BuildingSkillDrawer> _skillDrawer = Inject();
    Ref<BuildingSkillsContainer> _container = Inject();
    Ref<BuildingDetailsDrawer> _detailsDrawer = Inject();
    IBuildingEvents& _events = Inject();
    Container& _building = Inject();
    IBuildingSkillPoints& _points = Inject();
    std::vector<BuildingSkill*> _skills;
    // Null until a skill is chosen, so check it before use.
    BuildingSkill* _selected = nullptr;
};

} // namespace Velkor
