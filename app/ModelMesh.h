#pragma once

// For each of the 80 triangles in drawing order: [0] its normal, [1..3] its vertices a, b, c
// written out in full, in the order they are sent. The values go to OpenGL as they stand, so
// every one of them must stay bit-exact.
extern const float ModelMesh[80][4][3];
