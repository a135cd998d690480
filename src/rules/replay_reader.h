#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/engine.h"

namespace zovuz {

// A recording file read whole: its first line (the scrambled cave line) and then one tick line at a time.
// Lines end with CR LF; a lone CR or LF ends a line too, and a last line without an end is still read.
class ReplayReader final : public Engine::ReplaySource {
public:
    explicit ReplayReader(const std::string& contents);
    // Reads the file; nullopt when it cannot be read or holds nothing.
    static std::optional<ReplayReader> open(const std::string& path);

    const std::string& caveLine() const { return m_caveLine; }
    bool nextLine(std::string& line) override;
    // Starts the replay from the first tick line again.
    void rewind() { m_next = 0; }

private:
    std::string m_caveLine;
    std::vector<std::string> m_tickLines;
    std::size_t m_next = 0;
};

} // namespace zovuz
