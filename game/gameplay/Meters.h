#pragma once

// The sidebar's two meters. They draw at once.

#include "framework/platform/graphics/GLSLShader.h"

// A tube that spans the playfield's height, and also the depth beneath it when the water starts down there.
void drawWaterGauge(float waterLevel, float startingLevel);

// Two forms of the breath meter, which shrinks with the player's `air`. The ring needs no shader.
void drawAirBubble(GLSLShader *shader, int air);
void drawAirRing(int air);
