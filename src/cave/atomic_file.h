#pragma once
// Whole-file writes that never damage the old file: the text goes into a
// temporary file beside the target, which is flushed to disk and then renamed
// over it. A failure at any step removes the temporary file and says why. A
// save that succeeds removes what earlier saves of the same target left behind
// when they were killed half-way (their temporary files, by name).

#include <string>
#include <string_view>

namespace zovuz {

struct SaveResult {
    bool ok = true;
    std::string reason; // Czech, UTF-8; empty on success

    explicit operator bool() const { return ok; }
};

SaveResult writeFileAtomically(const std::string& path, std::string_view contents);

// A Czech explanation of an errno value (UTF-8).
std::string czechReason(int error);

} // namespace zovuz
