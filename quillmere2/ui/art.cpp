#include "art.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include "embedded_art.h"

namespace {

const EmbeddedArt* FindArt(const std::string& name) {
  for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
    if (name == kEmbeddedArt[i].name) return &kEmbeddedArt[i];
  }
  return nullptr;
}

const char* const kAppIconSizes[] = {"ICON_A_APP", "ICON_A_APP_32", "ICON_A_APP_48",
                                     "ICON_A_APP_64", "ICON_A_APP_128"};

}  // namespace

wxBitmap LoadArt(const std::string& name) {
  const EmbeddedArt* art = FindArt(name);
  if (art == nullptr) return wxBitmap();
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(art->data, art->size);
  return wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG));
}

wxIconBundle LoadAppIcons() {
  wxIconBundle icons;
  for (const char* name : kAppIconSizes) {
    wxIcon icon;
    icon.CopyFromBitmap(LoadArt(name));
    icons.AddIcon(icon);
  }
  return icons;
}
