/*
 * Keeps the best points and the shortest time for each collection and cave in a map. The
 * constructor loads the map once from a tab-separated file, and each offer that improves a value
 * rewrites the whole file through writeFileAtomically. format and parse are inverses: a header
 * line, then one line per entry in the map's key order. parse rejects the whole text for a wrong
 * header, a malformed line or a repeated collection and cave pair. Damaged files and failed writes
 * are each reported as one line on the error stream.
 */
#include "player/record_store.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "cave/atomic_file.h"

namespace zovuz {

namespace {

// The file: this first line, then one line per cave, "cave<TAB>points<TAB>tenths<TAB>collection". The collection
// comes last so that it may hold tabs; a name with a line break is never recorded.
constexpr std::string_view Header = "Zovuz rekordy 1";
constexpr char Tab = '\t';

template <typename Number>
bool readNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The field must be non-empty and consumed whole, so "12a" and "" fail. from_chars also
    // refuses leading spaces and a '+'.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// One line of the file, or false when it is not one.
bool parseLine(std::string_view line, RecordStore::Records& records)
{
    // Splits off exactly three tab-terminated fields and leaves the rest as the collection:
    // "3\t120\t455\tmy\tset" gives cave 3, 120 points, 455 tenths and collection "my\tset".
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        const auto tab = line.find(Tab);
        if (tab == std::string_view::npos)
            return false;
        field = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    int cave = 0;
    CaveBest best;
    if (!readNumber(fields[0], cave) || !readNumber(fields[1], best.points) || !readNumber(fields[2], best.tenths))
        return false;
    if (cave < 1 || best.tenths < 0 || line.empty())
        return false;
    // A repeated collection and cave pair fails emplace, and that marks the whole file as damaged.
    return records.emplace(std::make_pair(std::string(line), cave), best).second;
}

} // namespace

RecordStore::RecordStore(std::filesystem::path file, std::ostream& errors) : m_file(std::move(file)), m_errors(errors)
{
    load();
}

std::optional<CaveBest> RecordStore::best(const std::string& collection, int cave) const
{
    const auto found = m_records.find({collection, cave});
    if (found == m_records.end())
        return std::nullopt;
    return found->second;
}

RecordNews RecordStore::offer(const std::string& collection, int cave, const CaveBest& finish)
{
    RecordNews news;
    // Applies the same limits parse enforces, so every stored entry can be written and read back.
    // Rejected finishes return no news.
    if (cave < 1 || finish.tenths < 0 || collection.empty() || collection.find('\n') != std::string::npos
        || collection.find('\r') != std::string::npos)
        return news;
    const auto [entry, inserted] = m_records.try_emplace({collection, cave}, finish);
    CaveBest& kept = entry->second;
    if (inserted) {
        news = {true, true};
    } else {
        // The two comparisons are strict and independent, so ties are not news. If 500 points in
        // 300 tenths is kept and 600 in 320 is offered, only points improve, and the entry becomes
        // 600 points in 300 tenths.
        news.points = finish.points > kept.points;
        news.time = finish.tenths < kept.tenths;
        if (news.points)
            kept.points = finish.points;
        if (news.time)
            kept.tenths = finish.tenths;
    }
    // The file is written only when something improved.
    if (news.any())
        save();
    return news;
}

std::string RecordStore::format(const Records& records)
{
    std::ostringstream out;
    out << Header << '\n';
    for (const auto& [key, best] : records)
        out << key.second << Tab << best.points << Tab << best.tenths << Tab << key.first << '\n';
    return out.str();
}

std::optional<RecordStore::Records> RecordStore::parse(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    // The header must match exactly; any other first line, or an empty text, is damage.
    if (!std::getline(in, line) || line != Header)
        return std::nullopt;
    Records records;
    // A final newline adds no extra line, but an empty line in the middle has no tab and fails the
    // whole parse.
    while (std::getline(in, line))
        if (!parseLine(line, records))
            return std::nullopt;
    return records;
}

void RecordStore::load()
{
    std::error_code error;
    if (!std::filesystem::exists(m_file, error))
        return;
    std::ifstream in(m_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed read is treated like damaged text.
    std::optional<Records> records = in ? parse(text.str()) : std::nullopt;
    if (!records) {
        m_errors << "Zovuz: soubor rekordů " << m_file.string() << " je poškozený, rekordy se začnou znovu.\n";
        return;
    }
    // On damage the map stays empty, so the next record overwrites the file.
    m_records = std::move(*records);
}

void RecordStore::save()
{
    std::error_code error;
    // The error_code overload keeps a failure here from throwing; writeFileAtomically then reports
    // the problem.
    std::filesystem::create_directories(m_file.parent_path(), error);
    const SaveResult result = writeFileAtomically(m_file.string(), format(m_records));
    if (!result)
        m_errors << "Zovuz: rekordy nelze uložit do " << m_file.string() << ": " << result.reason << '\n';
}

} // namespace zovuz
