/*
 * Moves a value from its start to its end along an optional curve, driven either by time or by
 * progress set directly. Both routes end in one helper that sets progress and value together, so
 * the two stay in step, and the setters then adjust the current time. Setting up a context also
 * starts it at time 0; a later start moves that origin and returns the value to the curve's
 * beginning.
 */
#include "framework/core/timing/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void updateValue(interpolationContext *context, float progress) {
    // The limit comes before the curve, whose own result is not limited and may carry the value
    // past either end.
    context->progress = context->allowExtrapolation ? progress : std::clamp(progress, 0.0f, 1.0f);
    float fraction = context->curveFunc != nullptr ? context->curveFunc(context->progress) : context->progress;
    context->value = context->startValue + (context->endValue - context->startValue) * fraction;
}

float quarterTurn(float progress) {
    return static_cast<float>(progress * std::numbers::pi * 0.5);
}

} // namespace

interpolationContext interpolationContextInit(float startValue, float endValue, double duration,
                                              bool allowExtrapolation, InterpolationCurveFunc curveFunc) {
    interpolationContext context = {.duration = duration,
                                    .curveFunc = curveFunc,
                                    .startValue = startValue,
                                    .endValue = endValue,
                                    .allowExtrapolation = allowExtrapolation};
    interpolationStart(&context, 0);
    return context;
}

void interpolationStart(interpolationContext *context, double startTime) {
    context->startTime = startTime;
    context->currentTime = startTime;
    updateValue(context, 0);
}

void interpolationAdvance(interpolationContext *context, double deltaTime) {
    interpolationSetCurrentTime(context, context->currentTime + deltaTime);
}

void interpolationSetCurrentTime(interpolationContext *context, double time) {
    updateValue(context, static_cast<float>((time - context->startTime) / context->duration));
    // Kept as given even where progress is limited: with start 0 and duration 2, time 3 gives
    // progress 1.
    context->currentTime = time;
}

void interpolationSetProgress(interpolationContext *context, float progress) {
    updateValue(context, progress);
    // Uses the limited progress, so 1.5 without extrapolation puts the time exactly at the end.
    context->currentTime = context->startTime + context->progress * context->duration;
}

float InterpolationCurveFunc_linear(float progress) {
    return progress;
}

float InterpolationCurveFunc_easeInSin(float progress) {
    return 1 - std::cos(quarterTurn(progress));
}

float InterpolationCurveFunc_easeOutSin(float progress) {
    return std::sin(quarterTurn(progress));
}

float InterpolationCurveFunc_easeInOutSin(float progress) {
    return static_cast<float>(std::sin((progress - 0.5) * std::numbers::pi) * 0.5 + 0.5);
}
