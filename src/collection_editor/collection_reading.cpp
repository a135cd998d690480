#include "collection_editor/collection_reading.h"

#include "cave/cave_line.h"
#include "cave/kodovani.h"

#include <algorithm>

namespace zovuz {

namespace {

// Text that reads back as itself is a whole, well-formed cave line.
bool isCompleteCaveLine(std::string_view line, bool withSlime)
{
    return CaveToLine(ParseCave(line, withSlime), withSlime) == line;
}

// The contents without their last line.
std::string_view withoutLastLine(std::string_view contents)
{
    std::string_view body = contents;
    if (body.ends_with('\n'))
        body.remove_suffix(1);
    const auto end = body.rfind('\n');
    return end == std::string_view::npos ? std::string_view() : contents.substr(0, end + 1);
}

} // namespace

Collection parseCollectionForEditing(std::string_view contents, bool withSlime)
{
    const std::vector<std::string> lines = splitLines(contents);
    // the header's three lines are never a congratulation
    if (lines.size() <= 3)
        return parseCollection(contents);

    Collection c = parseCollection(withoutLastLine(contents));
    const std::string last = Decode(lines.back());
    c.congratulation = last;
    const int n = caveNumberOfEntry(last);
    if (n >= 1 && c.caves[n].empty()) {
        const std::string_view line = std::string_view(last).substr(0, last.size() - 5);
        if (isCompleteCaveLine(line, withSlime)) {
            // The last line is the last cave: the collection has no congratulation of its own.
            c.caves[n] = std::string(line);
            c.caveCount = std::max(c.caveCount, n);
            c.congratulation = DefaultCongratulation;
        }
    }
    return c;
}

std::optional<Collection> readCollectionForEditing(const std::string& path, bool withSlime)
{
    const std::optional<std::string> contents = readWholeFile(path);
    if (!contents)
        return std::nullopt;
    return parseCollectionForEditing(*contents, withSlime);
}

} // namespace zovuz
