/*
 * Holds the shader sources and compiles them when they are first asked for. The surface shader is
 * one pair of sources that `#if` cuts down to the features a batch needs, with a program kept for
 * each combination; depth and gradient have one program each. Every getter leaves its program in
 * use, so the caller can set uniforms right away.
 */
#include "Engine/Render/Gl/WorldShaders.h"

namespace Velkor::Gl {

namespace {

// The block must list its members in the order of the Frame struct that WorldPainter uploads; as
// all are matrices and four-component vectors, std140 adds no padding between them. ToGamma mixes
// the square and fourth roots: for 0.25 these are 0.5 and 0.707, the weight is 0.16 and the result
// 0.533, against a true 0.5325.
constexpr std::string_view Common = R"(
layout(std140) uniform Frame {
    mat4 worldToClip, worldToShadow, pixelToBackdrop;
    vec4 toSun, toEye, halfway;
    vec4 sun, sky, ground, rim;
    vec4 fogColor, fogParams;
    vec4 shadow;
};
vec3 ToLinear(vec3 color) { return pow(max(color, 1e-5), vec3(2.2)); }
// Within a hundredth of the true power, for much less at every pixel.
vec3 ToGamma(vec3 color) {
    vec3 root = sqrt(color);
    return mix(root, sqrt(root), 0.13 + 0.06 * root);
}
)";

// Inflation pushes a point out from the centre, fully in the middle of a side and a tenth as far
// at the middle of an edge, where one slack factor falls to 0.1. Normals go through the cofactors
// of the matrix, so they stay upright under uneven scaling; a negative determinant means mirroring
// and turns them back. A gradient.z below 0 switches the sweep off, otherwise it names the axis.
// With gradient.x = 4 and gradient.y = 2, the surface is solid up to a quarter of the way along
// and gone from the half on. It leaves here unclamped, so that it interpolates in a straight line.
constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec3 glossGlowTint;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 emission;
layout(location = 11) in vec4 tilingOffset;
layout(location = 12) in vec4 gradient;
uniform vec3 meshCenter, meshHalfSize;

out vec4 albedo;
// Of the alpha, before it is kept between 0 and 1.
out float sweep;
// What is added to the lit colour, and in w how much of it is the albedo, unlit.
out vec4 added;
#if LIT
out vec4 normalGloss;
#endif
#if SHADOWED
out vec3 shadowPoint;
#endif
#if TEXTURED
out vec2 uv;
#endif
#if FOGGED
out float fogHeight;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 normal = vertexNormal;
#if INFLATED
    vec3 place = (position - meshCenter) / meshHalfSize, slack = 1.0 - 0.9 * place * place;
    vec3 span = min(meshHalfSize.yzx, meshHalfSize.zxy);
    local.xyz += place * slack.yzx * slack.zxy * span * (0.6 * emission.w);
    normal += place * (1.0 - abs(normal)) * emission.w;
#endif
    vec4 world = vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
    gl_Position = worldToClip * world;

    vec3 paint = vertexColor.rgb * mix(vec3(1.0), color.rgb, glossGlowTint.z);
#if LIT
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    normal = normalize(normal * cofactors) * (dot(row0.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    normalGloss = vec4(normal, glossGlowTint.x);
    // Squared, so that a flash fades evenly to the eye although it is mixed in linear space.
    float flash = tint.w * tint.w;
    albedo = vec4(ToLinear(paint) * (1.0 - flash), vertexColor.a * color.a);
    added = vec4(ToLinear(tint.rgb) * flash + ToLinear(emission.rgb), glossGlowTint.y);
#else
    albedo = vec4(paint * (1.0 - tint.w), vertexColor.a * color.a);
    added = vec4(tint.rgb * tint.w + emission.rgb, 0.0);
#endif
#if SHADOWED
    shadowPoint = (worldToShadow * (world + vec4(normal * shadow.z, 0.0))).xyz;
#endif
    sweep = 1.0;
    if (gradient.z >= 0.0) {
        int axis = int(gradient.z + 0.5);
        float along = (position[axis] - meshCenter[axis]) / (2.0 * max(meshHalfSize[axis], 1e-5)) + 0.5;
        sweep = gradient.y - gradient.x * along;
    }
#if TEXTURED
    uv = vertexUv * tilingOffset.xy + tilingOffset.zw;
#endif
#if FOGGED
    fogHeight = (world.y - fogParams.x) * fogParams.y;
#endif
})";

// Lit paint is worked out in linear space and turned to gamma before the fog. For that the print
// is raised to about 2.2 by a cheap polynomial: 0.5 gives 0.225, against 0.218. A printed texture
// is laid over white, so its clear parts leave the paint as it was; a cutting one is divided by
// its alpha, which is multiplied back at the end. Points outside the shadow map count as sunlit,
// or the clamped texels at its border would smear outwards. Fog on an additive surface fades it to
// black, which adds nothing, since the backdrop behind already has the mist.
constexpr std::string_view SurfaceFragment = R"(
uniform sampler2D baseMap, backdropMap;
uniform sampler2DShadow shadowMap;
// 1 covers what is behind; 0 only adds to it.
uniform float covering;
// 1 where the texture's alpha cuts the surface out; 0 where the texture is printed on a solid one.
uniform float cutting;

in vec4 albedo, added;
in float sweep;
#if LIT
in vec4 normalGloss;
#endif
#if TEXTURED
in vec2 uv;
#endif
#if FOGGED
in float fogHeight;
#endif
out vec4 result;

#if SHADOWED
in vec3 shadowPoint;

float Sunlight() {
#if SOFT
    vec3 a = vec3(shadow.x, 0.4 * shadow.y, 0.0), b = vec3(-0.4 * shadow.x, shadow.y, 0.0);
    float sunlight = texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                     texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b);
    sunlight *= 0.25;
#else
    float sunlight = texture(shadowMap, shadowPoint);
#endif
    vec2 edge = abs(shadowPoint.xy - 0.5);
    return max(edge.x, edge.y) < 0.5 ? sunlight : 1.0;
}
#else
float Sunlight() { return 1.0; }
#endif

