// SPDX-License-Identifier: MIT
// Shared set-up of the printing and search tests: the review fixture, keys given only after
// the short pause that follows a choice, and the printed bytes.
#pragma once
#include "review/ReviewTestSupport.h"
#include "print/PrintState.h"

class PrintTest : public ReviewTest {
 protected:
  void SetUp() override {
    ReviewTest::SetUp();
    Printing() = PrintState();
    Program().qslLabelLine = FitField("TNX for QSO from: Q9WBL", 34);
  }

  // Keys for screens that pause after each key (menus, yes/no): each comes once the pause is
  // over and the program waits again.
  static void Slow(uint8_t scan) {
    platform::headless::PushWaitMs(300);
    platform::headless::PushExtended(scan);
  }
  static void SlowText(const std::string& text) {
    platform::headless::PushWaitMs(300);
    platform::headless::PushText(text);
  }
  static void SlowEnter() {
    platform::headless::PushWaitMs(300);
    platform::headless::PushEnter();
  }
  static void SlowEsc() {
    platform::headless::PushWaitMs(300);
    platform::headless::PushEsc();
  }

  static const std::string& Printed() { return platform::headless::PrinterOutput(); }

  // Splits printed bytes at each page end (form feed and line end).
  static std::vector<std::string> Pages(const std::string& bytes) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (;;) {
      size_t at = bytes.find("\f\r\n", start);
      pages.push_back(bytes.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos) return pages;
      start = at + 3;
    }
  }

  static size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};
