#include "program_art.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "embedded_art.h"

wxIcon GetProgramIcon(const std::string& name) {
  wxIcon icon;
  for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
    if (name != kEmbeddedArt[i].name) continue;
    // The pictures are PNG bytes; the toolkit decodes them only once its handler is known.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(kEmbeddedArt[i].data, kEmbeddedArt[i].size);
    icon.CopyFromBitmap(wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG)));
  }
  return icon;
}
