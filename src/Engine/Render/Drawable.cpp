/*
 * Keeps the renderer's set of drawables in step with which are enabled.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/Renderer.h"

namespace Velkor {

void Drawable::HandleEnabled() {
    Runtime::Get<Renderer>().Add(*this);
}

void Drawable::HandleDisabled() {
    Runtime::Get<Renderer>().Remove(*this);
}

} // namespace Velkor
