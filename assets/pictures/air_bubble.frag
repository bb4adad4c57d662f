#version 110

// The breath meter: a bubble in flat bands of color, like the sprites, that shrinks as the air runs out.
// It turns red for the last third.

uniform float radius; // the air that is left, from 0 to 1
varying vec2 place;

const float PIXEL = 1.0 / 50.0; // the meter is 100 pixels across
const vec3 FRESH = vec3(0.3, 0.78, 1.0);
const vec3 STALE = vec3(1.0, 0.29, 0.27);
const vec3 WHITE = vec3(1.0);

bool within(vec2 point, vec2 center, float reach) {
    return distance(point, center) < reach;
}

void main() {
    float depth = radius - length(place); // how far inside the skin
    if (depth <= 0.0) {
        discard;
    }
    vec2 point = place / radius; // on a bubble of radius 1
    vec3 tint = mix(STALE, FRESH, smoothstep(0.32, 0.35, radius));

    // The skin is seen ever more edge-on towards the rim, and most of all away from the light.
    float slant = distance(point, vec2(-0.1, 0.12));
    vec4 color = vec4(tint, 0.55 + 0.12 * (step(0.62, slant) + step(0.8, slant) + step(0.93, slant)));

    bool rim = depth < 2.0 * PIXEL;
    bool reflection = within(point, vec2(0.0), 0.84) && !within(point, vec2(-0.12, 0.12), 0.91);
    if (rim || reflection) {
        color = vec4(mix(tint, WHITE, 0.65), 1.0);
    }

    // The glint is an oval that lies along the rim, with a dot beside it.
    vec2 alongAndAcross = vec2(point.x + point.y, point.y - point.x) * sqrt(0.5);
    if (within(alongAndAcross * vec2(0.5, 1.0), vec2(0.0, 0.66), 0.125) || within(point, vec2(-0.72, 0.1), 0.07)) {
        color = vec4(WHITE, 1.0);
    }
    gl_FragColor = color;
}
