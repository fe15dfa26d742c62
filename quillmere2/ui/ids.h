#pragma once

// Window and command ids of the main window. A section switch, a feature switch and a help
// button carry the id of its own interface text, so those ids are also text ids.
enum WindowId : int {
  ID_ADD_SKIP = 11,
  ID_TOGGLE_HIDDEN = 12,
  ID_SKIP_CHECK = 13,
  ID_SKIP_HELP = 14,
  ID_SAME_CHECK = 21,
  ID_SAME_HELP = 22,
  ID_CLOSE_CHECK = 27,
  ID_CLOSE_HELP = 28,
  ID_DISTANT_CHECK = 32,
  ID_DISTANT_HELP = 33,
  ID_WORDS_CHECK = 38,
  ID_WORDS_HELP = 39,
  ID_PHRASES_CHECK = 49,
  ID_PHRASES_HELP = 50,
  ID_HIDDEN_HELP = 58,

  ID_QUIT = 1000,
  ID_ABOUT = 1001,
  ID_HELP = 1002,
  ID_SETTINGS = 1003,
  ID_PROCESS = 1004,
  ID_CLEAR_MARKS = 1005,
  ID_STATS = 1006,
  ID_TOP_LIST = 1007,
  ID_MAIN_TEXT = 1008,
  ID_TOOLBAR_SETTINGS = 1011,
  ID_TOOLBAR_ACTIONS = 1012,
  ID_TOOLBAR_TOP_LIST = 1013,
  ID_FEATURE_PANEL = 1014,
};
