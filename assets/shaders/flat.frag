// Rounded boxes, glyphs and sprites alike: a distance to an edge in pixels, filled with premultiplied paint.

uniform sampler2D atlas;

in vec4 texelAndOffset;
in vec4 color;
flat in vec4 rimColor;
flat in vec4 shape; // half the core's size, the radius around it, the rim's width
flat in vec2 fieldAndInk;
out vec4 pixel;

void main() {
#if READS_ATLAS
    vec4 texel = texture(atlas, texelAndOffset.xy);
#else
    vec4 texel = vec4(1.0);
#endif
    vec2 beyond = abs(texelAndOffset.zw) - shape.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z +
                    (0.5 - texel.a) * fieldAndInk.x;

    vec4 ink = fieldAndInk.y < 0.5 ? vec4(1.0) : fieldAndInk.y < 1.5 ? texel : texel.aaaa;
    float cover = clamp(0.5 - outside, 0.0, 1.0);
    float withinRim = clamp(0.5 - outside - shape.w, 0.0, 1.0);
    vec4 fill = color * ink;
    pixel = fill * withinRim + (rimColor + fill * (1.0 - rimColor.a)) * (cover - withinRim);
}