void main() {
    vec3 paint = albedo.rgb;
    float alpha = albedo.a * clamp(sweep, 0.0, 1.0);
#if TEXTURED
    vec4 texel = texture(baseMap, uv);
    vec3 print = mix(texel.rgb + 1.0 - texel.a, texel.rgb / max(texel.a, 1e-3), cutting);
    alpha *= mix(1.0, texel.a, cutting);
#if LIT
    print *= print * (0.8 + 0.2 * print);
#endif
    paint *= print;
#endif

#if LIT
    vec3 normal = normalize(normalGloss.xyz);
    float gloss = normalGloss.w;
    // The light wraps a little past the edge, as on soft plastic.
    float direct = clamp(dot(normal, toSun.xyz) * 0.9 + 0.15, 0.0, 1.0) * Sunlight();
    vec3 ambient = mix(ground.rgb, sky.rgb, normal.y * 0.5 + 0.5);
    // The ground throws some sun back at the upright faces that the player looks at.
    float front = dot(normal, toEye.xyz), bounce = max(front, 0.0) * (1.0 - max(normal.y, 0.0)) * 0.3;
    vec3 light = mix(ambient + sun.rgb * (direct + bounce * (1.0 - 0.7 * direct)), vec3(1.0), added.w);

    float facing = max(dot(normal, halfway.xyz), 0.0), tightness = 10.0 + 50.0 * gloss;
    float highlight = max(1.0 - (1.0 - facing) * tightness * 0.4, 0.0);
    highlight *= highlight * gloss * min(direct * 2.0, 1.0);
    float edge = 1.0 - abs(front);
    edge *= edge * edge * (0.35 + gloss) * (normal.y * 0.4 + 0.6);

    // A trace of the sky that no paint absorbs keeps shadows blue even on grass.
    vec3 haze = sky.rgb * sky.rgb * sky.rgb * (0.1 * (1.0 - min(direct * 1.4, 1.0)) * (1.0 - added.w));
    paint = ToGamma(paint * light + haze + rim.rgb * edge * (0.3 + paint) + highlight * (0.6 + sun.rgb) + added.rgb);
#else
    paint += added.rgb;
#endif

#if FOGGED
    vec3 behind = (pixelToBackdrop * vec4(gl_FragCoord.xy, 1.0, 0.0)).xyz;
    float depth = clamp(1.0 - fogHeight, 0.0, 1.0);
    vec3 mist = mix(fogColor.rgb, textureLod(backdropMap, behind.xy / behind.z, 0.0).rgb, depth * fogParams.w);
    paint = mix(paint, mist * covering, depth * fogColor.a);
#endif
    alpha = mix(1.0, alpha, cutting);
    result = vec4(min(paint, 1.0) * alpha, alpha * covering);
})";

// ShadowMap::Gather has already moved the points into the sun's space, so this matrix only takes
// them from there to clip space.
constexpr std::string_view DepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1.0); })";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// viewport. Its upper corner lies at corner.y = 2, where mix overshoots, so that the pure top
// colour falls on the viewport's upper edge. With z equal to w the depth is 1, which passes
// GL_LEQUAL only where nothing nearer was drawn.
constexpr std::string_view GradientVertex = R"(
uniform vec4 bottom, top;
out vec4 color;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    color = mix(bottom, top, corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
})";

constexpr std::string_view GradientFragment = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

} // namespace

const Program& WorldShaders::Surface(Features features) {
    const auto [lit, shadowed, soft, textured, fogged, inflated] = features;
    // Each feature has a bit of its own, so no two combinations share a slot: lit, shadowed and
    // soft give 1 + 2 + 32 = 35. The place of a bit is free, but must not be used twice.
    std::optional<Program>& program =
        _surfaces[lit + 2 * shadowed + 4 * textured + 8 * fogged + 16 * inflated + 32 * soft];
    if (!program) {
        // The switches and the common block go in as the prelude, ahead of both stages, because
        // the sources test the switches and use the block's members.
        program.emplace(SurfaceVertex, SurfaceFragment,
                        fmt::format("#define LIT {:d}\n#define SHADOWED {:d}\n#define TEXTURED {:d}\n"
                                    "#define FOGGED {:d}\n#define INFLATED {:d}\n#define SOFT {:d}\n{}",
                                    lit, shadowed, textured, fogged, inflated, soft, Common));
        // WorldPainter::Draw binds the frame's buffer to the same point 0.
        program->BindBlock("Frame", 0);
        program->Use();
        // A program keeps its sampler units, so once is enough. They must be set, though: all
        // samplers start at unit 0, and GL refuses to draw when a sampler2D and a sampler2DShadow
        // share one.
        program->Set("baseMap", BaseMap);
        program->Set("shadowMap", ShadowMap);
        program->Set("backdropMap", BackdropMap);
    }
    program->Use();
    return *program;
}

// The fragment stage is empty because the shadow map's framebuffer has only a depth attachment,
// which is written without it.
const Program& WorldShaders::Depth() {
    if (!_depth)
        _depth.emplace(DepthVertex, "void main() {}");
    _depth->Use();
    return *_depth;
}

// Built without the common block, so the gradient needs no frame buffer and can be drawn outside
// of WorldPainter::Draw.
const Program& WorldShaders::Gradient() {
    if (!_gradient)
        _gradient.emplace(GradientVertex, GradientFragment);
    _gradient->Use();
    return *_gradient;
}

} // namespace Velkor::Gl
