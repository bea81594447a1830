/*
 * Scans the line once, building the current word piece by piece, so adjoining quoted and plain
 * parts join: a'b c'"d" gives the single word ab cd.
 */
#include "app/ScriptWords.h"

#include <stdexcept>

namespace ll {

std::vector<std::string> SplitScriptWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's text so that '' still yields an empty word.
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '#' && !inWord) {
            // Inside a word the sign is ordinary, so a#b stays whole.
            break;
        } else if (c == '\'') {
            const size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) throw std::invalid_argument("unclosed single quote");
            word += line.substr(i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == '"') {
            size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                // Before any other character the backslash itself is kept.
                if (line[j] == '\\' && j + 1 < line.size() &&
                    (line[j + 1] == '"' || line[j + 1] == '\\' || line[j + 1] == '$' || line[j + 1] == '`')) {
                    ++j;
                }
                word += line[j];
            }
            if (j >= line.size()) throw std::invalid_argument("unclosed double quote");
            i = j;
            inWord = true;
        } else if (c == '\\') {
            // A backslash ending the line adds no character, yet still starts a word.
            if (i + 1 < line.size()) word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace ll
