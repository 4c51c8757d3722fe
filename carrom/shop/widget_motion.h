#pragma once

// The menu widgets' motion, as functions of time so tests can read them.
namespace carrom::widgets {

// The blinking text's alpha at t seconds: 0.5 -> 1 -> 0.5 twice a second.
float BlinkAlpha(double seconds);
// The bobbing widget's scale (x and y) and z angle in degrees at t seconds of game time.
float BobScale(double seconds);
float BobAngle(double seconds);

// A critically damped spring toward target (no speed limit); velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace carrom::widgets
