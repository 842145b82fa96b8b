// SPDX-License-Identifier: MIT
// Beam heading from the own station to a target, every step held in single precision as the
// original computation did, so the shown degrees match it exactly.
#include "dxdata/BeamHeading.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "setup/Config.h"

// Each product and sum is rounded to single precision on its own: no fused multiply-add,
// which some processors would otherwise use and which shifts the last bit of a step.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
#endif

namespace {

constexpr float kHalfPi = 1.57079f;
constexpr float kDegreesPerRadian = 57.2958f;

// Below this, the bearing's two components give no direction: the target is within a few
// seconds of arc of the own position or of its antipode.
constexpr float kNoDirection = 1e-5f;

struct BearingParts {
  float y;   // east component
  float x;   // north component
};

BearingParts PartsOf(float phi1r, float phi2r, float delta) {
  return {std::sin(delta) * std::cos(phi2r),
          std::cos(phi1r) * std::sin(phi2r) -
              std::sin(phi1r) * std::cos(phi2r) * std::cos(delta)};
}

// Parts that are no number come from longitudes so far beyond the earth that their difference
// overflows: no direction either.
bool HasNoDirection(const BearingParts& p) {
  if (std::isnan(p.y) || std::isnan(p.x)) return true;
  return std::fabs(p.y) < kNoDirection && std::fabs(p.x) < kNoDirection;
}

// Heading for the cases where the stepwise formula divides by zero or loses its value (h or u
// rounding to +-1, the own station on a pole): the atan2 form of the same bearing.
float FallbackBearing(float phi1r, float phi2r, float delta) {
  BearingParts p = PartsOf(phi1r, phi2r, delta);
  if (HasNoDirection(p)) return 0.0f;
  float degrees = std::atan2(p.y, p.x) * kDegreesPerRadian;
  if (degrees < 0) degrees += 360.0f;
  return degrees;
}

int RoundHalfEven(float value) {
  float r = std::nearbyint(value);   // the default rounding mode takes halves to even
  return static_cast<int>(r);
}

}  // namespace

int HeadingBetween(float ownLatitude, float ownLongitude, float latitude, float longitude) {
  float phi1r = ownLatitude / kDegreesPerRadian;
  float lambda1 = ownLongitude;
  float phi2r = latitude / kDegreesPerRadian;
  float delta = (longitude - lambda1) / kDegreesPerRadian;
  // Every direction leads to the own position and to its antipode: show north.
  if (HasNoDirection(PartsOf(phi1r, phi2r, delta))) return 0;

  float sinPhi1 = std::sin(phi1r);
  float sinPhi2 = std::sin(phi2r);
  float cosPhi1 = std::cos(phi1r);
  float h = sinPhi1 * sinPhi2 + cosPhi1 * std::cos(phi2r) * std::cos(delta);

  float rootH = 1.0f - h * h;
  if (!(rootH > 0.0f)) return RoundHalfEven(FallbackBearing(phi1r, phi2r, delta));
  float sigma = kHalfPi - std::atan(h / std::sqrt(rootH));

  float denominator = std::sin(sigma) * cosPhi1;
  if (denominator == 0.0f) return RoundHalfEven(FallbackBearing(phi1r, phi2r, delta));
  float u = (sinPhi2 - sinPhi1 * h) / denominator;

  float b;
  if (u >= 1.0f) {
    b = 0.0f;
  } else if (u <= -1.0f) {
    b = 180.0f / kDegreesPerRadian;
  } else if (u > -1.0f && u < 1.0f) {
    b = kHalfPi - std::atan(u / std::sqrt(1.0f - u * u));
  } else {
    return RoundHalfEven(FallbackBearing(phi1r, phi2r, delta));   // u is not a number
  }
  float bearing = b * kDegreesPerRadian;
  if (std::sin(delta) < 0.0f) bearing = 360.0f - bearing;
  if (!std::isfinite(bearing)) return RoundHalfEven(FallbackBearing(phi1r, phi2r, delta));
  return RoundHalfEven(bearing);
}

int BeamHeading(float latitude, float longitude) {
  return HeadingBetween(DxNumericValue(Cfg().latitudeText), DxNumericValue(Cfg().longitudeText),
                        latitude, longitude);
}

float DxNumericValue(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0.0f;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expStart = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > expStart) i = j;
  }
  std::string number = text.substr(start, i - start);
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'e';
  }
  float value = 0.0f;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc()) return 0.0f;   // out of range
  return value;
}
