/*
 * Reads and changes DBF files byte by byte, without the storage code under test. `fieldOffset`
 * finds where a field's value lies, and `patchFile` can overwrite bytes there; `packTable`
 * rewrites a table without its deleted records. `readUpToTheEndMark` has Python's `dbfread` read a
 * table, as a second opinion on what was written.
 */
#include "support/tables_by_hand.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/files.hpp"

namespace vostrel {
namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

int wordAt(const std::string& bytes, std::size_t at) {
    // The low byte comes first: E1 02 gives 225 + 2 * 256 = 737. Without the casts a byte from 80
    // up could count as negative.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

}  // namespace

void patchFile(const std::string& path, std::int64_t offset, std::string_view bytes) {
    // Opening for both reading and writing keeps the other bytes and does not create a missing
    // file, which ends in the error below.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error(path + ": cannot be patched");
}

// Records count from 1. With a header of 97 bytes, records of 21 and a field that starts at 11,
// the field in record 2 is at 97 + 21 + 11 = 129.
std::int64_t fieldOffset(const std::string& path, int record, std::string_view field) {
    const std::string bytes = contentsOf(path);
    const int headerSize = wordAt(bytes, 8);
    const int recordSize = wordAt(bytes, 10);
    // Byte 0 of each record is its deletion mark, so the first field starts at 1.
    int start = 1;
    // Field descriptors follow the 32-byte file header, 32 bytes each, up to a 0D byte.
    for (std::size_t descriptor = 32; bytes[descriptor] != '\x0D'; descriptor += 32) {
        // The zero after the name must match too, or "NR" would also find a field named "NRX".
        if (std::string_view(bytes).substr(descriptor, 11).substr(0, field.size()) == field &&
            bytes[descriptor + field.size()] == '\0')
            return headerSize + std::int64_t{record - 1} * recordSize + start;
        start += static_cast<unsigned char>(bytes[descriptor + 16]);
    }
    throw std::runtime_error(path + ": has no field " + std::string(field));
}

void packTable(const std::string& path) {
    std::string bytes = contentsOf(path);
    const auto headerSize = static_cast<std::size_t>(wordAt(bytes, 8));
    const auto recordSize = static_cast<std::size_t>(wordAt(bytes, 10));
    // The record count is four bytes, lowest first. The top one is made unsigned before the shift,
    // which could otherwise reach the sign bit of an `int`.
    const std::uint32_t count = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8 |
                                static_cast<unsigned char>(bytes[6]) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[7])) << 24;
    std::string packed = bytes.substr(0, headerSize);
    std::uint32_t kept = 0;
    for (std::size_t number = 0; number < count; ++number) {
        const std::string record = bytes.substr(headerSize + number * recordSize, recordSize);
        // A star in the first byte marks a deleted record.
        if (record.front() != '*') {
            packed += record;
            ++kept;
        }
    }
    packed += '\x1A';
    // The header must state the new count: 300 kept records are written as 2C 01 00 00.
    for (int at = 0; at < 4; ++at)
        packed[4 + static_cast<std::size_t>(at)] = static_cast<char>(kept >> (8 * at) & 0xFF);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(packed.data(), std::ssize(packed));
}

std::vector<std::string> journalsIn(const std::string& folder) {
    std::vector<std::string> journals;
    for (const std::string& name : listFolder(folder))
        if (name.starts_with("cofanie-") && name.ends_with(".jrn"))
            journals.push_back(nativePath(folder + '/' + name));
    return journals;
}

std::vector<std::string> readUpToTheEndMark(const std::string& path, std::string_view field) {
    // The script stands in double quotes on the shell's command line, so it must hold none itself.
    // `raw=True` gives the stored bytes, which are decoded here as code page 852, and a missing
    // memo file is no error.
    const std::string script =
        "import sys, dbfread\n"
        "for row in dbfread.DBF(sys.argv[1], raw=True, ignore_missing_memofile=True):\n"
        "    print(row[sys.argv[2]].decode('cp852').strip())\n";
    const std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + path + "' '" + std::string(field) + "'";
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        throw std::runtime_error("python3 cannot be started");
    std::vector<std::string> values;
    char line[4096];
    while (std::fgets(line, sizeof line, output) != nullptr) {
        std::string value(line);
        if (value.ends_with('\n'))
            value.pop_back();
        values.push_back(value);
    }
    // `popen` succeeds once the shell has started, so a missing Python or an error in `dbfread`
    // shows only in this exit status.
    if (pclose(output) != 0)
        throw std::runtime_error("dbfread cannot read " + path);
    return values;
}

}  // namespace vostrel
