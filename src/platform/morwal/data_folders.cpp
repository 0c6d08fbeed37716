#include "platform/morwal/data_folders.hpp"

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

std::string yearFolder(int year) {
    return KatalogKorzenia() + std::to_string(year) + '\\';
}

std::vector<int> yearsPresent() {
    std::vector<int> years;
    for (const std::string& name : listFolder(KatalogKorzenia()))
        if (name.size() == 4 && isDigits(name) && name.front() != '0' && isFolder(KatalogKorzenia() + '\\' + name))
            years.push_back(std::stoi(name));
    return years;
}

}  // namespace vostrel
