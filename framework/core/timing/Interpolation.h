#pragma once

// Maps progress, 0 to 1, to the fraction of the way from the start value to the end value.
using InterpolationCurveFunc = float (*)(float progress);

// A value that moves along a curve over time. Its user keeps it by value; times are in seconds.
struct interpolationContext {
    double duration;
    double startTime;
    double currentTime;
    InterpolationCurveFunc curveFunc; // null is linear
    float startValue;
    float endValue;
    float value;
    float progress;
    bool allowExtrapolation; // otherwise progress stays within 0 to 1
};

interpolationContext interpolationContextInit(float startValue, float endValue, double duration,
                                              bool allowExtrapolation, InterpolationCurveFunc curveFunc);
void interpolationStart(interpolationContext *context, double startTime);
void interpolationAdvance(interpolationContext *context, double deltaTime);
void interpolationSetCurrentTime(interpolationContext *context, double time);
void interpolationSetProgress(interpolationContext *context, float progress);

float InterpolationCurveFunc_linear(float progress);
float InterpolationCurveFunc_easeInSin(float progress);
float InterpolationCurveFunc_easeOutSin(float progress);
float InterpolationCurveFunc_easeInOutSin(float progress);
