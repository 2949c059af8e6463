/*
 * Converts between the score file's text and a HighScoreTable. readScoreLines splits a stream into
 * at most ten lines under a byte cap. tableFromLines unscrambles each line and splits it into a
 * name and a score at its last bar. encodeTable does the reverse, writing one scrambled name|score
 * line per place. Any place without a usable line keeps its default entry.
 */
#include "score_file.h"

#include "scrambler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace zelk {
namespace {

// Spaces around the number are dropped and one leading plus is allowed. Anything left over, or a
// value out of 32-bit range, gives 0, so " +120 " reads 120 and "12a" reads 0.
std::int32_t parseScore(std::string_view text) {
    const auto notSpace = [](char ch) { return ch != ' '; };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    if (first >= last) {
        return 0;
    }
    std::string_view digits(first, last);
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    return value;
}

} // namespace

std::vector<std::string> readScoreLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string current;
    bool afterCR = false;
    size_t total = 0;
    std::array<char, 4096> chunk{};
    while (lines.size() < highScoreCount && total < maxScoreFileRead && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<size_t>(in.gcount());
        const size_t usable = std::min(got, maxScoreFileRead - total);
        total += usable;
        for (size_t i = 0; i < usable; ++i) {
            const char ch = chunk[i];
            if (ch == '\0') {
                // Setting total to the cap also ends the outer loop; the line gathered so far is
                // still kept below.
                total = maxScoreFileRead; // the text ends here
                break;
            }
            // afterCR carries across chunks, so a CR at the end of one chunk and an LF at the
            // start of the next still make one break.
            if (ch == '\n' && afterCR) {
                afterCR = false;
                continue;
            }
            afterCR = ch == '\r';
            if (ch == '\r' || ch == '\n') {
                lines.push_back(std::move(current));
                current.clear();
                if (lines.size() == highScoreCount) {
                    return lines;
                }
            } else {
                current.push_back(ch);
            }
        }
    }
    // An empty tail is dropped, so text that ends in a break gives no extra empty line.
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

HighScoreTable tableFromLines(const std::vector<std::string>& lines) {
    HighScoreTable table = HighScoreTable::defaults();
    const size_t count = std::min<size_t>(lines.size(), highScoreCount);
    for (size_t i = 0; i < count; ++i) {
        const std::string plain = Scramble(lines[i], scrambleKey, ScrambleMode::Decode);
        // The split is at the last bar, so a name that contains bars keeps them.
        const size_t bar = plain.rfind('|');
        if (bar == std::string::npos) {
            continue;
        }
        table.names[i] = plain.substr(0, std::min(bar, maxStoredNameLength));
        table.scores[i] = parseScore(std::string_view(plain).substr(bar + 1));
    }
    return table;
}

// For a default entry the plain line is "----|0" before scrambling.
std::string encodeTable(const HighScoreTable& table) {
    std::string bytes;
    for (size_t i = 0; i < highScoreCount; ++i) {
        const std::string plain = table.names[i] + "|" + std::to_string(table.scores[i]);
        bytes += Scramble(plain, scrambleKey, ScrambleMode::Encode);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace zelk
