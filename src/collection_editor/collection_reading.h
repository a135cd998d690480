#pragma once
// Reading a collection file for editing. The last line is the congratulation;
// it also counts as a cave entry only when it is a complete cave line whose
// number no earlier line gave (as in files that end with their last cave and
// carry no congratulation). So a congratulation such as "Konec---03" can
// neither overwrite cave 3 nor add caves when the collection is reopened.

#include "cave/collection_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace zovuz {

Collection parseCollectionForEditing(std::string_view contents, bool withSlime);

// nullopt when the file cannot be read.
std::optional<Collection> readCollectionForEditing(const std::string& path, bool withSlime);

} // namespace zovuz
