// Points, sizes, rectangles, colours and transforms. Lengths are in points and y runs up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestal {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    // The corners may be given in any order: the smaller coordinates become the origin, so the
    // size is never negative.
    static Rect between(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(a.x - b.x), std::abs(a.y - b.y)}};
    }

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }

    // The edges belong to the rectangle, so a point exactly on `right()` or `top()` is inside;
    // `touches` likewise counts a shared edge.
    bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    bool touches(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The area common to both; of size zero when there is none.
    Rect overlap(const Rect& other) const {
        // Along x, spans 0 to 4 and 3 to 9 give `from` 3 and width 1. Spans 0 to 2 and 5 to 6 give
        // 2 - 5 = -3, which is raised to 0. Each axis is limited by itself.
        const Vec2 from{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {from,
                {std::max(0.f, std::min(right(), other.right()) - from.x),
                 std::max(0.f, std::min(top(), other.top()) - from.y)}};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
    Color operator*(Color other) const {
        // Works in int, where 255 * 255 fits. White changes nothing, and fractions are cut off:
        // 128 * 128 / 255 gives 64.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

/// Maps (x, y) to x * `xAxis` + y * `yAxis` + `origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves out `origin`, so it suits directions and distances; positions go through `apply`.
    Vec2 turn(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 apply(Vec2 point) const { return turn(point) + origin; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const {
        // The sides are turned without being moved. Absolute values add up their reach either way
        // from the centre: a quarter turn of a 4 by 2 rectangle gives `reach` (1, 2), hence 2 by
        // 4.
        const Vec2 across = xAxis * rect.size.width, up = yAxis * rect.size.height;
        const Vec2 reach{(std::abs(across.x) + std::abs(up.x)) / 2, (std::abs(across.y) + std::abs(up.y)) / 2};
        return {apply(rect.centre()) - reach, {reach.x * 2, reach.y * 2}};
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        // The inner axes are directions and are only turned; the inner origin is a position and is
        // also moved.
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// A transform that collapses everything has no inverse; it yields one that sends every point far away.
    Transform inverse() const {
        // The signed area that the two axes span; it is negative for a mirroring transform, which
        // still has an inverse.
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return {{}, {}, {1e9f, 1e9f}};
        Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
        // Needs the axes of `back` in place first. With scale 2 and origin (10, 0), `back` halves
        // and its origin is (-5, 0), so (10, 0) returns to (0, 0).
        back.origin = -back.turn(origin);
        return back;
    }
};

}  // namespace kestal
