/*
 * Writes returns as files into the folder of a year, in the serialised form that the tests read
 * back through the Zelvana object. The calls build on each other: store fills the data array,
 * returnBytes adds a header and serialises both, and storeBytes writes the result and hands back
 * its path.
 */
#pragma once

#include <string>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/serialisation.hpp"
#include "support/messages.hpp"

namespace vostrel {

// An empty name gives the folder itself with its closing backslash, which storeBytes relies on to
// create it.
inline std::string returnPath(const std::string& name, int year = 2024) {
    return yearFolder(year) + "Zelvana\\" + name;
}

inline std::string storeBytes(const std::string& name, std::string_view bytes, int year = 2024) {
    makeFolder(returnPath("", year));
    replaceFile(returnPath(name, year), bytes);
    return returnPath(name, year);
}

// The modification time lives in the header object, not in the data, and is kept as text in
// whatever form the test gives.
inline std::string returnBytes(const Array& data, const std::string& modified = "01-02-2025 10:00") {
    const Value header = Receiver("ZVZestawFormularzy")("new");
    header.object()->assign("dataModyfikacji", modified);
    return serialise(Array{header, data});
}

/// A version of a return, described as "PIT " and its identifier.
struct StoredReturn {
    std::string identifier;
    std::string modified = "01-02-2025";
    std::string firstName = "Jan";
    std::string surname = "Nowak";
    int year = 2024;
};

inline std::string store(const std::string& name, const StoredReturn& stored) {
    // Counted from 1, position 4 holds the identifier, 6 the description, and 9 and 10 the first
    // name and surname.
    const Array data{"Wersja",      25, "", stored.identifier, "", "PIT " + stored.identifier, "", "", stored.firstName,
                     stored.surname};
    return storeBytes(name, returnBytes(data, stored.modified), stored.year);
}

}  // namespace vostrel
