/*
 * Connects a settings popup to the stored preferences. The view only exposes its controls and
 * click events; the presenter subscribes to them once in Initialize, saves each toggle through
 * Connect and opens pages through Link. Present copies the current preferences into the toggles
 * each time before showing the popup, whereas the edge smoothing label follows its preference by
 * subscription. The installer hands the presenter the button and the view that it works on.
 */
#include "Engine/Core/Version.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Audio/GameAudio.h"
#include "Game/Core/Audio/IAudioService.h"
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Core/Preferences/IGraphicsPreferences.h"
#include "Game/Core/Preferences/IVibrationPreferences.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Toolkit/Controls/ToggleSwitch.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Widgets/Settings/PurchaseRestoreFlow.h"
#include "Platform/UrlOpener.h"

namespace Velkor::Home {

class SettingsPopupView : public PopupView {
public:
    struct Settings {
        Ref<Label> versionLabel;
        Ref<ToggleSwitch> sfxToggleButton, trapSfxToggleButton, vibrationToggleButton, musicToggleButton;
        Ref<Button> privacyPolicyButton, restorePurchasesButton, instagramButton, discordButton;
        /// Each tap takes the next choice, in the order of `Multisampling`, whose names these are.
        Ref<Button> edgeSmoothingButton;
        Ref<Label> edgeSmoothingLabel;
        std::vector<std::string> edgeSmoothingTexts;
        FIELDS(versionLabel, sfxToggleButton, trapSfxToggleButton, vibrationToggleButton, musicToggleButton,
               privacyPolicyButton, restorePurchasesButton, instagramButton, discordButton, edgeSmoothingButton,
               edgeSmoothingLabel, edgeSmoothingTexts)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

    ToggleSwitch& SfxToggle() const { return *settings.sfxToggleButton; }
    ToggleSwitch& TrapSfxToggle() const { return *settings.trapSfxToggleButton; }
    ToggleSwitch& VibrationToggle() const { return *settings.vibrationToggleButton; }
    ToggleSwitch& MusicToggle() const { return *settings.musicToggleButton; }

    const Event<>& OnPrivacyPolicyClick() const { return settings.privacyPolicyButton->OnClick; }
    const Event<>& OnRestorePurchasesClick() const { return settings.restorePurchasesButton->OnClick; }
    const Event<>& OnInstagramClick() const { return settings.instagramButton->OnClick; }
    const Event<>& OnDiscordClick() const { return settings.discordButton->OnClick; }
    const Event<>& OnEdgeSmoothingClick() const { return settings.edgeSmoothingButton->OnClick; }

    void SetEdgeSmoothing(Multisampling value) const {
        // The enum value doubles as an index into the texts. A value beyond the list shows its
        // enum name instead: with two texts, value 2 does so. A negative value turns into a huge
        // index and ends up there as well.
        const auto index = static_cast<size_t>(value);
        settings.edgeSmoothingLabel->SetText(
            index < settings.edgeSmoothingTexts.size() ? settings.edgeSmoothingTexts[index] : EnumName(value));
    }

