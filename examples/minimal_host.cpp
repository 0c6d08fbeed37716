#include <iostream>

#include "platform/runtime/files.hpp"
#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/runtime.hpp"

int main() {
    using namespace vostrel;
    try {
        // The build puts the library beside the program, wherever it is started from.
        const LoadedLibrary library(programFolder() + "/libvostrel.so");
        const Runtime runtime;

        const Value tax = classObject("PodatekDochodowy").send("obliczPodatekLiniowy", 1234.56_dec);
        std::cout << tax << '\n';  // 234.57
    } catch (const std::exception& error) {
        std::cerr << "minimal-host: " << error.what() << '\n';
        return 1;
    }
}
