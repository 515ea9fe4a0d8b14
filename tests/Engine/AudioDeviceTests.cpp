/*
 * Opens real output devices through SDL, whose driver is picked by environment variables that have
 * to be set before `OpenAudioDevice`. One test asks for a driver that does not exist, the other
 * records the output in a file and looks for sound in it.
 */
#include "Engine/Audio/Audio.h"
#include "Support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Velkor {
namespace {

using AudioDeviceTests = EngineTest;

TEST_F(AudioDeviceTests, WithoutOneTheGameWarnsOnceAndPlaysOn) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio& audio = Runtime::Get<Audio>();
    audio.SetDevice(OpenAudioDevice());
    audio.Play(Asset<AudioClip>("Audio/UI/Pop"), audio.NewChannel(), 1, false);
    // Each warning ends in a newline, so one newline means that playing without a device added no
    // second warning.
    EXPECT_EQ(std::ranges::count(TakeLog(LogLevel::Warning), '\n'), 1);
}

TEST_F(AudioDeviceTests, AClipReachesTheOutput) {
    // The process id keeps test runs that go on side by side out of each other's file.
    const std::string path = testing::TempDir() + fmt::format("velkor-output-{}.raw", getpid());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    Audio& audio = Runtime::Get<Audio>();
    audio.SetDevice(OpenAudioDevice());
    audio.Play(Asset<AudioClip>("Audio/UI/Pop"), audio.NewChannel(), 1, false);

    float peak = 0;
    // The device writes at its own pace, so the file is read again from its start every 20 ms, for
    // about 10 s at most.
    for (int tries = 0; tries < 500 && peak < 0.1f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream output(path, std::ios::binary);
        for (float sample = 0; output.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
    }
    // Letting go of the device comes first, so that it is not still writing when the file is
    // removed.
    audio.SetDevice(nullptr);
    std::filesystem::remove(path);
    EXPECT_GE(peak, 0.1f);
    EXPECT_LT(peak, 1);
}

} // namespace
} // namespace Velkor
