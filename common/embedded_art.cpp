#include "embedded_art.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

wxBitmap LoadArt(const std::string& name) {
  for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
    if (name != kEmbeddedArt[i].name) {
      continue;
    }
    // The images are PNG files; the toolkit decodes them only once its handler is known.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
      wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(kEmbeddedArt[i].data, kEmbeddedArt[i].size);
    return wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG));
  }
  return wxBitmap();
}
