/*
 * Keeps the data root, the current year with its folder, and the program's folder in one shared
 * state, and works out from the root which years exist. The year and its folder are separate
 * variables: assigning one does not alter the other.
 */
#include "platform/morwal/data_folders.hpp"

#include <limits>
#include <set>

#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

struct DataFolders {
    std::string root;
    std::string current;
    int year = 0;
    std::string program = programFolder();
};

DataFolders& dataFolders() {
    return Runtime::state<DataFolders>();
}

const Module exports([](Module& m) {
    m.variable("KatalogKorzenia", KatalogKorzenia);
    m.variable("KatalogDanych", KatalogDanych);
    m.variable("RokKsiegowy", RokKsiegowy);
    m.variable("KatalogProgramu", KatalogProgramu);
});

}  // namespace

std::string& KatalogKorzenia() {
    return dataFolders().root;
}

std::string& KatalogDanych() {
    return dataFolders().current;
}

int& RokKsiegowy() {
    return dataFolders().year;
}

std::string& KatalogProgramu() {
    return dataFolders().program;
}

// Relies on the root's closing "\": root "D:\dane\" and 2024 give "D:\dane\2024\".
std::string yearFolder(int year) {
    return KatalogKorzenia() + std::to_string(year) + '\\';
}

std::vector<int> yearsUnderRoot(YearEntries entries) {
    // Nine for a 32-bit int, a length at which `std::stoi` cannot overflow.
    constexpr std::size_t mostDigits = std::numeric_limits<int>::digits10;
    // Sorts the years and merges entries that name the same one, such as "2021" and " 2021".
    std::set<int> years;
    for (const std::string& entry : listFolder(KatalogKorzenia()))
        if (const std::string name = trim(entry); isDigits(name) && name.front() != '0' && name.size() <= mostDigits)
            years.insert(std::stoi(name));
    if (entries == YearEntries::folders)
        std::erase_if(years, [](int year) { return !hasYearFolder(year); });
    return {years.begin(), years.end()};
}

bool hasYearFolder(int year) {
    constexpr int firstYear = 1000;
    constexpr int lastYear = 9999;
    // The cheap tests come first. An empty root must be refused, or "2024\" would be looked for in
    // the working folder.
    return year >= firstYear && year <= lastYear && !KatalogKorzenia().empty() && isFolder(yearFolder(year));
}

}  // namespace vostrel
