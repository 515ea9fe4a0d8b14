#include "Fuzz/Fuzzer.h"
#include "Game/Core/Database/DatabaseInstaller.h"
#include "Game/Core/Database/DatabaseManager.h"
#include "Game/Core/Database/EncryptionHelper.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/AppSignalsInstaller.h"
#include "Support/MemoryDisk.h"
#include "Support/OutsideData.h"

// An input is a file's name, and from the second line on what it holds under the cipher. Any other is taken as the
// raw bytes of the player's file.
namespace Velkor {
namespace {

struct NoLevelChanger : ILevelChanger {
    void ChangeLevel(int) override {}
};

std::string Encrypt(std::string_view json) {
    return EncryptionHelper::EncryptString(json, Asset<DatabaseSettings>("Settings/Database")->encryptionKey);
}

void LoadAndSaveAll() {
    Container services;
    AppSignalsInstaller::Install(services);
    DatabaseInstaller::Install(services);
    services.Bind<NoLevelChanger>().As<ILevelChanger>();
    services.Initialize();
    for (DataProcessorBase* processor : services.ResolveAll<DataProcessorBase>())
        processor->Save();
    services.Resolve<LevelDataProcessor>().Process();
    services.Resolve<PlayerDataProcessor>().Process();
}

} // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds{Encrypt(R"({"commonPacks": 2})")};
    for (const OutsideValue& file : SaveFiles())
        seeds.push_back(file.name + "\n" + file.sample.ToText());
    return seeds;
}

void Fuzz(std::string_view input) {
    static const std::vector<OutsideValue> files = SaveFiles();
    const auto disk = std::make_shared<MemoryDisk>();
    Runtime::Get<Files>().SetFileSystem(disk);
    const auto file =
        std::ranges::find_if(files, [&](const auto& each) { return input.starts_with(each.name + "\n"); });
    if (file == files.end())
        disk->files[PlayerData::FileName] = input;
    else
        disk->files[file->name] = Encrypt(input.substr(file->name.size() + 1));

    LoadAndSaveAll();
    const std::string errors = TakeErrors();
    Require(errors.empty() || errors.starts_with("The save file"), errors);

    // Whatever went in, what the game wrote must load again as it is. An old file that is of no use stays.
    disk->files.erase(files.back().name);
    // A good copy follows the last file that loaded, which the first round has just replaced.
    const auto records = [&] {
        auto records = disk->files;
        std::erase_if(records, [](const auto& file) { return file.first.ends_with(".good"); });
        return records;
    };
    const auto written = records();
    LoadAndSaveAll();
    const std::string laterErrors = TakeErrors();
    Require(laterErrors.empty(), laterErrors);
    Require(records() == written, "A record changed by being loaded and saved");
}

} // namespace Velkor
