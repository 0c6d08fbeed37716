#include <iostream>

#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/runtime.hpp"

int main(int argc, char** argv) {
    using namespace vostrel;
    const LoadedLibrary library(argc > 1 ? argv[1] : "./libvostrel.so");
    const Runtime runtime;

    const Value tax = classObject("PodatekDochodowy").send("obliczPodatekLiniowy", 1234.56_dec);
    std::cout << tax << '\n';  // 234.57
}
