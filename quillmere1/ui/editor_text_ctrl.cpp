#include "editor_text_ctrl.h"

#include "character_position.h"
#include "click_marking.h"
#include "live_gauge.h"
#include "main_window.h"
#include "wx_styled_surface.h"

wxBEGIN_EVENT_TABLE(EditorTextCtrl, EditTextCtrl)
  EVT_LEFT_DOWN(EditorTextCtrl::OnEditorLeftDown)
wxEND_EVENT_TABLE()

EditorTextCtrl::EditorTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                               std::string* markedWordRef, MainWindow* mainWindow)
    : EditTextCtrl(parent, id, wxEmptyString, size, style),
      m_markedWordRef(markedWordRef),
      m_mainWindow(mainWindow),
      m_surface(std::make_unique<WxStyledSurface>(this)) {}

// The surface goes before the toolkit's control it watches.
EditorTextCtrl::~EditorTextCtrl() = default;

StyledSurface& EditorTextCtrl::GetSurface() { return *m_surface; }

void EditorTextCtrl::ShowPaintingOn(PaintingProgress* progress) {
  m_surface->SetPaintingProgress(progress);
}

void EditorTextCtrl::OnEditorLeftDown(wxMouseEvent& event) {
  // Where the control finds no character under the mouse the click marks nothing and
  // leaves the marking as it was.
  if (const long position = CharacterPositionAt(*this, event.GetPosition()); position >= 0) {
    const Parameters parameters = m_mainWindow->ReadParameterFields();
    MarkClickedEditorWord(*m_markedWordRef, *m_surface, static_cast<int>(position), parameters,
                          m_mainWindow->GetLiveGauge());
  }
  // The toolkit still places the caret or starts a selection.
  event.Skip();
}
