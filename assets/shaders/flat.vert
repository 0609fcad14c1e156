layout(location = 0) in vec3 position;
layout(location = 1) in vec4 inTexelAndOffset;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inRimColor;
layout(location = 4) in vec4 inShape;
layout(location = 5) in vec2 inFieldAndInk;

uniform vec2 screenSize;

out vec4 texelAndOffset;
out vec4 color;
flat out vec4 rimColor;
flat out vec4 shape;
flat out vec2 fieldAndInk;

void main() {
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, position.z, 1.0);
    texelAndOffset = inTexelAndOffset;
    color = inColor;
    rimColor = inRimColor;
    shape = inShape;
    fieldAndInk = inFieldAndInk;
}
