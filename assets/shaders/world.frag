uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform float time;

in vec4 shaded;
in vec4 shadowPointAndSun;
out vec4 pixel;

const vec3 kSunGain = SUN_GAIN;

float Sunlit() {
    vec3 point = shadowPointAndSun.xyz;
#if SHADOW_TAPS == 4
    vec3 a = vec3(shadowTexel * vec2(1.0, 0.4), 0.0);
    vec3 b = vec3(shadowTexel * vec2(-0.4, 1.0), 0.0);
    return 0.25 * (texture(shadowMap, point + a) + texture(shadowMap, point - a) +
                   texture(shadowMap, point + b) + texture(shadowMap, point - b));
#else
    return texture(shadowMap, point);
#endif
}

#if STRIPED
in vec2 belt;

// Chevrons, one to a unit, that point along the belt.
vec3 Surface() {
    float along = belt.y + 0.45 * abs(belt.x - 0.5);
    float blur = 2.0 * fwidth(along) + 0.001;
    float band = clamp((abs(fract(along) - 0.5) * 2.0 - 0.62) / blur + 0.5, 0.0, 1.0);
    return shaded.rgb + band * (0.10 + 0.25 * shaded.rgb);
}
#elif WATER
in vec3 groundAndShore;

const vec3 kFoam = vec3(0.65, 0.69, 0.86);

// Four cheap sines with a period of 1.
vec4 Waves(vec4 phase) {
    vec4 x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

vec3 Surface() {
    vec2 at = groundAndShore.xy;
    vec4 swell = Waves(at.x * vec4(0.031, -0.043, 0.013, 0.083) + at.y * vec4(0.047, 0.029, -0.071, 0.011) +
                       time * vec4(0.07, 0.05, 0.09, -0.11));
    float shore = groundAndShore.z + 0.035 * (swell.w + swell.y);
    vec4 ripple = Waves(vec4(at.x * vec3(0.021, 0.117, 0.23) + at.y * vec3(0.19, -0.037, 0.05), shore * 2.6) +
                        vec4(0.22 * swell.x + 0.16 * swell.w, 0.4 * swell.z, 0.3 * swell.y, 0.0) +
                        time * vec4(0.16, 0.04, 0.21, -0.22));

    float light = smoothstep(0.1, 0.5, 0.45 * ripple.x + 0.3 * ripple.y + 0.35 * swell.y);
    vec3 water = shaded.rgb * (1.0 + 0.025 * (swell.x + swell.z)) + light * vec3(0.022, 0.036, 0.028);
    float crest = smoothstep(2.02, 2.16, 1.5 * ripple.x + 0.5 * ripple.y + 0.25 * swell.y + 0.1 * ripple.z);
    float surf = smoothstep(0.72, 0.9, ripple.w) * smoothstep(0.3, 0.75, shore) * 0.7;
    float edge = smoothstep(0.82, 0.86, shore + 0.015 * ripple.z);
    return mix(water, kFoam, max(max(0.6 * crest, surf), edge));
}
#else
vec3 Surface() {
    return shaded.rgb;
}
#endif

void main() {
    vec3 color = Surface() * (1.0 + kSunGain * (shadowPointAndSun.w * Sunlit()));
#if SUN_IN_ALPHA
    // For a picture of the static things, on which moving_shadows.frag lays the shadows of the moving ones.
    pixel = vec4(color, shadowPointAndSun.w / MOST_SUN);
#else
    pixel = vec4(color, shaded.a);
#endif
}
