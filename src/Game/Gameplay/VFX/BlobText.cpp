/*
 * Runs a pop-up text from pool to pool. Spawn hands out a reset item, the caller may recolour it,
 * and SetPositionAndAnimate starts the tweens and a timer that despawns it. The pool's count rises
 * in Spawn and falls in OnDespawned, so both must stay paired.
 */
#include "Game/Gameplay/VFX/BlobText.h"

#include "Engine/UI/Label.h"

namespace Velkor {

BlobText& BlobText::Pool::Spawn(std::string_view text) {
    BlobText& item = Velkor::Pool<BlobText>::Spawn();
    ++_activeCount;
    item._pool = this;
    item.blobLabel->SetText(text);
    item.blobLabel->SetColor(item._defaultColor);
    item.Object().SetAsLastSibling();
    return item;
}

void BlobText::Pool::OnDespawned(BlobText& item) {
    --_activeCount;
    item.Object().SetActive(false);
}

void BlobText::HandleCreated() {
    _defaultColor = blobLabel->GetColor();
}

void BlobText::SetPositionAndAnimate(Vec3 position, float offset, float scale) {
    const float height = settings.initialPosY + offset;
    Object().SetPositionAndRotation({position.x, height, position.z}, Euler(settings.startRotation));
    Object().SetLocalScale(0.0f);
    blobLabel->Object().SetAnchoredPosition({0, offset * settings.stackSpacing});

    Tween::PositionY(*this, height + settings.heightOffset, settings.riseSeconds, Ease::OutBack);
    Tween::Scale(*this, scale, settings.growSeconds, Ease::OutBack);
    Tween::Scale(*this, 0.0f, settings.shrinkSeconds, Ease::InBack).Delay(settings.hideDelay);
    // Must outlast the shrink: with the default settings that ends at 1.25 + 0.2 = 1.45 s, and the
    // item goes back at 2 s.
    After(*this, settings.hideDelay + 0.75f, [this] { _pool->Despawn(*this); });
}

REGISTER_COMPONENT(BlobText)

} // namespace Velkor
