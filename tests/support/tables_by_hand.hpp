#pragma once

#include <string>
#include <string_view>
#include <vector>

// What other programs do to a firm's files behind the library's back.
namespace vostrel {

/// Overwrites bytes of a file where they are.
void patchFile(const std::string& path, std::int64_t offset, std::string_view bytes);

/// Where a field of a record of a DBF file begins.
std::int64_t fieldOffset(const std::string& path, int record, std::string_view field);

/// Packs a DBF file as other programs do: the deleted records go, the rest move up, and the header counts them.
void packTable(const std::string& path);

/// The native paths of the undo journals in a folder.
std::vector<std::string> journalsIn(const std::string& folder);

/// The values of a field in the records that a program which reads up to the end mark takes for live ones.
std::vector<std::string> readUpToTheEndMark(const std::string& path, std::string_view field);

}  // namespace vostrel
