#pragma once
// The player's records: for each collection and cave the most points anyone had on leaving the cave through the
// exit (the seconds left already paid) and the shortest time to the exit. One small text file in the user's data
// folder keeps them; every change rewrites it atomically, so an interrupted write leaves the old records whole.
// A damaged file is ignored whole (one line on the error stream says so) and overwritten by the next record.
// Plain C++.

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zovuz {

struct CaveBest {
    long long points = 0; // the points at the exit, the count-down's bonus included
    int tenths = 0;       // the time to the exit, in tenths of a second (the game clock's step)

    bool operator==(const CaveBest&) const = default;
};

// What a finished cave beat.
struct RecordNews {
    bool points = false;
    bool time = false;

    bool any() const { return points || time; }
};

class RecordStore {
public:
    // Reads `file` when it exists. `errors` hears one line for a damaged file and one for each failed write.
    RecordStore(std::filesystem::path file, std::ostream& errors);

    // `collection` names the collection (its file's name); caves are numbered from 1.
    std::optional<CaveBest> best(const std::string& collection, int cave) const;

    // A cave won with these points and this time: keeps whatever it beats and saves the file when anything
    // changed. The first finish of a cave is a record in both.
    RecordNews offer(const std::string& collection, int cave, const CaveBest& finish);

    const std::filesystem::path& file() const { return m_file; }

    // The file's text for these records, and the records a text holds (nullopt: damaged).
    using Records = std::map<std::pair<std::string, int>, CaveBest>;
    static std::string format(const Records& records);
    static std::optional<Records> parse(const std::string& text);

private:
    void load();
    void save();

    std::filesystem::path m_file;
    std::ostream& m_errors;
    Records m_records;
};

} // namespace zovuz
