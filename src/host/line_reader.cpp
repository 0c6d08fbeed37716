/*
 * Reads one line at a time, counting just those it got, and drops a leading byte order mark and a
 * carriage return at the end.
 */
#include "host/line_reader.hpp"

#include <string_view>

namespace vostrel::host {

std::optional<std::string> LineReader::next() {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string line;
    if (!std::getline(stream_, line))
        return std::nullopt;
    if (++lineNumber_ == 1 && line.starts_with(byteOrderMark))
        line.erase(0, byteOrderMark.size());
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

}  // namespace vostrel::host
