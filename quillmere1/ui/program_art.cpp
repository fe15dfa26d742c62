#include "program_art.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "embedded/resource_icone_png.h"

wxIcon GetProgramIcon(const std::string& name) {
  // The pictures are PNG bytes; the toolkit decodes them only once its handler is known.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxIcon icon;
  if (name == "RESSOURCE_ICONE") {
    icon.CopyFromBitmap(wxBitmap::NewFromPNGData(resource_icone_png, resource_icone_png_size));
  }
  return icon;
}
