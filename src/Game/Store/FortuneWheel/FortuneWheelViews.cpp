/*
 * Draws a visit to the fortune wheel and answers its taps. The spin button asks the controller for
 * a spin, and the controller's spin event brings the winning slot, to which the wheel turns by a
 * tween while the other buttons and the chances hide and the skip button shows. The tween's
 * completion, natural or skipped, calls EndSpin, and the spin-ended event brings up the prize
 * panel and the controls. A claim hides the panel and may turn the wheel and background golden.
 * The views keep no count of their own but ask the controller for TotalSpins.
 */
#include "Game/Store/FortuneWheel/FortuneWheelViews.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/Audio/IAudioPlayer.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Store/FortuneWheel/FortuneWheelController.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor::FortuneWheel {

REGISTER_COMPONENT(RewardView)
REGISTER_COMPONENT(ChanceView)

namespace {

constexpr float FadeSeconds = 0.33f;

} // namespace

void RewardView::SetView(const Sprite& icon, std::string amountText) {
    iconImage->SetSprite(icon);
    amountLabel->SetText(std::move(amountText));
}

const Sprite& FortuneWheelView::Settings::SpriteOf(RewardType type) const {
    // Static, because the function returns a reference that must stay valid after the return. It
    // serves a kind with no entry in the list, so a short list gives an empty sprite and not a
    // read past its end.
    static const Sprite none;
    const auto index = static_cast<size_t>(type);
    return index < rewardSprites.size() ? rewardSprites[index] : none;
}

float FortuneWheelView::TargetAngle(int slot, float within) {
    // Five turns and a sixth of one, then the slot's own place; the slots are laid out to match.
    constexpr float FirstSlot = 2130, SlotDegrees = 60, Spread = 20;
    // Slot 2 with an offset of 5 rests at 2130 + 120 + 5 = 2255 degrees. The clamp allows an
    // offset of 20 to either side where a slot has 30, which keeps the wheel from stopping close
    // to the line between two prizes.
    return FirstSlot + SlotDegrees * static_cast<float>(slot) + std::clamp(within, -Spread, Spread);
}

std::string FortuneWheelView::GetRewardAmountString(int amount, RewardType type) {
    // An amount of 15 reads "15m" for these two kinds and "15" for the others.
    if (type == RewardType::GateX2 || type == RewardType::DoubleBlobs)
        return fmt::format("{}m", amount);
    return std::to_string(amount);
}

void FortuneWheelView::Initialize() {
    _controller.OnWheelSpin.Subscribe(*this, &FortuneWheelView::SpinWheel);
    // The change waits for the fourth prize to be claimed, not for the fourth spin to end.
    _rewardHandler.OnRewardClaimed.Subscribe(*this, [this] {
        if (_controller.TotalSpins() == SpinsBeforeGolden)
            PrepareGoldView();
    });
    _controller.Rewards().Subscribe(*this, &FortuneWheelView::OnRewardsGenerated);
    // Covers a visit that opens with four spins already made. The test is for equality, so the
    // claim after the fifth spin does not play the change again.
    if (_controller.TotalSpins() == SpinsBeforeGolden)
        PrepareGoldView();
}

void FortuneWheelView::OnRewardsGenerated(const std::vector<FortuneWheelReward>& rewards) {
    for (size_t slot = 0; slot < _parts.rewardViews.size(); ++slot) {
        const Ref<RewardView>& view = _parts.rewardViews[slot];
        // Views beyond the rewards are hidden, so six views and four rewards leave the last two
        // off; rewards beyond the views are not shown.
        view->Object().SetActive(slot < rewards.size());
        if (slot < rewards.size())
            view->SetView(_settings.SpriteOf(rewards[slot].Type),
                          GetRewardAmountString(rewards[slot].Amount, rewards[slot].Type));
    }
}

void FortuneWheelView::SetAngle(float degrees) {
    _parts.spinGroup->SetLocalRotation(AngleAxis(degrees, Axis::Forward));
}

void FortuneWheelView::SpinWheel(int rewardIndex) {
    _audioPlayer.PlayAudio(_settings.wheelSpinAudioClip);
    // Kept in a field because the offset is random: EndSpinInstantly must land on this same angle,
    // not draw another.
    _target = TargetAngle(rewardIndex, Random::Range(-20.0f, 20.0f));
    // The tween counts from 0, so the turn left over from an earlier spin is undone first.
    SetAngle(0);
    // By value rather than by rotation, so that the whole turns count.
    _spinTween = Tween::Value(
                     _parts.spinGroup, 0.0f, _target, _parts.spinSeconds, [this](float angle) { SetAngle(angle); },
                     _settings.spinEase)
                     .OnComplete(*this, [this] { _controller.EndSpin(); });
    _lights = ChaseLights();
}

