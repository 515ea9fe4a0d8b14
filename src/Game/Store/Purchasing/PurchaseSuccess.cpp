/*
 * Celebrates a purchase and then sends its goods flying from the centre of the screen. The
 * presenter hears the purchase signal, finds the product's contents and passes them to the view,
 * which keeps a copy, fills its lines, builds the cards and starts the reveal. The continue button
 * raises an event with that copy, from which the presenter launches the particles and then tries
 * to open packs, while the view fades out. A counter of shows tells a finishing fade whether a
 * newer purchase has taken over the panel.
 */
#include "Game/Store/Purchasing/PurchaseSuccess.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Audio/IVibrationManager.h"
#include "Game/Core/CardSystem/CardConfig.h"
#include "Game/Core/CardSystem/CardConfigRegistry.h"
#include "Game/Core/Extensions/CanvasGroupExtensions.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Utils/ScreenUtils.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Game/Widgets/Cards/CardRewardView.h"

namespace Velkor {

REGISTER_COMPONENT(Home::PurchaseSuccessView)

namespace Home {

namespace {

constexpr float FadeSeconds = 0.33f;
// Pops run one after another, so a longer value delays the continue button once for every item
// shown.
constexpr float PopSeconds = 0.33f;
/// Cards stand a little smaller than the lines, so that five fit in two rows.
constexpr float CardScale = 0.9f;
// Entries 0 and 1 go to the first row and the rest to the second, so five cards split two and
// three.
constexpr size_t CardsInFirstRow = 2;

// Counts copies, not entries: quantities 3, -1 and 2 give 5, as a negative one adds nothing. No
// card list gives 0.
int CardCount(const ProductData& data) {
    int count = 0;
    if (data.Cards)
        for (const ProductCardData& card : *data.Cards)
            count += std::max(card.Quantity, 0);
    return count;
}

} // namespace

void PurchaseSuccessView::HandleCreated() {
    components.continueButton->OnClick.Subscribe(*this, [this] { Continue(); });
}

// May run while the panel is still up or fading from an earlier purchase, so it clears the old
// cards and restarts each effect rather than assuming a hidden panel.
void PurchaseSuccessView::PrepareAndShow(const ProductData& data) {
    for (const Ref<CardRewardView>& card : _cardViews)
        if (card)
            card->Object().Destroy();
    _cardViews.clear();

    // Marks this show as the newest, which stops a fade still running in `Continue` from hiding
    // it.
    ++_shows;
    Object().SetActive(true);
    CanvasGroupExtensions::ShowAnimated(components.canvasGroup, FadeSeconds);
    Object().SetAsLastSibling();
    if (components.confettiParticle) {
        // Switched off first, so that turning it on is a real change even when the last show left
        // it active.
        components.confettiParticle->SetActive(false);
        components.confettiParticle->SetActive(true);
    }
    _audioService->Play(GameAudio::UI::StorePurchase);
    _vibration->Vibrate(VibrationMode::Medium);

    // Must come before `ShowLines`, which reads the copy, and the copy is also what `Continue`
    // hands on later.
    _data = data;
    ShowLines();
    if (data.Cards)
        for (size_t i = 0; i < data.Cards->size(); ++i) {
            const ProductCardData& entry = (*data.Cards)[i];
            const CardConfig* config = _cards->FindCardConfig(entry.Id);
            if (!config) {
                Log::Warning("A product holds the unknown card '{}'.", entry.Id);
                continue;
            }
            SceneObject& root = i < CardsInFirstRow ? *components.cardsRootFirst : *components.cardsRootSecond;
            auto& card = Instantiate<CardRewardView>(_templates->GetCardProductView(config->rarity), {.parent = root});
            card.SetView(*config, entry.Quantity);
            // Cards start at nothing here because `StartAnimation` shrinks just the lines and the
            // button before it scales everything up.
            card.Object().SetLocalScale(0);
            _cardViews.emplace_back(card);
        }
    // An empty row would leave a gap in the panel.
    components.cardsRootFirst->SetActive(!_cardViews.empty());
    components.cardsRootSecond->SetActive(_cardViews.size() > CardsInFirstRow);
    StartAnimation();
}

// Sets every line, shown or not, so nothing remains from the previous product. Unlike the store's
// buttons, this panel needs all its lines to be laid out, as each is dereferenced without a check.
void PurchaseSuccessView::ShowLines() {
    const ProductData& data = _data;
    const auto show = [](ProductItemView& line, bool hasSome, const std::string& text) {
        line.Toggle(hasSome);
        line.SetText(text);
    };
    const auto plain = [](int amount) { return fmt::format("{}", amount); };
    // Every digit, however large the amount: this is the account of what came.
    const auto separated = [](int amount) { return FormatGrouped(amount); };
    show(*components.goldView, data.Golds > 0, separated(data.Golds));
    show(*components.bricksView, data.Bricks > 0, separated(data.Bricks));
    show(*components.skipAdsView, data.SkipAds > 0, separated(data.SkipAds));
    show(*components.blobsView, data.Blobs > 0, LargeNumberExtensions::ToFormattedNumberString(data.Blobs));
    components.noAdsView->Toggle(data.RemoveAds);
    show(*components.commonPackView, data.CommonPacks > 0, plain(data.CommonPacks));
    show(*components.epicPackView, data.EpicPacks > 0, plain(data.EpicPacks));
    show(*components.legendaryPackView, data.LegendaryPacks > 0, plain(data.LegendaryPacks));
    // Negative hours stand for a bonus without end, so the test is for non-zero rather than above
    // zero.
    components.gateX2View->Toggle(data.GateX2 != 0);
    components.gateX2View->SetDuration(data.GateX2);
    components.doubleEarningsView->Toggle(data.DoubleEarnings != 0);
    components.doubleEarningsView->SetDuration(data.DoubleEarnings);
    components.seasonPassView->Toggle(data.SeasonPass);
    show(*components.seasonBoostView, data.SeasonBoost > 0, plain(data.SeasonBoost));
}

// Needs `ShowLines` to have run, as it picks the lines to reveal by whether they are active.
// Hidden ones take no time: gold and two cards make four pops with the button, which is full size
// after 0.5 + 4 x 0.33 = 1.82 seconds.
void PurchaseSuccessView::StartAnimation() {
    // Ends the earlier reveal first, or two sequences would drive the same scales.
    _reveal.Stop();
    const std::vector<ProductItemView*> lines = {
        components.goldView.Get(),           components.bricksView.Get(),      components.skipAdsView.Get(),
        components.noAdsView.Get(),          components.blobsView.Get(),       components.gateX2View.Get(),
        components.doubleEarningsView.Get(), components.commonPackView.Get(),  components.epicPackView.Get(),
        components.legendaryPackView.Get(),  components.seasonBoostView.Get(), components.seasonPassView.Get()};
    for (ProductItemView* line : lines)
        line->Object().SetLocalScale(0);
    components.continueButton->Object().SetLocalScale(0);

    Sequence reveal(*this);
    reveal.Wait(0.5f);
    for (ProductItemView* line : lines)
        if (line->Object().IsActive())
            reveal.Then(Tween::Scale(line->Object(), 1, PopSeconds, Ease::OutBack));
    for (const Ref<CardRewardView>& card : _cardViews)
        reveal.Then(Tween::Scale(card->Object(), CardScale, PopSeconds, Ease::OutBack));
    reveal.Then(Tween::Scale(components.continueButton->Object(), 1, PopSeconds, Ease::OutBack));
    _reveal = reveal;
}

// The event goes out before the fade, so the goods start flying while the panel is still
// disappearing.
Task PurchaseSuccessView::Continue() {
    OnContinueClick.Raise(_data);
    // Taken before the wait to compare afterwards: if it was 3 and a purchase during the fade made
    // it 4, the claim sound, the vibration and the hiding are all skipped.
    const int show = _shows;
    co_await CanvasGroupExtensions::HideAnimated(components.canvasGroup, FadeSeconds);
    // Touches go through as it fades, and a purchase made beneath meanwhile has shown itself again.
    if (show != _shows)
        co_return;
    _audioService->Play(GameAudio::UI::PurchaseClaim);
    _vibration->Vibrate(VibrationMode::Medium);
    // Elsewhere it stays, out of sight and out of the way of touches.
    if (Runtime::Get<Scenes>().OpenName() == "Home")
        Object().SetActive(false);
}

} // namespace Home

void PurchaseSuccessPresenter::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(
        *this, [this](const ProductPurchasedSignal& signal) { Show(signal.ProductId); });
    _view->OnContinueClick.Subscribe(*this, [this](const ProductData& data) { FlyContents(data); });
}

