/*
 * Runs the game frame by frame without a window and survives any number of its launches. Game
 * creates the application on demand, and Step, RunFor, Resize and Shoot all go through it, so each
 * can cause a launch. Quit and Kill end the current run but keep the options, the collected log
 * and the save folder for the next one. Save files are read and written only after the game's own
 * file writer has settled.
 */
#include "Driver/Playthrough.h"

#include "Driver/Command.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Data/Cipher.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velkor {
namespace {

namespace fs = std::filesystem;

// Caps the kept lines and the unclaimed errors separately; the error count goes on past it.
constexpr size_t LinesKept = 20'000;

// mkdtemp replaces the X's in place, so the string that comes back holds the real folder name.
std::string MakeScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "velkor-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Refuse("a temporary folder could not be made");
    return pattern;
}

std::string ReadWhole(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void WriteWhole(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    // The flush belongs to the tested expression, so a write that fails only when the buffer is
    // emptied is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        Refuse("{} could not be written", file.string());
}

} // namespace

Playthrough::Playthrough(Options options) : _options(std::move(options)), _scratchFolder(MakeScratchFolder()) {
    if (_options.runtime.dataFolder.empty())
        _options.runtime.dataFolder = _scratchFolder + "/saves";
}

Playthrough::~Playthrough() {
    // The game has to end before its folder is deleted, since it may still write while ending. The
    // error code keeps remove_all from throwing out of the destructor.
    _game.reset();
    std::error_code ignored;
    fs::remove_all(_scratchFolder, ignored);
}

Runtime& Playthrough::Game() {
    if (!_game) {
        _game.emplace(_options.runtime, _options.launch, switches);
        // The size and the audio logging are set between construction and Start, so they already
        // hold when the game starts.
        Runtime::Get<Screen>().SetWindowSize(_options.size);
        Runtime::Get<Audio>().logsPlays = true;
        _game->Start();
    }
    _game->runtime.MakeCurrent();
    return _game->runtime;
}

void Playthrough::Quit() {
    if (!_game)
        return;
    _game->runtime.MakeCurrent();
    _options.runtime.startTime = Time::UnixNow();
    // What is logged while the game ends counts too. The scenes subscribed first, so they are gone by then.
    _game->runtime.OnPhase(Phase::Shutdown).Subscribe(_witness, [&, &log = _game->runtime.log] { Collect(log); });
    _game.reset();
}

// Copies the folder, lets the game end normally, then undoes what the ending wrote: changed files
// are overwritten from the copy and new ones are deleted.
void Playthrough::Kill() {
    SettleFiles();
    const fs::path saves = _options.runtime.dataFolder;
    const fs::path snapshot = fs::path(_scratchFolder) / "snapshot";
    fs::create_directories(saves);
    fs::copy(saves, snapshot, fs::copy_options::recursive);
    Quit();
    fs::copy(snapshot, saves, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Names are gathered first, so that no file is removed while the directory is being iterated.
    std::vector<fs::path> writtenSince;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves))
        if (entry.is_regular_file() && !fs::exists(snapshot / entry.path().filename()))
            writtenSince.push_back(entry.path());
    for (const fs::path& file : writtenSince)
        fs::remove(file);
    fs::remove_all(snapshot);
}

void Playthrough::Step() {
    Runtime& runtime = Game();
    OnStepping.Raise();
    runtime.Step();
    OnStepped.Raise();
    CollectLog();
}

void Playthrough::RunFor(double seconds) {
    Game();
    // At 60 frames a second, 0.2 seconds make 12 steps. Zero or less makes none, though the game
    // is launched all the same.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames)
        Step();
}

void Playthrough::Resize(glm::ivec2 size) {
    // Kept in the options as well, so that a later launch opens at this size.
    _options.size = size;
    Game();
    Runtime::Get<Screen>().SetWindowSize(size);
    Step();
}

Json Playthrough::Shoot(const std::string& file) {
    Game();
    if (!_gl)
        _gl.emplace(GlContext::Options{.size = _options.size, .offscreen = true});
    _gl->MakeCurrent();
    Renderer& renderer = Runtime::Get<Renderer>();
    fs::create_directories(fs::absolute(file).parent_path());
    renderer.Capture().SavePng(file);
    return Json::Object{{"drawCalls", renderer.stats.drawCalls}, {"triangles", renderer.stats.triangles}};
}

std::string Playthrough::SaveKey() const {
    // The key is read from a game asset, which needs a runtime; with no game running, a temporary
    // one lives until this method returns.
    std::optional<Runtime> forContent;
    if (!_game)
        forContent.emplace(_options.runtime);
    std::string key;
    ReadJson(key, Json(*Asset<Json>("Settings/Database"))["encryptionKey"], "Settings/Database.json");
    return key;
}

Json Playthrough::ReadSave(const std::string& file) const {
    const std::string text = ReadFile(file);
    // Returning here keeps an absent file from being reported as one that cannot be decrypted.
    if (text.empty())
        return {};
    const std::optional<std::string> plain = Cipher::Decrypt(Cipher::FromBase64(text).value_or(""), SaveKey());
    if (!plain)
        Refuse("{} cannot be decrypted", file);
    return Json::Parse(*plain, file);
}

void Playthrough::WriteSave(const std::string& file, const Json& record) const {
    SettleFiles();
    WriteWhole(fs::path(_options.runtime.dataFolder) / file,
               Cipher::ToBase64(Cipher::Encrypt(record.ToText(), SaveKey())));
}

std::string Playthrough::ReadFile(const std::string& file) const {
    SettleFiles();
    return ReadWhole(fs::path(_options.runtime.dataFolder) / file);
}

void Playthrough::SettleFiles() const {
    if (_game)
        if (Files* files = Runtime::Find<Files>())
            files->Settle();
}

void Playthrough::SetConfigDefault(const std::string& key, Json value) {
    // This is a reference into the launch options. The original defaults are read through it once,
    // then it is pointed at the scratch copy. Later calls add to _configDefaults, so earlier keys
    // survive.
    std::string& file = _options.launch.configDefaults;
    if (_configDefaults.IsNull() && !file.empty())
        _configDefaults = Json::Parse(ReadWhole(file), file);
    _configDefaults[key] = std::move(value);
    file = _scratchFolder + "/config.json";
    WriteWhole(file, _configDefaults.ToText());
}

std::vector<LogLine>& Playthrough::Lines() {
    CollectLog();
    return _lines;
}

std::vector<std::string>& Playthrough::UnclaimedErrors() {
    CollectLog();
    return _unclaimedErrors;
}

int Playthrough::ErrorCount() {
    CollectLog();
    return _errorCount;
}

void Playthrough::CollectLog() {
    if (_game)
        Collect(_game->runtime.log);
}

void Playthrough::Collect(LogBook& log) {
    for (LogLine& line : log.TakeLines()) {
        _errorCount += line.level == LogLevel::Error;
        // The text is copied here because the line itself may be moved away just below.
        if (line.level == LogLevel::Error && _unclaimedErrors.size() < LinesKept)
            _unclaimedErrors.push_back(line.text);
        if (_lines.size() < LinesKept)
            _lines.push_back(std::move(line));
    }
}

} // namespace Velkor
