#pragma once

#include <array>
#include <string>

// The first edition's options. The option fields hold them while the program runs; a
// record lives for one action only and is clamped only when it is loaded from the file.
struct Parameters {
  int m_minLetters = 4;               // shorter words are ignored
  int m_intermediateNumber = 6;       // occurrences that make an intermediate repetition
  int m_intermediateDistance = 1500;  // window, in bytes, holding those occurrences
  int m_smallDistance = 100;          // two occurrences closer than this, in bytes
  std::string m_wordsToForget = "your yours ours them their";  // separated by single spaces
  int m_sameBeginningActive = 1;    // words with the same beginning count as one; 0 or 1
  int m_sameBeginningLetters = 4;   // least length of the common beginning
  int m_sameBeginningPercent = 50;  // the beginning must exceed this share of the longer word

  void ClampParameters();
  // Replaces the file whole; a failure leaves any earlier file as it was and is not reported.
  void SaveParameters(const std::string& fileName) const;
  // True only when the file opened and all eight keys were found; clamps whatever was read.
  bool LoadParameters(const std::string& fileName);
};

// A stored parameter: its key in "Quillmere.txt" and, for a number, the range it is brought
// into after loading. The defaults are on the fields above.
struct ParameterOption {
  const char* key;
  int Parameters::*number;
  std::string Parameters::*text;
  int low;
  int high;
};

constexpr ParameterOption NumberParameter(const char* key, int Parameters::*member, int low,
                                          int high) {
  return {key, member, nullptr, low, high};
}
constexpr ParameterOption TextParameter(const char* key, std::string Parameters::*member) {
  return {key, nullptr, member, 0, 0};
}

// Every parameter, in the order of the record.
inline constexpr std::array kParameterOptions = {
    NumberParameter("Minimum number of letters", &Parameters::m_minLetters, 3, 10),
    NumberParameter("Number (intermediate repetitions)", &Parameters::m_intermediateNumber, 3, 10),
    NumberParameter("Distance (intermediate repetitions) in letters",
                    &Parameters::m_intermediateDistance, 200, 4000),
    NumberParameter("Distance (small repetition) in letters", &Parameters::m_smallDistance, 5, 400),
    TextParameter("Words to forget", &Parameters::m_wordsToForget),
    NumberParameter("activate fonctionnality", &Parameters::m_sameBeginningActive, 0, 1),
    NumberParameter("Number of letters of word beggining", &Parameters::m_sameBeginningLetters, 2,
                    10),
    NumberParameter("Percentage of word beginning", &Parameters::m_sameBeginningPercent, 0, 100),
};

// The value of the first line "key = value" of the file, unchanged.
bool ReadParameterText(const std::string& fileName, const std::string& key, std::string& value);
// The same value read as a decimal number (see ParseSaturatedInt).
bool ReadParameterNumber(const std::string& fileName, const std::string& key, int& value);
