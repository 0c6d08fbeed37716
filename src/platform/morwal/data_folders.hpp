#pragma once

#include <string>
#include <vector>

#include "platform/runtime/scope_exit.hpp"

// The host's variables that say where the firm's tables and the programs are.
namespace vostrel {

/// The firm's data root, ending with "\"; empty while there is no firm.
std::string& KatalogKorzenia();
/// The current year's folder, with or without a closing "\".
std::string& KatalogDanych();
/// The current accounting year.
int& RokKsiegowy();
/// The host's own folder; at first that of the running program, without a closing separator.
std::string& KatalogProgramu();

/// The data root, the year and "\".
std::string yearFolder(int year);

/// Which entries of the data root name a year.
enum class YearEntries {
    /// Every entry, file or folder, whose name, blanks around it aside, is a whole number written plainly: "999",
    /// " 2021" and a file "2017", but not "0123" or "2021a". The years that the firm is said to have.
    named,
    /// Only the folders named by the four digits alone, which can hold a year's tables.
    folders,
};

/// The years that the data root's entries name, each once, ascending. Raises an error when the root cannot be listed.
std::vector<int> yearsUnderRoot(YearEntries entries);

/// Whether the firm has a year, on either storage: the data root holds its folder, named by the four digits alone.
/// The database keeps any year that a row gives it, but a year without its folder is not the firm's to write in.
bool hasYearFolder(int year);

/// Makes another year the current one until the end of the scope.
class [[nodiscard]] SwitchedYear {
public:
    explicit SwitchedYear(int year) : year_(RokKsiegowy(), year), folder_(KatalogDanych(), yearFolder(year)) {}

private:
    ScopedValue<int> year_;
    ScopedValue<std::string> folder_;
};

}  // namespace vostrel
