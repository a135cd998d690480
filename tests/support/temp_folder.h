#pragma once
// A folder of its own for a test, under the system's temporary folder, removed with all it holds afterwards.

#include <filesystem>
#include <string>

namespace zovuz::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The path of `name` in the folder.
    std::string file(const std::string& name) const;
    // Writes `contents` as they are into `name` and returns its path.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::filesystem::path m_path;
};

} // namespace zovuz::test
