/*
 * Builds each shader stage's GLSL text by joining the version line, the shared fog function where
 * the stage fogs, and a raw string body. The surface and coloured vertex stages hand on a
 * view-space position, whose length their fragment stages use as the fog distance. The full-screen
 * vertex stage supplies vUv to the copy, image effect, bloom and edge smoothing fragments. Bloom
 * runs as bright pass, blur, then combine. Uniform names, attribute locations and the out/in pairs
 * between stages are a contract: a rename must be made on both sides.
 */
#include "engine/gl/ShaderSources.h"

namespace engine::gl::shaders {

namespace {

// GLSL wants the version directive ahead of all other code, so it leads each source, before kFog
// too.
constexpr const char* kVersion = "#version 330 core\n";

// Fog by distance from the camera: visibility 1 keeps the surface colour, 0 gives the fog colour.
constexpr const char* kFog = R"(
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;   // density, start, end
uniform vec3 uFogColor;

vec3 applyFog(vec3 color, float distance) {
    if (uFogMode == 0) return color;
    float visibility;
    if (uFogMode == 1) {
        visibility = clamp((uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-5), 0.0, 1.0);
    } else if (uFogMode == 2) {
        visibility = exp(-uFogParams.x * distance);
    } else {
        float thickness = uFogParams.x * distance;
        visibility = exp(-thickness * thickness);
    }
    return mix(uFogColor, color, visibility);
}
)";

}  // namespace

// vObject stays in object space so that the dissolve pattern sticks to a moving mesh. vNormal is
// left unnormalised because interpolation would change its length anyway; the fragment stage
// normalises it. The camera is the origin of view space, which makes length(vView) the distance to
// it.
std::string surfaceVertex() {
    return std::string(kVersion) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorld;
out vec3 vObject;
out vec3 vNormal;
out vec2 vUv;
out vec3 vView;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vObject = aPosition;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vView = view.xyz;
    gl_Position = uProjection * view;
}
)";
}

// The order is dissolve, base colour, light, then fog, so fog also covers the lit colour; alpha is
// touched by neither light nor fog. With uDissolve 0.5 a fragment whose noise is 0.3 is discarded
// and one with 0.7 stays; at 0 the noise is not evaluated. Meshes without normals get a flat one
// from the screen derivatives of vWorld, turned towards the camera because the sign of the cross
// product does not tell which side is seen.
std::string surfaceFragment() {
    // A light's w selects its path: 0 is directional without falloff, other kinds fade with
    // distance, and 2 adds the cone. Falloff is (1 - distance / range) squared, so range 10 at
    // distance 5 gives 0.25, and it reaches 0 at the range, where the loop skips the light without
    // a visible step. The cone fades in over the first fifth between its edge cosine and 1: edge
    // 0.5 is full from 0.6. uLightCount must not exceed kMaxLights, the size of the arrays.
    return std::string(kVersion) + kFog + R"(
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vObject;
in vec3 vNormal;
in vec2 vUv;
in vec3 vView;
out vec4 fragColor;

uniform vec4 uTint;
uniform sampler2D uMainTex;
uniform bool uLit;
uniform bool uHasNormals;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];   // xyz: position, or the direction a directional light shines; w: kind
uniform vec4 uLightColor[kMaxLights];      // rgb: colour times intensity; a: range
uniform vec4 uLightSpot[kMaxLights];       // xyz: spot direction; w: cosine of half the cone
uniform float uDissolve;
uniform bool uScreenSpace;
uniform float uClosedImage;
uniform vec4 uViewport;                    // x, y, width, height in target pixels

float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Smooth value noise in [0, 1], for the dissolve pattern.
float noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x),
                   mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x),
                   mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

vec3 lighting(vec3 normal) {
    vec3 sum = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec4 light = uLightPosition[i];
        if (light.w == 0.0) {
            sum += uLightColor[i].rgb * max(dot(normal, -light.xyz), 0.0);
            continue;
        }
        vec3 toLight = light.xyz - vWorld;
        float distance = length(toLight);
        float range = uLightColor[i].a;
        if (distance >= range) continue;
        vec3 direction = toLight / max(distance, 1e-5);
        float falloff = 1.0 - distance / range;
        falloff *= falloff;
        if (light.w == 2.0) {
            float outer = uLightSpot[i].w;
            falloff *= smoothstep(outer, mix(outer, 1.0, 0.2), dot(-direction, uLightSpot[i].xyz));
        }
        sum += uLightColor[i].rgb * max(dot(normal, direction), 0.0) * falloff;
    }
    return sum;
}

