#include <filesystem>

#include "platform/runtime/files.hpp"
#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/module.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::HasSubstr;

/// Loads a copy of the library, since the test program keeps the original loaded. The copy's names hide the
/// original's for as long as it is there.
class Loading : public ::testing::Test {
protected:
    Loading() { std::filesystem::copy_file(VOSTREL_LIBRARY, copy); }

    bool isMapped() const { return readFile("/proc/self/maps")->find(copy) != std::string::npos; }

    const TemporaryFolder folder;
    const std::string copy = folder / "copy.so";
};

TEST_F(Loading, RegistersNamesAndCreatesNoClass) {
    const Module::Export* original = Module::findFunction("NIP");
    const LoadedLibrary library(copy);
    EXPECT_NE(Module::findFunction("NIP"), original);

    // A class takes over its superclass's members as it is created, so it shows which XUnit was there then.
    Module later;
    later.defineClass("XUnit", [](ClassBuilder& c) { c.method("createdLate", [] { return true; }); });
    EXPECT_EQ(eval("BankXUnit():createdLate()"), true);
}

TEST_F(Loading, ExportsClassFunctionsAsCSymbolsAndNothingInternal) {
    const LoadedLibrary library(copy);
    const auto classFunction = reinterpret_cast<Class* (*)()>(library.symbol("NIP"));

    ASSERT_NE(classFunction, nullptr);
    EXPECT_EQ(classFunction()->send("crc", "1111111111"), true);
    EXPECT_EQ(classFunction(), &classObject("nip"));
    EXPECT_EQ(library.symbol("_ZN7vostrel14libraryExportsEv"), nullptr);
}

TEST_F(Loading, ExportsPlainFunctionsAsCSymbols) {
    const LoadedLibrary library(copy);
    const auto function = reinterpret_cast<void (*)(Arguments, Value*)>(library.symbol("ZVWERSJANADUZA"));
    std::array<Value, 1> arguments{24.5_dec};
    Value result;

    ASSERT_NE(function, nullptr);
    function(arguments, &result);
    EXPECT_EQ(result, 14);
}

TEST_F(Loading, IsUndoneByUnloading) {
    const Module::Export* original = Module::findFunction("NIP");
    std::weak_ptr<Object> created;
    {
        const LoadedLibrary library(copy);
        created = eval("NIP()").object();
        EXPECT_TRUE(isMapped());
    }
    EXPECT_FALSE(isMapped());
    EXPECT_TRUE(created.expired());
    EXPECT_EQ(Module::findFunction("NIP"), original);
    EXPECT_EQ(eval("NIP():crc('1111111111')"), true);
}

TEST_F(Loading, NamesAFileThatCannotBeLoaded) {
    EXPECT_THAT(errorOf([&] { LoadedLibrary(folder / "missing.so"); }), HasSubstr("missing.so"));
}

}  // namespace
}  // namespace vostrel
