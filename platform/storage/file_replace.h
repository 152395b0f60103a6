// Replacing a file's whole content so that a reader, or a kill, finds the old
// file or the new one and never half of one. Paths are bytes, as the system
// keeps them.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Creates the directory and its parents when missing; false when it cannot.
bool EnsureDirectory(const std::string& path);

// Writes content as the whole file at path, creating its directory when
// missing. A symbolic link stays a link: its final target is replaced. An
// existing file keeps its permission bits; a new one gets those the umask
// leaves. False, with the file on disk as it was, when the file cannot be
// written, which includes one without write permission even for root.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace orvanta
