#pragma once

#include <memory>
#include <string>

#include "edit_text_ctrl.h"

class MainWindow;
class PaintingProgress;
class StyledSurface;
class WxStyledSurface;

// The editor, which holds the text to analyse. A left click marks every occurrence of
// the word under the mouse.
class EditorTextCtrl : public EditTextCtrl {
 public:
  EditorTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                 std::string* markedWordRef, MainWindow* mainWindow);
  ~EditorTextCtrl() override;

  // The text and styles as the analysis and the click marking paint and read them. It
  // follows every edit of the text, so it lives as long as the control.
  StyledSurface& GetSurface();
  // The gauge that shows the painting of a run or a click once the editor shows again.
  void ShowPaintingOn(PaintingProgress* progress);

 private:
  void OnEditorLeftDown(wxMouseEvent& event);

  std::string* m_markedWordRef;
  MainWindow* m_mainWindow;
  std::unique_ptr<WxStyledSurface> m_surface;

  wxDECLARE_EVENT_TABLE();
};
