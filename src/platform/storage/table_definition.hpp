#pragma once

#include <string>
#include <vector>

#include "platform/runtime/fields.hpp"

namespace vostrel {

/// The fields by which rows are looked up together. A per-year table's `ROK` is not among them.
struct Key {
    std::vector<std::string> fields;
    /// The number by which the host knows this key as an order of the table; 0 when it has none.
    int order = 0;
    /// How that order goes on among rows with one key; by record number after these.
    std::vector<std::string> sortedBy = {};
    /// Its one field is compared by the digits alone.
    bool byDigits = false;
};

struct TableDefinition {
    enum class Scope {
        shared,  ///< one file in the data root
        perYear  ///< one file in each year's folder; in SQL one table, with the year in `ROK`
    };

    std::string name;
    Scope scope;
    Layout layout;
    std::vector<Key> keys;

    bool perYear() const { return scope == Scope::perYear; }
};

}  // namespace vostrel
