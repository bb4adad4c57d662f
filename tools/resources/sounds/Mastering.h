#pragma once

#include "tools/resources/Source.h"
#include "tools/resources/sounds/Audio.h"

// The level of the loudest fifth of a second, weighted as the ear hears it (ITU-R BS.1770), in decibels.
// Channels are averaged, since the game plays a mono sound through both speakers.
double loudnessOf(const Audio &audio);

// Scales audio to a loudness; `line` is at fault when it is silent or would clip.
void setLoudness(Audio &audio, double decibels, const SourceLine &line);

// Cuts off the end that is too quiet to hear, and fades out what is left.
void trimTail(Samples &samples);

// Moves what rings on past the loop's end to its beginning, where it would be heard on the next time round.
void wrapTail(Samples &samples, size_t loopFrames);
