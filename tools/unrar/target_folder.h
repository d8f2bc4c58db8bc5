// Places inside the extraction folder: folders created part by part, never
// through a link, and links that may only point inside.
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

    // Makes a symbolic link `text` at `parts`, or a hard link to the earlier
    // entry named `sourceName`, replacing a file there. Links leading outside
    // are refused.
    bool makeSymlink(const PathParts &parts, const std::string &text, std::string &error) const;
    bool makeHardLink(const PathParts &parts, const std::string &sourceName, std::string &error) const;

private:
    bool prepareLinkPlace(const PathParts &parts, std::string &error) const;

    std::filesystem::path m_root;
};

} // namespace unrar
