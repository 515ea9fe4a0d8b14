/*
 * Connects the settings popup's switches and buttons to the preferences and services behind them,
 * and adds the button that opens it. The preferences hold the truth: a switch only asks for a
 * change, and the preference's own notification brings the new value back to the switches.
 */
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Core/Preferences/IVibrationPreferences.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Services/Advertisement/IAdConsentHandler.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Controls/ToggleSwitch.h"
#include "Game/Toolkit/Popups/PopupView.h"
#include "Game/Widgets/Settings/PurchaseRestoreFlow.h"
#include "Platform/UrlOpener.h"

namespace Velkor {
namespace Gameplay {

class SettingsPopupView final : public PopupView {
public:
    struct Settings {
        Ref<ToggleSwitch> audioToggle, trapSoundToggle, vibrationToggle;
        Ref<CommonButton> restorePurchasesBtn, consentSettingsBtn, privacyPolicyBtn;
        FIELDS(audioToggle, trapSoundToggle, vibrationToggle, restorePurchasesBtn, consentSettingsBtn, privacyPolicyBtn)
    };

    Settings settings;
    FIELDS_WITH_BASE(PopupView, settings)

private:
    void HandleCreated() override {
        // Three observables share one handler, so a preference changed outside this popup reaches
        // the switches as well.
        _audioPreferences->SfxEnabled().Subscribe(*this, &SettingsPopupView::UpdateSwitches);
        _audioPreferences->TrapSfxEnabled().Subscribe(*this, &SettingsPopupView::UpdateSwitches);
        _vibrationPreferences->VibrationEnabled().Subscribe(*this, &SettingsPopupView::UpdateSwitches);

        // These handlers write to the preferences only. They leave the other controls alone,
        // because UpdateSwitches sets those when the preference changes.
        settings.audioToggle->OnValueChange.Subscribe(*this, [this](bool on) { _audioPreferences->ToggleSfx(on); });
        settings.trapSoundToggle->OnValueChange.Subscribe(*this,
                                                          [this](bool on) { _audioPreferences->ToggleTrapSfx(on); });
        settings.vibrationToggle->OnValueChange.Subscribe(
            *this, [this](bool on) { _vibrationPreferences->ToggleVibration(on); });

        settings.restorePurchasesBtn->OnClickEvent.Subscribe(*this, [this] { _restoreFlow->RestorePurchases(); });
        settings.consentSettingsBtn->OnClickEvent.Subscribe(*this,
                                                            [this] { _adConsentHandler->ShowConsentSettings(); });
        // The address is read at the click, not when the popup is created.
        settings.privacyPolicyBtn->OnClickEvent.Subscribe(
            *this, [this] { _urlOpener->OpenUrl(_privacySettings->privacyPolicyUrl); });
        // Decided once, at creation: the consent button is shown only where the handler reports
        // that GDPR applies.
        settings.consentSettingsBtn->Object().SetActive(_adConsentHandler->IsOnGDPR());
    }

    // Sets every switch from its stored preference, whichever one changed.
    void UpdateSwitches() {
        settings.audioToggle->SetValue(_audioPreferences->SfxEnabled().Value());
        settings.trapSoundToggle->SetValue(_audioPreferences->TrapSfxEnabled().Value());
        settings.vibrationToggle->SetValue(_vibrationPreferences->VibrationEnabled().Value());
        // The trap sound is a part of the sound effects, so its switch locks while they are off.
        // Its stored value is still shown and is not changed.
        settings.trapSoundToggle->SetInteractable(_audioPreferences->SfxEnabled().Value());
    }

    Injected<PrivacySettings> _privacySettings{this};
    Injected<IAdConsentHandler> _adConsentHandler{this};
    Injected<IAudioPreferences> _audioPreferences{this};
    Injected<IVibrationPreferences> _vibrationPreferences{this};
    Injected<PurchaseRestoreFlow> _restoreFlow{this};
    Injected<IUrlOpener> _urlOpener{this};
};

} // namespace Gameplay

// Opens the linked popup by overriding the click hook, so it needs no subscription. The popup
// reference has to be assigned, as it is used unchecked.
class SettingsButton final : public CommonButton {
public:
    Ref<Gameplay::SettingsPopupView> popup;
    FIELDS_WITH_BASE(CommonButton, popup)

private:
    void OnClick() override { popup->Show(); }
};

REGISTER_COMPONENT(Gameplay::SettingsPopupView)
REGISTER_COMPONENT(SettingsButton)

} // namespace Velkor
