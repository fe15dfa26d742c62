// The one conversion between control text and analysis bytes: one byte per character both
// ways, so positions agree, and nothing a control would refuse.
#include <cstdint>
#include <string>

#include <wx/string.h>

#include "cp1252.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const wxString shown = cp1252::FromBytes(bytes);
  FUZZ_CHECK(shown.length() == bytes.size());
  FUZZ_CHECK(shown.find(wxUniChar(0)) == wxString::npos);
  FUZZ_CHECK(cp1252::ToBytes(shown) == bytes);

  // The same input as the characters of a pasted text.
  const wxString pasted = wxString::FromUTF8(bytes.data(), bytes.size());
  FUZZ_CHECK(cp1252::ToBytes(pasted).size() == pasted.length());
  return 0;
}