void PurchaseSuccessPresenter::Show(const std::string& productId) {
    // A product that works its contents out knows them best; a flash deal is in no list, and its contents stand in
    // the catalogue.
    const IPurchasable* product = _products.GetPurchasable(productId);
    // Held until the method ends, because `data` may refer to the record it owns.
    const std::shared_ptr<ProductData> catalogued = product ? nullptr : _catalogue.GetProduct(productId);
    const ProductData& data = product ? product->ProductData() : *catalogued;
    // These products get no panel, and their amounts are not passed to the particles either.
    if (data.Vip)
        return;
    _view->PrepareAndShow(data);
    _goldParticle.SetMinusAmount(data.Golds);
    _skipAdsParticle.SetMinusAmount(data.SkipAds);
    _bricksParticle.SetMinusAmount(data.Bricks);
}

// Takes its contents by value: the view's copy may be replaced by another purchase while this
// waits between flights. Each kind waits for the one before, so 500 gold, no bricks and 3 skips
// fly as gold, then skips.
Task PurchaseSuccessPresenter::FlyContents(ProductData data) {
    const Vec2 centre = ScreenUtils::GetCenterPosition();
    if (data.Golds > 0)
        co_await _goldParticle.EmitParticlesAsync(centre, data.Golds);
    if (data.Bricks > 0)
        co_await _bricksParticle.EmitParticlesAsync(centre, data.Bricks);
    if (data.SkipAds > 0)
        co_await _skipAdsParticle.EmitParticlesAsync(centre, data.SkipAds);
    if (const int cards = Home::CardCount(data); cards > 0)
        co_await _cardIconParticle.EmitParticlesAsync(centre, cards);
    _eventSystem->SetEnabled(false);
    // Reached after the last flight has ended, or straight away when the product held nothing that
    // flies.
    _packAutoOpen.TryOpenPacks();
    _eventSystem->SetEnabled(true);
}

} // namespace Velkor
