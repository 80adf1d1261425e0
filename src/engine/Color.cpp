/*
 * Blends and compares float colours and converts them to and from hex text and 8-bit channels.
 * ToHex goes through Color32::From, so text and stored channels round alike.
 */
#include "engine/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/Mathf.h"

namespace engine {

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::operator==(const Color& o) const {
    // Same tolerance as four-component vectors.
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // Compares the squared distance, so colours less than about 0.00001 apart are equal; a NaN
    // channel makes them unequal.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Color::FromHex(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Channels collect here so that a bad digit late in the text leaves out untouched. Alpha
    // starts at 1 for the six-digit form, whose loop runs three times.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        // For example, "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHex() const {
    Color32 c = Color32::From(*this);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

Color32 Color32::From(Color c) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
