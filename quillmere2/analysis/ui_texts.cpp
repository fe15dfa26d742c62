/*
 * Holds the interface texts as Windows-1252 bytes keyed by number, and serves them from one table
 * built on demand. BuildUiTexts copies the fixed pairs, then adds the site root and the help page
 * address, which is the root followed by the help query. GetUiText builds the table on its first
 * lookup and answers every later lookup from it. Numbers missing from the list, such as 15 or 23,
 * read as an empty string.
 */
#include "ui_texts.h"

#include <string_view>
#include <utility>

namespace {

// The program's site: its root shows in the About dialog, its help page opens from the menu.
constexpr std::string_view kSiteAddress = "https://quillmere.example.org";
// This query is appended to the site root to form text 3.
constexpr std::string_view kHelpQuery = "?p=help";

// Neither 67 nor 3 appears in kTexts, so these two are the only entries under their numbers;
// because of emplace, a duplicate number would keep the kTexts text.
constexpr int kSiteAddressId = 67;
constexpr int kHelpAddressId = 3;

// Windows-1252 bytes; the typographic quotes are written as escapes so the bytes do not
// depend on the encoding of this file.
constexpr std::pair<int, std::string_view> kTexts[] = {
    {0,
     "Welcome in Quillmere 2.\n"
     "\n"
     "This is an example of a text to show you the features of the software. Delete "
     "it and copy-paste the text you wish to process its repetitions (use the usual "
     "keyboard shortcuts CTRL+A, CTRL+C and CTRL+V).\n"
     "\n"
     "Then click on the button \"Process text\" (shortcut: F5):\n"
     "- The close repetitions (2 close occurrences) will be highlighted in yellow.\n"
     "- The distant repetitions (a word with multiple but distant occurrences) will "
     "be highlighted in green.\n"
     "- On the right panel the most often used words will be displayed.\n"
     "- If you click on a word of the text or of the top-100, all of its occurrences "
     "will be highlighted in red.\n"
     "\n"
     "You can modify the parameters of those features in the left panel.\n"
     "\n"
     "Lots of new features have been added in Quillmere 2, such as:\n"
     "- Search for specific words, for example from list of prefixes, radicals or "
     "suffixes.\n"
     "- Search for phrases.\n"
     "- Possibility to temporary hide some repetitions (alt+click on a word of the "
     "text).\n"},
    {1, "&File"},
    {2, "&Help"},
    {4, "&Quit"},
    {5, "&About..."},
    {6, "Settings"},
    {7, "Process (F5)"},
    {8, "Clear (F6)"},
    {9, "Stats (F7)"},
    {10, "Top-100"},
    {11, "Add to \"Words to skip\" (CTRL+click)"},
    {12, "Add/Remove from \"Hidden repetitions\" (ALT+click)"},
    {13, "Words to skip"},
    {14,
     "Manage words you don't want to take into account as repetitions. You can skip "
     "words according to their length or with a list of skipped word (separated by "
     "spaces).\n"
     "Shortcut: CTRL+Click on a word of the text to add it to the list."},
    {16, "Less than"},
    {17, " or more than"},
    {18, " letters"},
    {19, "List to skip:"},
    {20, "I you he she it we they"},
    {21, "Similar words"},
    {22,
     "Words with the same beginning are counted as repetitions. This feature permits "
     "to detect as repetitions words like \"complete\" and \"completion\".\n"
     "You can adjust this similarity rate with two parameters: the minimum number, "
     "and the minimum percentage, of common letters between two words to detect them "
     "as repetitions."},
    {25, "Number of letters:"},
    {26, "and percentage of word:"},
    {27, "Close repetitions"},
    {28,
     "Repetition of a word two times, close in the text. \"Similar words\" and "
     "\"Words to skip\" functionalities are managed if enabled.\n"
     " You can adjust the minimum distance between them."},
    {30, "Max distance: "},
    {31, " letters"},
    {32, "Distant repetitions"},
    {33,
     "Repetition of a word multiple times, their occurrences being distant in the "
     "text. \"Similar words\" and \"Words to skip\" functionalities are managed if "
     "enabled.\n"
     "You can adjust the minimum number of occurrences and the maximum distance "
     "including those occurrences."},
    {35, "Max distance:"},
    {36, " letters"},
    {37, "Min number of repetitions:"},
    {38, "Search for words"},
    {39,
     "To find specific words, to help you get rid of overused words or sonorities.\n"
     "You have three tools at your disposal: search words by their size, search for a "
     "list of words, or search a part of words (prefixes, suffixes, radicals). "
     "Perfect to track adjectives, adverbs ending in \x93"
     "ly"
     "\x94"
     " and overused "
     "auxiliaries.\n"
     "Separate words in lists by spaces.\n"
     "Separate words in lists by spaces."},
    {42, "Words between"},
    {43, " and"},
    {44, " letters"},
    {45, "Word list:"},
    {46, "said told"},
    {47, "Part word list:"},
    {48, "able ation"},
    {49, "Search for phrases"},
    {50, "Your overused phrases to find. One phrase per line."},
    {53, "Phrases list:"},
    {54,
     "Example of phrase to search\n"
     "Another example"},
    {57, "Temporary hidden repetitions"},
    {58,
     "To allow you to focus on the repetitions you consider essential, you can "
     "temporary hide some of the detected repetitions. \"Similar words\" "
     "functionality is managed if enabled.\n"
     "Shortcut: ALT+Click on a word of the text to hide it or revert it back to "
     "normal."},
    {60, "Word list:"},
    {62, "Text information"},
    {63,
     "%d words\n"
     "%d letters (excluding spaces)\n"
     "%d letters (including spaces)"},
    {64, "Help : "},
    {65, "About..."},
    {66,
     "\n"
     "Quillmere 2 \n"
     "%s\n"
     "\n"
     "Design and development: the Quillmere team\n"
     "Testing: the writers who tried it\n"
     "Icons: drawn for Quillmere\n"
     "\n"
     "More informations:"},
};

}  // namespace

// Returns a copy of the text, or an empty string for an unknown number.
std::string GetUiText(int id) {
  // Built on the first lookup; if building throws, the next lookup tries again.
  static const UiTextTable table = [] {
    // The table is filled locally and returned whole, so the static is set only after building
    // succeeds.
    UiTextTable built;
    BuildUiTexts(built);
    return built;
  }();
  const auto found = table.find(id);
  // find is used rather than operator[], since the table is const and an unknown number must not
  // add an entry.
  return found == table.end() ? std::string() : found->second;
}

// Adds to whatever the table already holds: emplace never replaces a key that is already present,
// so an earlier entry under a number wins over these texts.
void BuildUiTexts(UiTextTable& table) {
  // The pairs go in in their listed order; if a number appeared twice, the first text would be
  // kept.
  for (const auto& [id, text] : kTexts) {
    table.emplace(id, text);
  }
  // emplace turns the string_view into a std::string, as it does for the listed texts.
  table.emplace(kSiteAddressId, kSiteAddress);
  // The help address is the root with the help query appended, so both texts change together with
  // kSiteAddress.
  table.emplace(kHelpAddressId, std::string(kSiteAddress) + std::string(kHelpQuery));
}
