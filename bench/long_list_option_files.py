#!/usr/bin/env python3
"""Writes both editions' option files with a very long word list, as a hand-edited file may
hold, to time and weigh the start of the programs with it:

    bench/long_list_option_files.py DIR [MEGABYTES]

DIR/config.txt (second edition) gets the list as its words to skip, DIR/Quillmere.txt (first
edition) as its words to forget; every other option keeps its default. MEGABYTES defaults to 50.
"""
import os
import sys


def word_list(size):
    words = []
    length = 0
    k = 0
    while length < size:
        word = "skip"
        n = k
        while n > 0:
            word += chr(ord("a") + n % 26)
            n //= 26
        words.append(word)
        length += len(word) + 1
        k += 1
    return " ".join(words)


def config_txt(words):
    lines = [
        "// Quillmere 2 configuration file",
        "m_skipActive = 1", "m_skipNbLettersMin = 4", "m_skipNbLettersMax = 99",
        "m_skipWords = " + words, "",
        "m_sameActive = 1", "m_sameNbLetters = 4", "m_samePercent = 50", "",
        "m_closeActive = 1", "m_closeDistance = 100", "",
        "m_distantActive = 1", "m_distantNb = 6", "m_distantDistance = 1500", "",
        "m_wordsActive = 0", "m_wordsLetterMin = 99", "m_wordsLetterMax = 99",
        "m_wordsList = said told", "m_wordsPartsList = able ation", "",
        "m_phrasesActive = 0",
        "m_phrasesList = example of phrase to search\\nanother example",
    ]
    return "\n".join(lines) + "\n\r\n"


def quillmere_txt(words):
    lines = [
        "", "# QUILLMERE PARAMETERS", "#", "", "# Words to process :",
        "Minimum number of letters = 4", "Words to forget = " + words, "",
        "# intermediate repetitions :", "Number (intermediate repetitions) = 6",
        "Distance (intermediate repetitions) in letters = 1500", "",
        "# Small repetitions :", "Distance (small repetition) in letters = 100", "",
        "# Similar words :", "activate fonctionnality = 1",
        "Number of letters of word beggining = 4", "Percentage of word beginning = 50",
    ]
    return "\r\n".join(lines)


def main():
    folder = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 50
    words = word_list(int(megabytes * 1000 * 1000))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "config.txt"), "wb") as f:
        f.write(config_txt(words).encode("ascii"))
    with open(os.path.join(folder, "Quillmere.txt"), "wb") as f:
        f.write(quillmere_txt(words).encode("ascii"))


if __name__ == "__main__":
    main()
