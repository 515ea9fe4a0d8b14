#include "BenchGame.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Render/Renderer.h"
#include "Measures.h"

#include <GLES3/gl3.h>

namespace Velkor::Bench {

BenchGame::BenchGame(Drawing drawing) : isDrawing(drawing == Drawing::EveryFrame) {
    if (isDrawing)
        _gl.emplace(GlContext::Options{.offscreen = true});
    _driver.Game().OnStepping.Subscribe(_owner, [this] { BeginFrame(); });
    _driver.Game().OnStepped.Subscribe(_owner, [this] { EndFrame(); });
}

void BenchGame::Drive(std::string_view script) {
    if (const std::string failure = _driver.RunJourney(script); !failure.empty())
        throw std::runtime_error(failure);
}

void BenchGame::BeginFrame() {
    if (Runtime::Current().clock.frame == 0)
        Runtime::Get<Audio>().SetDevice(OpenAudioDevice());
    _frameStart = Milliseconds();
}

void BenchGame::EndFrame() {
    if (isDrawing) {
        Runtime::Get<Renderer>().Draw();
        glFinish();
    }
    const double milliseconds = Milliseconds() - _frameStart;
    if (isDrawing)
        Runtime::Get<Renderer>().ReportFrameTime(milliseconds / 1000);
    OnFrame.Raise(milliseconds);
}

} // namespace Velkor::Bench