    /// Raises no event.
    void SetView(bool sfx, bool trapSfx, bool vibration, bool music) {
        // As no event is raised, filling in the toggles neither plays the tap sound nor saves the
        // values back through the handlers made in Connect.
        SfxToggle().SetValue(sfx);
        TrapSfxToggle().SetValue(trapSfx);
        VibrationToggle().SetValue(vibration);
        MusicToggle().SetValue(music);
    }

private:
    void HandleCreated() override {
        settings.versionLabel->SetText(ApplicationVersion());
        settings.restorePurchasesButton->Object().SetActive(false);
    }
};

class SettingsPresenter : public Service {
    void Initialize() override {
        _settingsButton->OnClick.Subscribe(*this, &SettingsPresenter::Present);

        Connect(_view->SfxToggle(), _audioPreferences, &IAudioPreferences::ToggleSfx);
        Connect(_view->TrapSfxToggle(), _audioPreferences, &IAudioPreferences::ToggleTrapSfx);
        Connect(_view->VibrationToggle(), _vibrationPreferences, &IVibrationPreferences::ToggleVibration);
        Connect(_view->MusicToggle(), _audioPreferences, &IAudioPreferences::ToggleMusic);

        // The links are read once, here. A change of the remote settings after this point doesn't
        // reach the buttons.
        const auto social = _remoteConfig.GetClass<SocialSettings>(RemoteConfigKeys::SocialSettings);
        Link(_view->OnPrivacyPolicyClick(), _privacySettings.privacyPolicyUrl);
        Link(_view->OnInstagramClick(), social.instagramUrl);
        Link(_view->OnDiscordClick(), social.discordUrl);
        _view->OnRestorePurchasesClick().Subscribe(*this, [this] { _restoreFlow.RestorePurchases(); });

        // This is the one place that sets the label. The click handler below just saves the next
        // value and leaves the label to this subscription.
        _graphicsPreferences.EdgeSmoothing().Subscribe(*this,
                                                       [this](Multisampling value) { _view->SetEdgeSmoothing(value); });
        _view->OnEdgeSmoothingClick().Subscribe(*this, [this] {
            // The wrap needs Four to be the last choice and the values to run from 0 without gaps.
            // If Four is 2, for example, Choices is 3, and a tap on 2 gives (2 + 1) % 3 = 0, the
            // first choice again.
            constexpr int Choices = static_cast<int>(Multisampling::Four) + 1;
            const int next = (static_cast<int>(_graphicsPreferences.EdgeSmoothing().Value()) + 1) % Choices;
            _audioService.Play(GameAudio::UI::Pop);
            _graphicsPreferences.SetEdgeSmoothing(static_cast<Multisampling>(next));
        });
    }

    // Takes the setter as a member pointer, so one handler serves preferences of different
    // interfaces. The handler holds a reference to the preferences object, which therefore has to
    // outlive the subscription.
    template <class Preferences>
    void Connect(ToggleSwitch& toggle, Preferences& preferences, void (Preferences::*save)(bool)) {
        toggle.OnValueChange.Subscribe(*this, [this, &preferences, save](bool isOn) {
            _audioService.Play(GameAudio::UI::Pop);
            (preferences.*save)(isOn);
        });
    }

    // Takes the address by value and moves it into the handler, because the social settings are a
    // local of Initialize and are gone by the time of a click.
    void Link(const Event<>& click, std::string url) {
        click.Subscribe(*this, [this, url = std::move(url)] { _urlOpener.OpenUrl(url); });
    }

    void Present() {
        _audioService.Play(GameAudio::UI::Whoosh);
        // Read anew on each opening, so changes made elsewhere since the last one are shown. The
        // edge smoothing label is not part of this call.
        _view->SetView(_audioPreferences.SfxEnabled().Value(), _audioPreferences.TrapSfxEnabled().Value(),
                       _vibrationPreferences.VibrationEnabled().Value(), _audioPreferences.MusicEnabled().Value());
        _view->Show();
    }

    Ref<Button> _settingsButton = Inject();
    Ref<SettingsPopupView> _view = Inject();
    IAudioService& _audioService = Inject();
    IAudioPreferences& _audioPreferences = Inject();
    IVibrationPreferences& _vibrationPreferences = Inject();
    IGraphicsPreferences& _graphicsPreferences = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    const PrivacySettings& _privacySettings = Inject();
    IUrlOpener& _urlOpener = Inject();
    PurchaseRestoreFlow& _restoreFlow = Inject();
};

class SettingsInstaller : public Installer {
public:
    Ref<Button> settingsButton;
    Ref<SettingsPopupView> settingsPopupView;
    FIELDS(settingsButton, settingsPopupView)

    void InstallBindings(Container& container) override {
        // These two fill the presenter's button and view fields with the very objects referenced
        // by this installer.
        container.Bind<SettingsPresenter>().With(settingsButton, settingsPopupView);
    }
};

} // namespace Velkor::Home

namespace Velkor {

// Registered outside the Home namespace, hence the qualified names.
REGISTER_COMPONENT(Home::SettingsPopupView)
REGISTER_COMPONENT(Home::SettingsInstaller)

} // namespace Velkor