void main() {
    if (uDissolve > 0.0 && noise(vObject * 6.0) < uDissolve) discard;
    vec4 color;
    if (uScreenSpace) {
        vec2 screen = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
        color = mix(texture(uMainTex, screen), uTint, uClosedImage);
    } else {
        color = texture(uMainTex, vUv) * uTint;
    }
    if (uLit) {
        vec3 normal = uHasNormals ? normalize(vNormal) : normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (!uHasNormals && dot(normal, uCameraPosition - vWorld) < 0.0) normal = -normal;
        color.rgb *= lighting(normal);
    }
    fragColor = vec4(applyFog(color.rgb, length(vView)), color.a);
}
)";
}

// There is no model matrix, so positions must arrive in world space.
std::string coloredVertex() {
    return std::string(kVersion) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;
out vec3 vView;

void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
    vView = view.xyz;
    gl_Position = uProjection * view;
}
)";
}

// Linear fog from 10 to 30 at distance 15 gives visibility (30 - 15) / 20 = 0.75. The round disc
// keeps full alpha up to 0.3 from the middle of the uv square, half at 0.4 and none from 0.5. The
// texture is multiplied in for discs as well, so what is bound there still matters.
std::string coloredFragment() {
    return std::string(kVersion) + kFog + R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vView;
out vec4 fragColor;
uniform vec4 uTint;
uniform sampler2D uMainTex;
uniform bool uRound;   // a soft disc over the quad (particles without a texture)

void main() {
    vec4 color = vColor * uTint * texture(uMainTex, vUv);
    if (uRound) color.a *= 1.0 - smoothstep(0.3, 0.5, length(vUv - vec2(0.5)));
    fragColor = vec4(applyFog(color.rgb, length(vView)), color.a);
}
)";
}

// Needs no vertex attributes, just a draw of three vertices. Ids 0, 1 and 2 give corners (0,0),
// (2,0) and (0,2), hence positions (-1,-1), (3,-1) and (-1,3); clipping leaves the viewport with
// vUv from 0 to 1. A single triangle has no diagonal seam.
std::string fullScreenVertex() {
    return std::string(kVersion) + R"(
out vec2 vUv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// When source and target sizes differ, the source texture's own filter does the scaling.
std::string copyFragment() {
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;

void main() { fragColor = texture(uSource, vUv); }
)";
}

// The fish-eye factor grows with the squared distance from the centre: 1 + uFishEye at the middle
// of an edge, 1 + 2 * uFishEye in a corner. Red and blue are then read in opposite directions; at
// the right edge, uOffset 3 and a mask of 1 shift them by 3 texels each. The mask is read at the
// undistorted vUv, so it stays fixed to the screen.
std::string imageEffectFragment() {
    // For the vignette, t is the share of the picture kept. Amount 0.7 and softness 0.3 at
    // distance 0.5 give -0.2 / -0.4 = 0.5, an even blend; nearer than 0.3 the picture stays.
    // Swapping the two values swaps centre and rim. Equal values would divide by zero, hence the
    // hard step.
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform bool uChroma;
uniform float uOffset;     // colour split at the picture's edge, in source pixels
uniform float uFishEye;
uniform bool uVignette;
uniform vec4 uVignetteColor;
uniform float uVignetteAmount;
uniform float uVignetteSoftness;

void main() {
    vec4 color;
    if (uChroma) {
        vec2 centred = vUv - vec2(0.5);
        vec2 uv = vec2(0.5) + centred * (1.0 + uFishEye * dot(centred, centred) * 4.0);
        vec2 split = centred * 2.0 * uOffset * uTexel * texture(uMask, vUv).r;
        color = texture(uSource, uv);
        color.r = texture(uSource, uv + split).r;
        color.b = texture(uSource, uv - split).b;
    } else {
        color = texture(uSource, vUv);
    }
    if (uVignette) {
        // Picture kept where the distance from the centre is below the amount, vignette colour beyond the
        // softness, blended smoothly between (the two edges may come in either order).
        float distance = length(vUv - vec2(0.5));
        float span = uVignetteSoftness - uVignetteAmount;
        float t = span == 0.0 ? step(distance, uVignetteAmount)
                              : clamp((distance - uVignetteAmount) / span, 0.0, 1.0);
        t = t * t * (3.0 - 2.0 * t);
        color.rgb = mix(uVignetteColor.rgb, color.rgb, t);
    }
    fragColor = color;
}
)";
}