Task FortuneWheelView::ChaseLights() {
    constexpr int Passes = 6;
    constexpr double Step = 0.085;
    // Each light's turn is reckoned from the start, so that waits ending on a frame do not add up to a slower chase.
    const double start = Time::Now();
    double elapsed = 0;
    for (int pass = 0; pass < Passes; ++pass)
        for (const Ref<CanvasGroup>& light : _parts.buttonLights) {
            Tween::Alpha(light, 1, 0.05f);
            // The chase slows towards its end: passes 0 to 3 give each light 0.085 seconds, pass 4
            // gives 0.17 and pass 5 gives 0.255. That is nine steps a light, so eight lights take
            // 8 * 9 * 0.085 = 6.12 seconds.
            elapsed += std::max(pass - 2, 1) * Step;
            // The wait runs to the planned moment, so a light that came on 0.02 seconds late in
            // the first pass waits 0.065 and the chase catches up.
            co_await Delay(static_cast<float>(start + elapsed - Time::Now()));
            Tween::Alpha(light, 0, 0.1f);
        }
}

void FortuneWheelView::EndSpinInstantly() {
    // Completing runs the spin's end, so that the prize is the same as after the whole turn.
    _spinTween.Complete();
    // Set outright, so that the resting angle does not depend on the last value the tween drew.
    SetAngle(_target);
    // An empty task takes the chase's place, and the fade below puts out whichever light it had
    // on.
    _lights = Task();
    for (const Ref<CanvasGroup>& light : _parts.buttonLights)
        Tween::Alpha(light, 0, 0.2f);
}

void FortuneWheelView::PrepareGoldView() {
    _parts.wheelFrameImage->SetSprite(_settings.wheelFrameGoldSprite);
    _parts.wheelInsideImage->SetSprite(_settings.wheelInsideGoldSprite);
    // Two yoyo cycles of 0.33 seconds: out to 1.1 and back.
    Tween::Scale(_parts.wheelRoot, 1.1f, 0.33f, Ease::InOutSine).Cycles(2, CycleMode::Yoyo);
    // Copied for the lambda, which the tween goes on calling after this function has returned.
    Ref<UIEffect> effect = _parts.goldEffect;
    Tween::Value(effect, 0.0f, 1.0f, 0.5f, [effect](float rate) { effect->shine = rate; }, Ease::Linear);
}

void WheelKnob::Initialize() {
    // Set by the first spin and not cleared afterwards; from then on _lastPeg alone decides
    // whether a touch counts.
    _controller.OnWheelSpin.Subscribe(*this, [this] { _isActive = true; });
}

void WheelKnob::Tick() {
    if (!_isActive)
        return;
    // The comparison is made on the screen, where the pegs' places follow the wheel as it turns.
    const Vec2 tip = _parts.knobTip->ScreenRect().Center();
    for (RectTransform* peg : _parts.pegs->GetComponentsInChildren<RectTransform>()) {
        if (peg->Object().Name() != _parts.pegName || !peg->ScreenRect().Contains(tip))
            continue;
        // A peg stays under the tip for several frames but must tick once. It is remembered across
        // the gaps too, so the same peg ticks again only after another one has.
        if (&peg->Object() != _lastPeg) {
            _lastPeg = &peg->Object();
            OnHit();
        }
        return;
    }
}

void WheelKnob::OnHit() {
    _audioPlayer.PlayAudio(_settings.wheelHitAudioClip);
    _vibrationManager.Vibrate(VibrationMode::Light);
    // On a fast wheel the next peg can come before the 0.27 seconds of this swing are over;
    // finishing the old swing first keeps two of them from pulling at the knob together.
    Tween::CompleteAll(_parts.knob);
    Sequence(_parts.knob)
        .Then(Tween::LocalRotation(_parts.knob, Vec3(0, 0, -10), 0.07f, Ease::OutSine))
        .Then(Tween::LocalRotation(_parts.knob, Vec3(0), 0.2f, Ease::OutSine));
}

void PrizeClaimView::Initialize() {
    _controller.OnWheelSpinEnded.Subscribe(*this, &PrizeClaimView::PresentReward);
    // The panel closes on the claim event and not on the tap, so it stays up until the reward
    // handler reports the claim.
    _rewardHandler.OnRewardClaimed.Subscribe(
        *this, [this] { CanvasGroupExtensions::HideAnimated(_parts.canvasGroup, FadeSeconds); });
    _parts.claimButton->OnClickEvent.Subscribe(*this, [this] { _rewardHandler.ClaimReward(); });
    _parts.claimDoubleButton->OnClickEvent.Subscribe(*this, [this] { _rewardHandler.ClaimDoubleReward(); });
    CanvasGroupExtensions::Hide(_parts.canvasGroup);
}

