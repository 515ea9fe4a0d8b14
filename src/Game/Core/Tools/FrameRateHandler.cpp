/*
 * Sets the runtime's target frame rate at startup and on each scene change, choosing between two
 * rates and capping the choice at the display's refresh rate.
 */
#include "Game/Core/Tools/FrameRateHandler.h"

#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {
namespace {

constexpr int MenuFrameRate = 120;
constexpr int LevelFrameRate = 90;

void SetFrameRate(int rate) {
    Runtime& runtime = Runtime::Current();
    // On a 60 Hz display both rates come out as 60.
    runtime.targetFrameRate = std::min(rate, static_cast<int>(runtime.displayRefreshRate));
}

} // namespace

void FrameRateHandler::Initialize() {
    SetFrameRate(MenuFrameRate);
    _signalBus.Subscribe<SceneChangeSignal>(*this, [](const SceneChangeSignal& signal) {
        const bool isLevel = signal.Scene == GameScene::Game || signal.Scene == GameScene::ZombieGameplay;
        SetFrameRate(isLevel ? LevelFrameRate : MenuFrameRate);
    });
}

} // namespace Velkor
