// Lights each vertex as if it were in the shade, and says how much the sun would add.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndFinish;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 toClip;
uniform mat4 toShadowClip;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform float shadowGrain;

out vec4 shaded;
out vec4 shadowPointAndSun;
#if STRIPED
out vec2 belt;
#elif WATER
out vec3 groundAndShore;
#endif

// Level ground in the sun gets its own colour back: this, plus what world.frag adds.
const vec3 kSkyLight = vec3(0.71, 0.71, 0.85);
const vec3 kSideLight = vec3(0.70, 0.68, 0.79);
const float kFootDarkening = 0.16;
const float kFootHeight = 1.6;

void main() {
    vec3 normal = normalAndFinish.xyz;
    float metal = max(normalAndFinish.w, 0.0);
    float unlit = max(-normalAndFinish.w, 0.0);
    gl_Position = toClip * vec4(position, 1.0);

    // Fill light from the front tells apart the faces that the sun misses.
    vec3 light = mix(kSideLight, kSkyLight, normal.y) * (1.0 + 0.13 * normal.z + 0.15 * min(normal.y, 0.0));
    float foot = clamp(1.0 - position.y / kFootHeight, 0.0, 1.0) * (1.0 - normal.y * normal.y);
    vec3 paint = color.rgb * light * (1.0 - kFootDarkening * foot);
    float sun = min(max(dot(normal, towardsSun), 0.0) / towardsSun.y, MOST_SUN);

    // Metal mirrors a banded sky: deep and warm in some faces, nearly white in others.
    vec3 mirrored = reflect(normalize(position - eye), normal);
    float gleam = 0.5 + 0.5 * sin(4.5 * dot(mirrored, vec3(-0.55, 0.7, 0.45)) + 0.22 * (position.x + position.y));
    vec3 polished = mix(color.rgb * vec3(0.74, 0.56, 0.16), color.rgb * vec3(0.86, 0.80, 0.5), gleam) +
                    vec3(0.12, 0.20, 0.42) * pow(gleam, 8.0) * min(sun, 1.0);

    shaded = vec4(mix(mix(paint, polished, metal), color.rgb, unlit), color.a);
    // Looking from a little way off the surface keeps it out of its own shadow.
    vec3 lifted = position + normal * (0.03 + shadowGrain * (1.1 + 0.25 * float(SHADOW_TAPS)) * (1.15 - normal.y * normal.y));
    shadowPointAndSun = vec4((toShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, sun * (1.0 - unlit) * (1.0 - 0.15 * metal));
#if STRIPED
    belt = uv;
#elif WATER
    groundAndShore = vec3(position.xz, uv.x);
#endif
}
