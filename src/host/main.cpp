/*
 * Runs the program from its arguments to its exit status: the command line is parsed into a
 * variant, and the `perform` overload for the alternative it holds does the work. A run loads the
 * library, starts the runtime, sets the day and the year or firm, and then gives one interpreter
 * its input. Errors derived from `std::exception` end in `main` as a message on standard error and
 * the failure status.
 */
#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>

#include "host/command_line.hpp"
#include "host/interpreter.hpp"
#include "host/terminal_presenter.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/firm_setup.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel::host {
namespace {

void setUpApplication(const RunCommand& command) {
    if (command.today)
        fixToday(*command.today);
    // Without a root no firm is opened and only the accounting year is set. The day is fixed
    // above, before `today()` can be asked for that year.
    if (!command.root) {
        RokKsiegowy() = command.year.value_or(today().year());
        return;
    }
    // What a stopped process left that cannot be undone; the firm opens to be read.
    if (const std::string left = openFirm(*command.root, command.year); !left.empty())
        std::cerr << "vostrel-host: " << left << '\n';
}

std::ifstream openScript(const std::string& path) {
    std::ifstream script(path);
    if (!script)
        failOnFile(path, "cannot be opened");
    // Only badbit throws: reaching the end of the script sets eofbit and failbit, which is how an
    // ordinary read ends.
    script.exceptions(std::ios::badbit);
    return script;
}

ExitStatus perform(const RunCommand& command) {
    const LoadedLibrary library(programFolder() + "/" VOSTREL_LIBRARY_NAME);
    // Locals are destroyed in reverse order, so the library object outlives the runtime.
    const Runtime runtime;
    setUpApplication(command);

    Console console(command.json ? Console::Format::json : Console::Format::plain);
    TerminalPresenter terminal(console);
    Interpreter interpreter(console);
    interpreter.runExpressions(command.expressions);
    if (command.script) {
        std::ifstream script = openScript(*command.script);
        interpreter.runScript(script);
    } else if (command.expressions.empty()) {
        // Expressions run before a script; standard input is interpreted only when neither was
        // given.
        interpreter.runStandardInput();
    }
    // The stream keeps a failed write in its state, so one check after the work covers the earlier
    // writes.
    if (!std::cout)
        throw RuntimeError("the output could not be written");
    return interpreter.anyFailed() ? ExitStatus::failure : ExitStatus::success;
}

ExitStatus perform(const InitCommand& command) {
    const Runtime runtime;
    const FirmStorage storage = command.sql ? FirmStorage::sql : FirmStorage::files;
    if (const std::string refusal = otherStorageAt(command.root, storage); !refusal.empty()) {
        std::cerr << "vostrel-host: " << refusal << "; init makes nothing there\n";
        return ExitStatus::wrongUsage;
    }
    createFirm(command.root, command.years, storage);
    return ExitStatus::success;
}

// For a command line that parses to a bare status, which becomes the exit status unchanged.
ExitStatus perform(ExitStatus status) {
    return status;
}

}  // namespace
}  // namespace vostrel::host

int main(int argc, char** argv) {
    using namespace vostrel::host;
    // A write past the limit on a file's size then fails, as on a full disk, and does not end the program.
    std::signal(SIGXFSZ, [](int /*signal*/) {});
    try {
        const Command command = parseCommandLine(argc, argv);
        return static_cast<int>(std::visit([](const auto& chosen) { return perform(chosen); }, command));
    } catch (const std::exception& error) {
        std::cerr << "vostrel-host: " << error.what() << '\n';
        return static_cast<int>(ExitStatus::failure);
    }
}
