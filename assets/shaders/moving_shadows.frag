// Copies a kept picture of the static things; or, blended onto the copy, darkens it where moving things now
// keep the sun off them. The picture holds each pixel's share of sun in alpha, so the sunlight that it shows
// can be taken out again.

uniform sampler2D picture;
uniform highp sampler2D depth;
uniform highp sampler2DShadow stillShadows;
uniform highp sampler2DShadow wholeShadows;
uniform mat4 fromClip;
uniform mat4 toShadowClip;
uniform vec3 eye;
uniform float shadowGrain;

out vec4 pixel;

// Each level without multisampling reads the map once.
const float kTaps = 1.0;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 kept = texelFetch(picture, texel, 0);
#if SHADING
    vec3 clip = vec3(gl_FragCoord.xy / vec2(textureSize(depth, 0)), texelFetch(depth, texel, 0).r) * 2.0 - 1.0;
    vec4 clipped = fromClip * vec4(clip, 1.0);
    vec3 place = clipped.xyz / clipped.w;
    // The face's normal, from its neighbouring pixels, lifts the point as world.vert does.
    vec3 normal = normalize(cross(dFdx(place), dFdy(place)));
    normal *= sign(dot(normal, eye - place));
    vec3 lifted = place + normal * (0.03 + shadowGrain * (1.1 + 0.25 * kTaps) * (1.15 - normal.y * normal.y));
    vec3 point = (toShadowClip * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;

    float sun = kept.a * MOST_SUN;
    vec3 shown = 1.0 + SUN_GAIN * (sun * texture(stillShadows, point));
    vec3 wanted = 1.0 + SUN_GAIN * (sun * texture(wholeShadows, point));
    pixel = vec4(wanted / shown, 1.0);
#else
    pixel = vec4(kept.rgb, 1.0);
#endif
}
