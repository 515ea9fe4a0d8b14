#pragma once

#include "App/Application.h"
#include "Engine/Host/GlContext.h"

namespace Velkor {

/// The game without a window, in simulated time, across any number of launches on one save folder.
class Playthrough {
public:
    struct Options {
        /// With no data folder, a fresh temporary one is used.
        RuntimeOptions runtime{.startTime = 1'750'852'800, .echoLogFrom = {}, .filesInBackground = true};
        LaunchOptions launch;
        glm::ivec2 size{540, 960};
    };

    explicit Playthrough(Options options);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// Launches the game if it is not running, and makes its runtime the current one.
    Runtime& Game();
    bool IsRunning() const { return _game.has_value(); }
    /// As closing the window does. The wall clock goes on from here at the next launch.
    void Quit();
    /// As a power cut does: nothing that the game writes while it ends reaches the save folder.
    void Kill();

    void Step();
    void RunFor(double seconds);

    void Resize(glm::ivec2 size);
    /// Answers with the draw calls and triangles.
    Json Shoot(const std::string& file);

    /// A save file's JSON, as it is on disk; null when there is none.
    Json ReadSave(const std::string& file) const;
    void WriteSave(const std::string& file, const Json& record) const;
    /// Any file of the save folder; empty when there is none.
    std::string ReadFile(const std::string& file) const;
    /// Lays one key over the remote settings' defaults, from the next launch on.
    void SetConfigDefault(const std::string& key, Json value);

    /// Every line since it was last emptied, across launches.
    std::vector<LogLine>& Lines();
    /// Every error that no `expect error` has claimed.
    std::vector<std::string>& UnclaimedErrors();
    int ErrorCount();

    StandInSwitches switches;
    /// Around each frame, for those who draw or time it.
    Event<> OnStepping, OnStepped;

private:
    void CollectLog();
    void Collect(LogBook& log);
    std::string SaveKey() const;
    /// Lets the game's writer finish, so that the folder is as the last frame left it.
    void SettleFiles() const;

    Options _options;
    std::string _scratchFolder;
    Json _configDefaults;
    std::vector<LogLine> _lines;
    std::vector<std::string> _unclaimedErrors;
    int _errorCount = 0;
    // In this order: the game's GL objects go before their context.
    /// Hears each game's end, and is older than any game, so that it is no survivor of one.
    Owner _witness;
    std::optional<GlContext> _gl;
    std::optional<Application> _game;
};

} // namespace Velkor
