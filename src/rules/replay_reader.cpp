/*
 * Splits a whole recording text into lines, keeping the first as the cave line and the rest as
 * tick lines handed out one per call from a cursor. open turns an unreadable or empty file into no
 * reader.
 */
#include "rules/replay_reader.h"

#include "cave/collection_file.h"

namespace zovuz {

ReplayReader::ReplayReader(const std::string& contents)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one line end, so "a\r\n\nb" gives the lines "a", "" and "b".
            if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
            open = false;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    // Text that ends in a line break adds no empty last line.
    if (open)
        lines.push_back(std::move(line));
    if (!lines.empty()) {
        m_caveLine = std::move(lines.front());
        m_tickLines.assign(std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
    }
}

std::optional<ReplayReader> ReplayReader::open(const std::string& path)
{
    // A folder, or a file that cannot be read, is no recording (reading a folder through a stream throws).
    const std::optional<std::string> contents = readWholeFile(path);
    if (!contents || contents->empty())
        return std::nullopt;
    return ReplayReader(*contents);
}

bool ReplayReader::nextLine(std::string& line)
{
    if (m_next >= m_tickLines.size())
        return false;
    // Copied, not moved, so the tick lines survive a rewind.
    line = m_tickLines[m_next++];
    return true;
}

} // namespace zovuz
