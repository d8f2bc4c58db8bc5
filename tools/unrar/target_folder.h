// Places inside the extraction folder: folders created part by part, never
// through a link.
#pragma once

#include "safe_path.h"

#include <filesystem>
#include <string>

namespace unrar {

class TargetFolder {
public:
    explicit TargetFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    // The path of `parts` below the folder.
    std::filesystem::path placeOf(const PathParts &parts) const;

    // Creates the first `count` parts; an existing part must be a real folder
    // (not a link, which could lead outside). False with `error` set otherwise.
    bool makeFolders(const PathParts &parts, std::size_t count, std::string &error) const;

private:
    std::filesystem::path m_root;
};

} // namespace unrar
