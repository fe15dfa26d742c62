#include "top_list_text_ctrl.h"

#include "character_position.h"
#include "click_marking.h"
#include "cp1252.h"
#include "editor_text_ctrl.h"
#include "live_gauge.h"
#include "main_window.h"

wxBEGIN_EVENT_TABLE(TopListTextCtrl, EditTextCtrl)
  EVT_LEFT_DOWN(TopListTextCtrl::OnColumnLeftDown)
wxEND_EVENT_TABLE()

TopListTextCtrl::TopListTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                                 std::string* markedWordRef, MainWindow* mainWindow)
    : EditTextCtrl(parent, id, wxEmptyString, size, style),
      m_markedWordRef(markedWordRef),
      m_mainWindow(mainWindow) {}

void TopListTextCtrl::OnColumnLeftDown(wxMouseEvent& event) {
  // Where the control finds no character under the mouse the click marks nothing and
  // leaves the marking as it was.
  if (const long position = CharacterPositionAt(*this, event.GetPosition()); position >= 0) {
    const Parameters parameters = m_mainWindow->ReadParameterFields();
    MarkClickedColumnWord(*m_markedWordRef, cp1252::ToBytes(GetValue()),
                          m_mainWindow->GetEditor()->GetSurface(), static_cast<int>(position),
                          parameters, m_mainWindow->GetLiveGauge());
  }
  // The toolkit still places the caret or starts a selection.
  event.Skip();
}
