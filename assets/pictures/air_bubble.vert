#version 110

varying vec2 place; // from -1 to 1 across the breath meter, y upward

void main() {
    place = gl_MultiTexCoord0.xy;
    gl_Position = ftransform();
}
