/*
 * Gives each test a fresh folder made by mkdtemp under the system temporary folder. The destructor
 * deletes the folder with all it holds, and file and write build and fill paths inside it.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zovuz::test {

TempFolder::TempFolder()
{
    // mkdtemp makes a name no other test, running at the same time, has.
    std::string pattern = (std::filesystem::temp_directory_path() / "zovuz-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place through data(), so `pattern` holds the created name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // Errors are swallowed so that removal never throws from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::file(const std::string& name) const
{
    return (m_path / name).string();
}

std::string TempFolder::write(const std::string& name, const std::string& contents) const
{
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

} // namespace zovuz::test
