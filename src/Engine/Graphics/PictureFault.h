#pragma once

#include <exception>
#include <string>

namespace Engine {

struct AssetFile;

/// What keeps a baked picture from being read, from what reading it threw: the file's path and the reason, as the log
/// and the content check give it.
std::string DescribePictureFault(const AssetFile& file, const std::exception_ptr& thrown);

} // namespace Engine
