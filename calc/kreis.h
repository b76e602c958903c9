// The circle constants every part of the calculator shares.
#pragma once

constexpr double kPi = 3.14159265358979323846;
constexpr double kPi2 = 6.28318530717958647692;  // radians in one turn
constexpr double kRad = kPi / 180.0;             // radians per degree
