#pragma once

#include <string>

// The first edition's options. The option fields hold them while the program runs; a
// record lives for one action only and is clamped only when it is loaded from the file.
struct Parameters {
  int m_minLetters = 4;               // shorter words are ignored; 3 to 10
  int m_intermediateNumber = 6;       // occurrences that make an intermediate repetition; 3 to 10
  int m_intermediateDistance = 1500;  // window, in bytes, holding those occurrences; 200 to 4000
  int m_smallDistance = 100;          // two occurrences closer than this, in bytes; 5 to 400
  std::string m_wordsToForget = "your yours ours them their";  // separated by single spaces
  int m_sameBeginningActive = 1;   // words with the same beginning count as one; 0 or 1
  int m_sameBeginningLetters = 4;  // least length of the common beginning; 2 to 10
  int m_sameBeginningPercent =
      50;  // the beginning must exceed this share of the longer word; 0 to 100

  void ClampParameters();
  // Replaces the file whole; a failure leaves any earlier file as it was and is not reported.
  void SaveParameters(const std::string& fileName) const;
  // True only when the file opened and all eight keys were found; clamps whatever was read.
  bool LoadParameters(const std::string& fileName);
};

// The value of the first line "key = value" of the file, unchanged.
bool ReadParameterText(const std::string& fileName, const std::string& key, std::string& value);
// The same value read as a decimal number (see ParseSaturatedInt).
bool ReadParameterNumber(const std::string& fileName, const std::string& key, int& value);
