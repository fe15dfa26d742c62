#pragma once

// The text the editor holds at start, a short guide in itself (Windows-1252 bytes; the
// last line's tab and blank belong to it).
inline constexpr char kExampleText[] =
    "The following text is an example in order to show how the software works. "
    "Delete it and then copy and paste the text you need to check for repetitions "
    "(use the shortcuts CTRL+A, CTRL+C et CTRL+V). "
    "Then click on the \xAB process the text \xBB). "
    "The small repetitions (two words close from each other) will be highlighted in yellow "
    "and underlined. "
    "The \xAB intermediate \xBB repetitions (one word used several times in the same paragraph) "
    "will be highlighted in blue and in italics.\n"
    "On the right hand top corner of the screen will also be displayed the words which are "
    "most frequently used in the whole test (the top 50). "
    "By clicking on a word of the text or of the \xAB top 50 \xBB, each occurrence of it will be "
    "underlined in red. "
    "However, it is not advised to use this function for long texts (more than 100,000 "
    "characters) as you might have to wait after each click.   \n"
    "You may also modify parameters in the left hand top corner in order to influence the "
    "detected repetitions."
    "In the left hand top corner of the screen, the processing parameters can be modified. "
    "These are kept in memory for the next use of the software. "
    "Your own parameters will be saved automatically in a text file (Quillmere.txt, located "
    "next to the application on your hard disk.\t ";
