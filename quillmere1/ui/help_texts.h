/*
 * Holds the Help dialog's fixed text as three byte strings, each shown as its own static text, one
 * below the other. Adjacent literals join with no separator, so a line ends only where a newline
 * is written, and continuation lines begin with a tab. Since the dialog grows to its best size, a
 * longer line can make it wider than the size it was created with. The first block opens with a
 * line holding a single blank, which leaves a nearly empty line at the top.
 */
#pragma once

// The three blocks of the Help dialog (Windows-1252 bytes; the tabs and the blanks at
// line ends belong to them).
inline constexpr char kHelpText1[] =
    " \n"
    "  SOFTWARE FUNCTIONALITIES :\t\t\t\t\n"
    "\n"
    "- Process text without size limitation :\t\n"
    "\tHowever, very large texts (more than a million characters) might take a long time to "
    "be processed, depending of \n"
    "\tyour computer.\n"
    "- Word and letter count.\t\t\t\n"
    "- Top 50 of most frequently used words.\t\t\t\n"
    "- Highlight small repetitions (more informations on next paragraph).\n"
    "- Highlight intermediate repetitions (more informations on next paragraph).";

// Continues the feature list, then leaves a tab-only line and an empty line before the parameters
// heading.
inline constexpr char kHelpText2[] =
    "- Highlight each occurrence of a word by clicking on it :\t\n"
    "\tHowever, if the text is large (more than 100.000 characters) you might have to wait "
    "after each clic. \n"
    "- Take into account similar words, i.e. with same beginning :\n"
    "\tWords like \"improve \", \"improved\" ou \"improvement\", with same beginning, will be "
    "processed as similars for \n"
    "\trepetition search, so as in top-50. You can disable this functionnality by uncheking "
    "the option \"active \n"
    "\tfunctionnality\" ; which is usefull if you want to get a strict top-50.\n"
    "- Customizable and automatically saved parameters : \n"
    "\tParameters are saved in a file named Quillmere.txt (next to the executable). \n"
    "\t\n"
    "\n"
    "  CUSTOMIZABLE PARAMETERS  :\t\n"
    "\n"
    "- Words to forget :\t\n"
    " \t\"Words to forget\" allows you not to take into account some words : you can define "
    "the minimum number of letters, \n"
    "\tand set a list of common words to forget.";

// Continues the parameters list and ends on a line of two blanks with no final newline, which
// leaves a blank last line under the text.
inline constexpr char kHelpText3[] =
    " - Words with same beginning :\t\t\n"
    "\tThe fonctionnaly 'words with same beginning' allows to take as identical words with "
    "same beginning. You can define \n"
    "\t2 conditions : the number of start letters which have to be identical, and the "
    "percentage of the beginning of the \n"
    "\ttwo words which have to be identical. \n"
    "- Small repetitions : \n"
    "\tThey are common repetitions in a text :\ttwo indentical words are close. \n"
    "- Intermediate repetitions :\t\t\t\n"
    "\tThey are a way to detect words used too often inside two or three pages, even if they "
    "are not very close from each \n"
    "\tothers. \n"
    "  ";
