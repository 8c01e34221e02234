/*
 * Plain value types whose arithmetic works axis by axis and returns a new value.
 */
#pragma once

#include <cmath>

namespace skyvale {

/// A point or an extent. In scenes x runs to the right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }

    float Length() const { return std::hypot(x, y); }
    // A vector of length 0 stays zero instead of being divided by 0. For {3, 4} the length is 5
    // and the result {0.6, 0.8}.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Scales each axis on its own: {2, 3} * {4, 5} is {8, 15}.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
};

} // namespace skyvale
