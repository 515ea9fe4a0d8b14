/*
 * Checks that the sound, music and vibration services obey the player's switches. The fixture
 * opens the real audio project template, with switches that a test can flip and a recorder in
 * place of the haptics device. Tests flip a switch, then look at the audio sources in the scene or
 * at the text the recorder has gathered. Sound keys are tested with the recorder as the player, so
 * no audio has to run.
 */
#include "Engine/Audio/AudioSource.h"
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Core/Preferences/IVibrationPreferences.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Audio/AudioService.h"
#include "Game/Services/Audio/StageBackgroundMusicPlayer.h"
#include "Game/Services/Haptic/VibrationManager.h"
#include "Platform/Haptics.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct Switches : IAudioPreferences, IVibrationPreferences {
    const Reactive<bool>& SfxEnabled() const override { return sfx; }
    const Reactive<bool>& TrapSfxEnabled() const override { return traps; }
    const Reactive<bool>& MusicEnabled() const override { return music; }
    const Reactive<bool>& VibrationEnabled() const override { return vibration; }
    void ToggleSfx(bool value) override { sfx.Set(value); }
    void ToggleTrapSfx(bool value) override { traps.Set(value); }
    void ToggleMusic(bool value) override { music.Set(value); }
    void ToggleVibration(bool value) override { vibration.Set(value); }

    Reactive<bool> sfx{true}, traps{true}, music{true}, vibration{true};
};

// Stands in for both the audio player and the haptics device. The calls are appended to one
// string, so a single comparison checks their kind, number and order.
struct Recorder : IAudioPlayer, IHaptics {
    void PlayAudio(const Asset<AudioClip>& clip) override { calls += clip.Path() + " "; }
    void PlayTrapAudio(const Asset<AudioClip>&) override { calls += "trap "; }
    void Selection() override { calls += "selection "; }
    void Impact(HapticImpact strength) override { calls += fmt::format("{} ", EnumName(strength)); }
    void Vibrate() override { calls += "buzz "; }

    std::string calls;
};

class AudioServices : public EngineTest {
protected:
    AudioSource& Source(std::string_view name) { return root->Find(name)->Require<AudioSource>(); }

    // The switches and the recorder must be declared before the project: members are built in
    // order, and the project's initializer binds both of them. They are also destroyed after it.
    Switches switches;
    Recorder recorder;
    Container& project =
        Runtime::Get<Scenes>().OpenProject(Template("Project/Audio"), {}, [this](Container& container) {
            container.BindInstance(switches).As<IAudioPreferences, IVibrationPreferences>();
            container.BindInstance(recorder).As<IHaptics>();
            container.DeclareSignals<SceneChangeSignal>();
            VibrationInstaller::Install(container);
        });
    // Must follow the project, as there is no project root to fetch before it has been opened.
    Ref<SceneObject> root = Runtime::Get<Scenes>().ProjectRoot();
};

TEST_F(AudioServices, TrapsAreHeardOnlyWhileBothTheirSwitchesAreOn) {
    for (const auto& [sfx, traps] :
         {std::pair{false, true}, {false, false}, {false, true}, {true, true}, {true, false}}) {
        // The switches are changed in sequence on one project, so the cases also test going from
        // one state to the next. With effects on and traps off, only the trap source is muted;
        // with effects off, both are.
        switches.ToggleSfx(sfx);
        switches.ToggleTrapSfx(traps);
        EXPECT_EQ(Source("sfxSource").IsMuted(), !sfx);
        EXPECT_EQ(Source("trapSfxSource").IsMuted(), !(sfx && traps));
        EXPECT_FALSE(Source("musicSource").IsMuted());
    }
}

TEST_F(AudioServices, MusicChosenWhileSwitchedOffPlaysOnceItIsOn) {
    const AudioSource& source = Source("musicSource");
    const Asset<AudioClip> stage("Audio/BackgroundMusic"), raid("Audio/Music/Raid");
    IMusicPlayer& player = project.Resolve<IMusicPlayer>();
    StageBackgroundMusicPlayer::Settings settings{stage};
    project.Create<StageBackgroundMusicPlayer>(&settings)->Initialize();
    // An empty clip must not silence the player: the stage's own music is what plays and what is
    // reported as active.
    player.PlayMusic({});
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(player.ActiveMusicClip(), stage);

    switches.ToggleMusic(false);
    // While music is off the choice is only remembered. Switching it on has to start the raid clip
    // and not the stage music that played before.
    player.PlayMusic(raid);
    EXPECT_FALSE(source.IsPlaying());
    switches.ToggleMusic(true);
    EXPECT_TRUE(source.IsPlaying() && !source.IsMuted());
    EXPECT_EQ(player.ActiveMusicClip(), raid);

    player.StopMusic();
    // After an explicit stop, turning the switch off and on must not bring the music back.
    switches.ToggleMusic(false);
    switches.ToggleMusic(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioServices, EveryPlayOfAKeySoundsOrWarns) {
    // The recorder is passed in directly, so the service's calls are recorded and don't reach the
    // project's player.
    const auto service = project.Create<AudioService>(static_cast<IAudioPlayer&>(recorder));
    service->Initialize();
    // Each key is asked for twice, since a second request may be answered differently from the
    // first. The found clip must sound both times and the missing one must warn both times.
    for (const char* key : {GameAudio::UI::Pop, "Nothing", GameAudio::UI::Pop, "Nothing"})
        service->Play(key);
    // A change of scene must not leave the service with a clip it can no longer play.
    project.Resolve<SignalBus>().Fire(SceneChangeSignal{});
    service->Play(GameAudio::UI::Pop);

    EXPECT_EQ(recorder.calls, "Audio/UI/Pop Audio/UI/Pop Audio/UI/Pop ");
    const std::string warning = "[AsyncAudioService] Clip not found at Resources/Nothing\n";
    EXPECT_EQ(TakeLog(LogLevel::Warning), warning + warning);
}

TEST_F(AudioServices, VibrationFollowsItsSwitch) {
    IVibrationManager& vibration = project.Resolve<IVibrationManager>();
    // Goes through the modes by number, so the expected text also fixes their order in the enum.
    for (int mode = 0; mode <= 4; ++mode)
        vibration.Vibrate(static_cast<VibrationMode>(mode));
    switches.ToggleVibration(false);
    // Adds nothing to the record, which is why "Heavy" appears just once.
    vibration.Vibrate(VibrationMode::Heavy);
    EXPECT_EQ(recorder.calls, "selection Light Medium Heavy buzz ");
}

} // namespace
} // namespace Velkor
