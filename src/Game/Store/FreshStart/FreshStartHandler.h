#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class ILevelChanger;
class ISceneLoader;
class LevelDataProcessor;
class MiscDataProcessor;

/// The one offer to a player past stage 10 to start over from there, keeping everything owned. Asked once at start-up;
/// either answer is final.
class FreshStartHandler : public Service {
public:
    static constexpr int FreshStartLevel = 10;

    /// A player who is first asked at stage 10 or below is never offered it.
    bool CanSeeFreshStart();
    void MarkFreshStartAsSeen();
    void AcceptFreshStart();
    void DeclineFreshStart();

private:
    LevelDataProcessor& _levelDataProcessor = Inject();
    ISceneLoader& _sceneLoader = Inject();
    MiscDataProcessor& _miscDataProcessor = Inject();
    ILevelChanger& _levelChanger = Inject();
};

struct FreshStartInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
