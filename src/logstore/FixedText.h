// SPDX-License-Identifier: MIT
// A blank-padded text of a fixed width held in place (no heap), for the fields of the log
// index: reads like the std::string it stands for.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

template <size_t N>
struct FixedText {
  char text[N];

  FixedText() { std::fill_n(text, N, ' '); }
  explicit FixedText(std::string_view value) { *this = value; }

  // Cut or blank-padded to the width.
  FixedText& operator=(std::string_view value) {
    size_t n = std::min(N, value.size());
    std::copy_n(value.data(), n, text);
    std::fill(text + n, text + N, ' ');
    return *this;
  }
  FixedText& assign(const std::string& from, size_t pos, size_t count) {
    return *this = std::string_view(from).substr(pos, count);
  }

  static constexpr size_t size() { return N; }
  const char* data() const { return text; }
  std::string_view view() const { return {text, N}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(text, N); }
  size_t find(std::string_view part, size_t pos = 0) const { return view().find(part, pos); }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
};