std::string bloomBrightFragment() {
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform float uThreshold;
uniform float uKnee;

void main() {
    vec3 color = texture(uSource, vUv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float knee = uThreshold * uKnee + 1e-5;
    float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float weight = max(soft, brightness - uThreshold) / max(brightness, 1e-5);
    fragColor = vec4(color * weight, 1.0);
}
)";
}

// Blurs along one axis, so a full blur takes two passes with uStep horizontal, then vertical: 18
// reads instead of 81. The centre weight plus twice the others sums to about 1, which preserves
// brightness; a changed weight must keep that sum.
std::string bloomBlurFragment() {
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;   // one texel along the blur direction

void main() {
    const float weight[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec3 sum = texture(uSource, vUv).rgb * weight[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(uSource, vUv + uStep * float(i)).rgb * weight[i];
        sum += texture(uSource, vUv - uStep * float(i)).rgb * weight[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";
}

// Both textures are read by vUv, so the bloom picture may be smaller than the source.
std::string bloomCombineFragment() {
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform float uIntensity;

void main() {
    vec4 color = texture(uSource, vUv);
    fragColor = vec4(color.rgb + texture(uBloom, vUv).rgb * uIntensity, color.a);
}
)";
}

// The direction runs across the luminance gradient, hence along the edge. Dark above bright, with
// lumas 0 and 1, gives (2, 0); reduce is 0.0625, so the scaled 32 is clamped to 8 texels. Reduce
// also keeps the division finite in flat areas. The wider average b is dropped for a when its luma
// leaves the neighbourhood's range, a sign that its outer reads reached past the edge.
std::string antiAliasingFragment() {
    // Fast approximate edge smoothing: blends along the local luminance edge.
    return std::string(kVersion) + R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uTexel;

void main() {
    const vec3 toLuma = vec3(0.299, 0.587, 0.114);
    float nw = dot(texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb, toLuma);
    float ne = dot(texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb, toLuma);
    float sw = dot(texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb, toLuma);
    float se = dot(texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb, toLuma);
    vec4 centre = texture(uSource, vUv);
    float m = dot(centre.rgb, toLuma);
    float lumaMin = min(m, min(min(nw, ne), min(sw, se)));
    float lumaMax = max(m, max(max(nw, ne), max(sw, se)));
    vec2 direction = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.25 * 0.125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uSource, vUv + direction * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uSource, vUv + direction * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUv - direction * 0.5).rgb +
                               texture(uSource, vUv + direction * 0.5).rgb);
    float lumaB = dot(b, toLuma);
    fragColor = vec4((lumaB < lumaMin || lumaB > lumaMax) ? a : b, centre.a);
}
)";
}

// On an 800 x 600 screen, pixel (400, 150) maps to (0, -0.5), with y growing upwards. Depth is
// constant, so z cannot order overlapping elements.
std::string interfaceVertex() {
    return std::string(kVersion) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// The mask rect includes its minimum edges and excludes its maximum ones, so two masks sharing an
// edge never both show a pixel. With softness 8, a pixel 2 inside the nearest edge keeps a quarter
// of its alpha. uMaskWeights picks the mask channel: (0, 0, 0, 1) uses alpha alone.
std::string interfaceFragment() {
    return std::string(kVersion) + R"(
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform bool uCoverage;         // the font atlas: only coverage, in red
uniform bool uMasked;
uniform vec4 uMaskRect;         // x min, y min, x max, y max in screen pixels
uniform float uMaskSoftness;    // pixels of fade inside the edges
uniform sampler2D uMaskTexture;
uniform vec4 uMaskUv;           // the mask picture's u, v at the rect's lower-left and upper-right corners
uniform vec4 uMaskWeights;

void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 color = uCoverage ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
    if (uMasked) {
        vec2 p = gl_FragCoord.xy;
        if (p.x < uMaskRect.x || p.y < uMaskRect.y || p.x >= uMaskRect.z || p.y >= uMaskRect.w) discard;
        float inside = min(min(p.x - uMaskRect.x, uMaskRect.z - p.x), min(p.y - uMaskRect.y, uMaskRect.w - p.y));
        float edge = uMaskSoftness > 0.0 ? clamp(inside / uMaskSoftness, 0.0, 1.0) : 1.0;
        vec2 across = (p - uMaskRect.xy) / max(uMaskRect.zw - uMaskRect.xy, vec2(1e-5));
        vec4 mask = texture(uMaskTexture, mix(uMaskUv.xy, uMaskUv.zw, across));
        color.a *= clamp(dot(mask, uMaskWeights), 0.0, 1.0) * edge;
    }
    fragColor = color;
}
)";
}

}  // namespace engine::gl::shaders
