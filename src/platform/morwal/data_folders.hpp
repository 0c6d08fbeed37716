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

/// The whole numbers, written plainly, that name a folder or a file under the data root; each once, ascending.
std::vector<int> numbersUnderRoot();
/// Those of them that have four digits and a folder.
std::vector<int> yearsPresent();

/// Makes another year the current one until the end of the scope.
class [[nodiscard]] SwitchedYear {
public:
    explicit SwitchedYear(int year) : year_(RokKsiegowy(), year), folder_(KatalogDanych(), yearFolder(year)) {}

private:
    ScopedValue<int> year_;
    ScopedValue<std::string> folder_;
};

}  // namespace vostrel
