#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class Button;
class RectTransform;

namespace RectTransformExtensions {

/// Centred on the object's position, wherever its pivot is.
Rect WorldRect(const RectTransform& rectangle);
/// Edges that only touch do not count. With `allowInverse`, a mirrored rectangle counts as its upright twin.
bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse = false);

} // namespace RectTransformExtensions

namespace AsyncExtensions {

/// The next click; already completed when the button refuses clicks.
Task OnClickAsyncIfEnabled(const Button& button);

} // namespace AsyncExtensions

namespace ColorExtensions {

/// Whether they are the same at eight bits a channel, alpha aside.
bool IsEqualTo(Color a, Color b);

} // namespace ColorExtensions

} // namespace Velkor
