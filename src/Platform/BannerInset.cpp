#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Platform/AdMediation.h"

namespace Velkor {

/// Keeps its rectangle clear of the banner, by widening the bottom margin while one shows. The rectangle must be
/// stretched upright: `<Rect anchor="fill"><BannerInset/>...</Rect>`.
class BannerInset : public Component {
    void HandleCreated() override {
        if (_mediation)
            _mediation->Banner().CoveredHeight().Subscribe(*this, &BannerInset::SetInset);
    }

    void SetInset(float inset) {
        auto& rectangle = Object().Require<RectTransform>();
        Insets margins = rectangle.Margins();
        margins.bottom += inset - std::exchange(_inset, inset);
        rectangle.SetMargins(margins);
    }

    OptionallyInjected<IAdMediation> _mediation{this};
    float _inset = 0;
};

REGISTER_COMPONENT(BannerInset)

} // namespace Velkor
