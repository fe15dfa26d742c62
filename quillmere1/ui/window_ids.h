#pragma once

// Ids of the first edition's menu items and controls; every other window uses -1.
inline constexpr int ID_FILE_QUIT = 1;
inline constexpr int ID_SHOW_ABOUT = 2;
inline constexpr int ID_SHOW_HELP = 3;
inline constexpr int ID_DONATE = 4;
inline constexpr int ID_EDITOR = 5;
inline constexpr int ID_PROCESS_TEXT = 6;
inline constexpr int ID_SAME_BEGINNING = 7;
