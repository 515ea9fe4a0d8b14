#pragma once

#include "Game/Gameplay/MysteryBox/MysteryBoxSpawner.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxView.h"

namespace Velkor {

/// Tells of every box that breaks, for those who do not care which.
class MysteryBoxListener final : public Service {
public:
    Event<> OnBoxOpened;

private:
    void Initialize() override {
        _spawner.OnBoxSpawned.Subscribe(
            *this, [this](Ref<MysteryBoxView> box) { box->OnBreak.Subscribe(*this, [this] { OnBoxOpened.Raise(); }); });
    }

    MysteryBoxSpawner& _spawner = Inject();
};

} // namespace Velkor
