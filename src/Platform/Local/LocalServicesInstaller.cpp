#include "Platform/Local/LocalServicesInstaller.h"

#include "Engine/Data/Resources.h"
#include "Engine/Inject/Container.h"
#include "Platform/InstallSource.h"
#include "Platform/Local/LocalAnalytics.h"
#include "Platform/Local/LocalHaptics.h"
#include "Platform/Local/LocalNotifications.h"
#include "Platform/Local/LocalUrlOpener.h"

namespace Velkor {
namespace {

constexpr const char* InstallSourcePath = "Settings/InstallSource";

// The settings asset is itself the service: loading fills `installerPackage`, and the interface
// hands it back.
struct LocalInstallSource : IInstallSource {
    std::string installerPackage;
    FIELDS(installerPackage)

    std::string InstallerPackageName() const override { return installerPackage; }
};

} // namespace

void LocalServicesInstaller::Install(Container& container) {
    container.Bind<LocalServiceLog>();
    container.BindValue(*Asset<LocalInstallSource>(InstallSourcePath)).As<IInstallSource>();
    container.Bind<LocalAppAnalytics>().As<IAppAnalytics>();
    container.Bind<LocalProgressionAnalytics>().As<IProgressionAnalytics>();
    container.Bind<LocalAttribution>().As<IAttribution>();
    container.Bind<LocalSocialSdk>().As<ISocialSdk>();
    container.Bind<LocalNotifications>().As<INotifications>();
    container.Bind<LocalHaptics>().As<IHaptics>();
    container.Bind<LocalUrlOpener>().As<IUrlOpener>();
}

REGISTER_ASSET(LocalInstallSource, InstallSourcePath)

} // namespace Velkor