void PrizeClaimView::PresentReward(const FortuneWheelReward& reward) {
    _audioPlayer.PlayAudio(_settings.wheelRewardAudioClip);
    _vibrationManager.Vibrate(VibrationMode::Medium);
    _parts.amountLabel->SetColor(Color(1, 1, 1, 1));
    _parts.canvasGroup->Object().SetActive(true);
    CanvasGroupExtensions::ShowAnimated(_parts.canvasGroup, FadeSeconds);

    const Ref<SceneObject>& prize = _parts.rewardTransform;
    // The prize grows from nothing within 0.35 seconds while it hops from 350 up to 600 and then
    // drops to 0, at rest after 0.7 seconds. Its x is kept as laid out.
    prize->SetLocalScale(0);
    Tween::Scale(prize, 1.0f, 0.25f).Delay(0.1f);
    prize->SetAnchoredPosition({prize->AnchoredPosition().x, 350});
    Sequence(prize)
        .Wait(0.1f)
        .Then(Tween::AnchoredPositionY(prize, 600, 0.2f, Ease::OutSine))
        .Then(Tween::AnchoredPositionY(prize, 0, 0.4f, Ease::InOutSine));

    // Set after the tweens are started but within the same call, so the previous prize is not seen
    // growing.
    _parts.iconImage->SetSprite(_settings.SpriteOf(reward.Type));
    _parts.amountLabel->SetText(std::to_string(reward.Amount));
}

void BackgroundView::Initialize() {
    _rewardHandler.OnRewardClaimed.Subscribe(*this, &BackgroundView::TurnGolden);
    TurnGolden();
}

void BackgroundView::TurnGolden() {
    // At four spins or more, so a visit that opens after the fourth or fifth spin is golden too;
    // the claim after the fifth only tweens to the colours already there.
    if (_controller.TotalSpins() < SpinsBeforeGolden)
        return;
    constexpr float Seconds = 0.4f;
    const BackgroundColors& golden = _parts.goldenColor;
    Tween::Color(_parts.backgroundImage, golden.BackgroundColor, Seconds);
    Tween::Color(_parts.gradientTopImage, golden.GradientColorTop, Seconds);
    Tween::Color(_parts.gradientBottomImage, golden.GradientColorBottom, Seconds);
    Tween::Color(_parts.overlayImage, golden.OverlayColor, Seconds);
}

void CloseButton::Initialize() {
    _parts.button->OnClickEvent.Subscribe(*this, [this] { _sceneLoader.LoadScene(GameScene::Home); });
    // Shrunk to nothing rather than switched off, so that the end of the spin can pop it back by
    // scale.
    _controller.OnWheelSpin.Subscribe(*this, [this] { _parts.button->Object().SetLocalScale(0); });
    _controller.OnWheelSpinEnded.Subscribe(*this, [this] { Tween::Scale(_parts.button, 1.0f, 0.33f, Ease::OutBack); });
}

void FortuneWheelSkipButton::Initialize() {
    _parts.button->OnClickEvent.Subscribe(*this, [this] { _wheelView.EndSpinInstantly(); });
    _controller.OnWheelSpin.Subscribe(*this, [this] { CanvasGroupExtensions::Show(_parts.canvasGroup); });
    _controller.OnWheelSpinEnded.Subscribe(*this, [this] { CanvasGroupExtensions::Hide(_parts.canvasGroup); });
    CanvasGroupExtensions::Hide(_parts.canvasGroup);
}

void SpinButton::Initialize() {
    _parts.button->OnClickEvent.Subscribe(*this, [this] { _controller.SpinWheel(); });
    _controller.OnWheelSpin.Subscribe(*this, [this] { CanvasGroupExtensions::Hide(_parts.canvasGroup); });
    _controller.OnWheelSpinEnded.Subscribe(*this, &SpinButton::UpdateView);
    // Hidden before the update, which returns early when the day's spins are used up and so leaves
    // the button away.
    CanvasGroupExtensions::Hide(_parts.canvasGroup);
    UpdateView();
}

void SpinButton::UpdateView() {
    // After the fifth spin the button stays away for the rest of the visit.
    if (_controller.TotalSpins() >= SpinsPerDay)
        return;
    CanvasGroupExtensions::ShowAnimated(_parts.canvasGroup, FadeSeconds);
    // The icon is only ever switched on here; before the first spin it stays as the scene has it.
    if (_controller.TotalSpins() > 0)
        _parts.adIcon->SetActive(true);
}

void ChanceView::SetCollected(bool collected) {
    wheelView->SetActive(!collected);
    collectedView->SetActive(collected);
}

void SpinChancesView::Initialize() {
    _controller.OnWheelSpin.Subscribe(*this, [this] { CanvasGroupExtensions::Hide(_parts.canvasGroup); });
    _controller.OnWheelSpinEnded.Subscribe(*this, [this] {
        CanvasGroupExtensions::ShowAnimated(_parts.canvasGroup, FadeSeconds);
        SetChances(_controller.TotalSpins());
    });
    SetChances(_controller.TotalSpins());
}

void SpinChancesView::SetChances(int spins) {
    // With three spins made, views 0 to 2 are ticked and the golden hint still shows. At four
    // neither text shows, and at five the all-claimed text does.
    for (size_t index = 0; index < _parts.chanceViews.size(); ++index)
        _parts.chanceViews[index]->SetCollected(static_cast<int>(index) < spins);
    _parts.goldenWheelInfoText->SetActive(spins < SpinsBeforeGolden);
    _parts.allClaimedText->SetActive(spins == SpinsPerDay);
}

} // namespace Velkor::FortuneWheel
