/*
 * Plays the driven game and times each of its frames. The constructor hooks both ends of a step:
 * at the start the time is noted, at the end the frame is drawn if drawing is on, and the elapsed
 * milliseconds go out through `OnFrame`. Scripts run through the same driver, and a failure text
 * from it becomes an exception.
 */
#include "BenchGame.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Render/Renderer.h"
#include "Measures.h"
#include "Support/Crowd.h"

#include <GLES3/gl3.h>

namespace Velkor::Bench {

BenchGame::BenchGame(Drawing drawing) : isDrawing(drawing == Drawing::EveryFrame) {
    // Only made here, so `isDrawing` may be switched off and on again later only in a game built
    // with `EveryFrame`.
    if (isDrawing)
        _gl.emplace(GlContext::Options{.offscreen = true});
    _driver.Game().OnStepping.Subscribe(_owner, [this] { BeginFrame(); });
    _driver.Game().OnStepped.Subscribe(_owner, [this] { EndFrame(); });
}

void BenchGame::Drive(std::string_view script) {
    if (const std::string failure = _driver.RunJourney(script); !failure.empty())
        throw std::runtime_error(failure);
}

std::string ZombieEventScript() {
    return Crowd::ScriptToSave(SampleStage) + "\n" +
           R"(config zombie_event_data {"event_id": "outbreak_7", "reveal_stage": 10, "unlock_stage": 12, "duration": 3, "repair_duration": 30, "start_date": 1750849200, "completion_rewards": [{"gold": 150, "skipads": 2}, {"gold": 350, "skipads": 4}, {"gold": 800, "skipads": 8}]}
save ZombieOutbreak.json {"eventId": "outbreak_7", "currentStage": 3, "baseHealthLevel": 0}
save TutorialData.json {"trapTutorialComplete": true, "tapBoostTutorialComplete": true, "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2, "strongholdTownHallTutorialComplete": true}
quiet)";
}

void BenchGame::BeginFrame() {
    if (Runtime::Current().clock.frame == 0) {
        // Heard, as a player hears it, and not written down, as journeys have it.
        Audio& audio = Runtime::Get<Audio>();
        audio.SetDevice(OpenAudioDevice());
        audio.logsPlays = false;
    }
    _frameStart = Milliseconds();
}

void BenchGame::EndFrame() {
    if (isDrawing) {
        Runtime::Get<Renderer>().Draw();
        // Waits until GL has carried out the drawing; otherwise the time would cover little more
        // than handing over the commands.
        glFinish();
    }
    const double milliseconds = Milliseconds() - _frameStart;
    // In seconds: 16 ms is passed as 0.016. Undrawn frames are left out, as their times say
    // nothing of the cost of drawing.
    if (isDrawing)
        Runtime::Get<Renderer>().ReportFrameTime(milliseconds / 1000);
    OnFrame.Raise(milliseconds);
}

} // namespace Velkor::Bench
