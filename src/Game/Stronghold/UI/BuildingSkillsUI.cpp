#include "Game/Stronghold/UI/BuildingSkillsUI.h"

#include "Engine/Engine.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"

namespace Velkor {

REGISTER_COMPONENT(BuildingSkillView)
REGISTER_COMPONENT(BuildingSkillsContainer)
REGISTER_COMPONENT(BuildingSkillDrawer)

namespace {

/// The tiles mark a skill below this level; the drawer goes by the skill's own cap.
constexpr int TileMarkLevelCap = 50;

} // namespace

void BuildingSkillView::BindSkill(const BuildingSkill& skill) {
    skillImage->SetSprite(skill.Definition().skillIcon);
    nameLabel->SetText(skill.Definition().skillName);
    skill.Level().Subscribe(*this, &BuildingSkillView::OnSkillLevelChange);
}

void BuildingSkillView::OnSkillLevelChange(int level) {
    levelLabel->SetText(std::to_string(level));
    levelBadge->SetActive(level > 0);
}

void BuildingSkillView::ToggleUpgradeAvailableView(bool value) {
    upgradeAvailableView->SetActive(value);
    upgradeAvailableEffect->SetEnabled(value);
}

void BuildingSkillView::ToggleLock(bool value) {
    lockedView->SetActive(value);
    defaultView->SetActive(!value);
}

void BuildingSkillsContainer::CreateSkillsView(const std::vector<BuildingSkill*>& skills) {
    for (size_t i = 0; i < skillViews.size(); ++i) {
        BuildingSkillView& view = *skillViews[i];
        view.Object().SetActive(i < skills.size());
        if (i >= skills.size())
            continue;
        view.BindSkill(*skills[i]);
        view.OnButtonClick().Subscribe(*this, [this, skill = skills[i]] { OnSkillClick.Raise(skill); });
    }
}

BuildingSkillBenefitsData BuildingSkillDrawer::Benefits(const BuildingSkill& skill) {
    const BuildingSkillDefinition& definition = skill.Definition();
    return {FormatText(definition.benefitDisplayFormat, skill.BenefitValue()),
            FormatText(definition.benefitDisplayFormat, skill.BenefitValue() + definition.benefitPerLevel)};
}

void BuildingSkillDrawer::SetView(const BuildingSkill& skill, int skillPoints) {
    const BuildingSkillDefinition& definition = skill.Definition();
    const int level = skill.Level().Value();
    const bool canGrow = level < definition.maxLevel;
    upgradeButton->Object().SetActive(canGrow);
    upgradeCaretIcon->SetActive(canGrow);
    upgradeBenefitNextLabel->Object().SetActive(canGrow);
    maxLevelView->SetActive(!canGrow);

    skillPointsLabel->SetText(std::to_string(skillPoints));
    skillImage->SetSprite(definition.skillIcon);
    nameLabel->SetText(definition.skillName);
    descLabel->SetText(definition.skillDescription);
    levelLabel->SetText(FormatText(levelTextFormat, level, definition.maxLevel));

    const BuildingSkillBenefitsData benefits = Benefits(skill);
    upgradeBenefitCurrentLabel->SetText(benefits.CurrentLevelBenefit);
    upgradeBenefitNextLabel->SetText(benefits.NextLevelBenefit);
    upgradeBenefitNameLabel->SetText(definition.skillBenefitName);
    upgradeButton->SetClickable(skillPoints > 0);
}

void BuildingSkillDrawer::ShowUpgradeEffect() {
    // Off and on again, which plays it from the start.
    upgradeVfx->Object().SetActive(false);
    upgradeVfx->Object().SetActive(true);
}

void BuildingSkillsPresenter::Initialize() {
    _skills = _building.ResolveAll<BuildingSkill>();
    _container->CreateSkillsView(_skills);
    _container->OnSkillClick.Subscribe(*this, &BuildingSkillsPresenter::OnSkillClick);
    _selected = _skills.empty() ? nullptr : _skills.front();
    _points.SkillPoints().Subscribe(*this, [this] { UpdateView(); });
    // A tap on the building brings its details back, in place of its skill; a tap on another building, that one's.
    const auto putAway = [this] {
        if (_skillDrawer->owner == this && _skillDrawer->IsShown())
            _skillDrawer->HideDrawer();
    };
    _detailsDrawer->OnShown.Subscribe(*this, putAway);
    _events.OnBuildingUnfocus().Subscribe(*this, putAway);
}

void BuildingSkillsPresenter::UpdateView() {
    const int points = _points.SkillPoints().Value();
    // The drawer is shared: another building's points leave alone what it shows.
    if (_selected && (!_skillDrawer->owner || _skillDrawer->owner == this))
        _skillDrawer->SetView(*_selected, points);
    _container->SetView(points);
    const std::vector<Ref<BuildingSkillView>>& views = _container->SkillViews();
    for (size_t i = 0; i < views.size() && i < _skills.size(); ++i)
        views[i]->ToggleUpgradeAvailableView(points >= 1 && _skills[i]->Level().Value() < TileMarkLevelCap);
}

void BuildingSkillsPresenter::OnSkillClick(BuildingSkill* skill) {
    _selected = skill;
    _skillDrawer->owner = this;
    _skillDrawer->SetView(*skill, _points.SkillPoints().Value());
    _skillDrawer->ShowDrawer();
    _detailsDrawer->HideDrawer();
    _skillDrawer->OnCloseClick().OnClickEvent.UnsubscribeAll();
    _skillDrawer->UpgradeButton().OnClicked.UnsubscribeAll();
    _skillDrawer->OnCloseClick().OnClickEvent.Subscribe(*this, &BuildingSkillsPresenter::OnSkillDrawerCloseClick);
    _skillDrawer->UpgradeButton().OnClicked.Subscribe(*this, &BuildingSkillsPresenter::OnSkillUpgradeClick);
}

void BuildingSkillsPresenter::OnSkillDrawerCloseClick() {
    _detailsDrawer->ShowDrawer();
    _skillDrawer->HideDrawer();
}

void BuildingSkillsPresenter::OnSkillUpgradeClick() {
    // The only gates of an upgrade: a point to spend and room to grow.
    if (!_selected || _points.SkillPoints().Value() < 1 ||
        _selected->Level().Value() >= _selected->Definition().maxLevel)
        return;
    _selected->UpgradeSkill();
    _points.ConsumeSkillPoints();
    _skillDrawer->ShowUpgradeEffect();
    UpdateView();
}

} // namespace Velkor
