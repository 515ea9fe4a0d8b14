#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"

namespace Velkor {

/// The parts of a frame, in order. `FixedTick` and `Physics` come once for each physics step that is due.
enum class Phase {
    Input,
    FixedTick,
    Physics,
    Start,
    Tick,
    Tasks,
    Tweens,
    Animation,
    LateTick,
    Destruction,
    SceneSwitch,
    Layout,
    /// Last in each frame, for work gathered over the frame and done as one, such as saves.
    EndOfFrame,
    /// Once, when the runtime ends and every system is still there.
    Shutdown,
};

/// A module of the engine. A runtime makes each on first use, and it hooks itself on the phases that it needs.
class System : public Owner {
protected:
    static const Event<>& OnPhase(Phase phase);
};

struct RuntimeOptions {
    /// Found beside the program when empty.
    std::string contentFolder;
    /// Where saves go.
    std::string dataFolder;
    uint64_t seed = 1;
    /// Unix time at the start, from which the wall clock follows the frames. The machine's clock when empty.
    std::optional<double> startTime;
    std::optional<int> utcOffset;
    std::optional<LogLevel> echoLogFrom = LogLevel::Warning;
    /// Whether `Files::Later` runs work on a thread of its own. Off, it runs at once, as tests that look at the disk
    /// between two frames want.
    bool filesInBackground = false;
};

/// One running game. It needs no device, and nothing that it made outlives it.
class Runtime {
public:
    /// The new runtime is the current one.
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return _current != nullptr; }
    static Runtime& Current();
    /// For those who run several side by side; `Step` does it too.
    void MakeCurrent() {
        _current = this;
        Census::runtime = this;
    }

    /// What earlier runtimes left alive as they ended, counted by type, and then forgotten; empty when nothing was.
    static std::string TakeSurvivors() { return std::exchange(_survivors, {}); }

    /// The current runtime's system of that type.
    template <std::derived_from<System> T>
    static T& Get() {
        Runtime& runtime = Current();
        System* system = runtime.SystemAt(IndexOf<T>());
        return static_cast<T&>(system ? *system : runtime.Adopt(IndexOf<T>(), new T));
    }

    /// Null if nobody has needed it yet.
    template <std::derived_from<System> T>
    static T* Find() {
        return _current ? static_cast<T*>(_current->SystemAt(IndexOf<T>())) : nullptr;
    }

    /// Runs one frame, all but the drawing.
    void Step(double realSeconds = 1.0 / 60);
    /// Runs frames of 1/60 s.
    void RunFor(double realSeconds);
    /// True from the first phase of a frame to its end; false between frames, where the host and tests call in.
    bool IsInFrame() const { return _isInFrame; }

    const Event<>& OnPhase(Phase phase) const { return _phases[static_cast<size_t>(phase)]; }

    const RuntimeOptions options;
    LogBook log;
    Clock clock;
    RandomStream random;
    Scheduler scheduler;

    /// What the game asks of the host; 0 leaves it to the display.
    int targetFrameRate = 0;
    bool keepsScreenAwake = false;
    bool wantsToQuit = false;

    /// What the host tells the game.
    double displayRefreshRate = 60;
    /// With true when the game goes to the background, with false when it is back.
    Event<bool> OnPaused;
    /// Raised before anything is torn down.
    Event<> OnQuitting;

private:
    template <class T>
    static size_t IndexOf() {
        static const size_t index = _systemTypes++;
        return index;
    }

    System* SystemAt(size_t index) const { return index < _systems.size() ? _systems[index] : nullptr; }
    System& Adopt(size_t index, System* system);
    void Run(Phase phase) { _phases[static_cast<size_t>(phase)].Raise(); }

    static inline Runtime* _current = nullptr;
    static inline std::string _survivors;
    static inline size_t _systemTypes = 0;

    std::array<Event<>, static_cast<size_t>(Phase::Shutdown) + 1> _phases;
    std::vector<System*> _systems;
    std::vector<size_t> _creationOrder;
    bool _isInFrame = false;
};

} // namespace Velkor
