/*
 * Turns the program's arguments into one `Command` with the CLI11 library. Each `describe` ties
 * options to the fields of a command struct, which parsing then fills in place, so the structs
 * must live until parsing is over. The result is a copy of the struct that was asked for, or an
 * exit status when parsing ended early.
 */
#include "host/command_line.hpp"

#include <CLI/CLI.hpp>

namespace vostrel::host {
namespace {

// Both ends are allowed. The empty description keeps the range out of the help text.
CLI::Validator fourDigits() {
    return CLI::Range(1000, 9999).description("");
}

// The error is a `CLI::ParseError`, so a bad day ends as wrong usage like any other bad argument.
Date dayOf(const std::string& text) {
    const Date day = Date::fromIso(text);
    if (day.empty())
        throw CLI::ValidationError("--today", text + " is no day in the form 2024-05-10");
    return day;
}

void describe(CLI::App& app, RunCommand& run) {
    app.add_option("--root", run.root, "The firm's data root; without one there are no tables")
        ->type_name("ROOT")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--year", run.year, "The accounting year; by default the firm's newest, else today's")
        ->type_name("YEAR")
        ->check(fourDigits());
    app.add_option_function<std::string>(
           "--today", [&run](const std::string& text) { run.today = dayOf(text); }, "The day to take for today")
        ->type_name("YYYY-MM-DD");
    app.add_flag("--json", run.json, "Write one JSON object a line");
    // Without this limit a list option would swallow the arguments after it: in `-e "1+1"
    // lines.txt` the file must be left for SCRIPT.
    app.add_option("-e", run.expressions, "An expression to evaluate; may be repeated")
        ->type_name("EXPR")
        ->allow_extra_args(false);
    app.add_option("SCRIPT", run.script, "A file with one expression a line; by default standard input")
        ->type_name("")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
}

void describe(CLI::App& app, InitCommand& init) {
    // Unlike `--root`, this is not checked to exist, so a folder still to be made is accepted.
    app.add_option("ROOT", init.root, "The firm's data root")->type_name("")->required();
    // `--years 2023,2024 data` gives two years, each checked by itself, and leaves `data` for
    // ROOT.
    app.add_option("--years", init.years, "The accounting years, such as 2023,2024")
        ->type_name("YEARS")
        ->required()
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(fourDigits());
    app.add_flag("--sql", init.sql, "Keep the tables in an SQL database instead of DBF files");
}

}  // namespace

Command parseCommandLine(int argc, const char* const* argv) {
    RunCommand run;
    InitCommand init;
    CLI::App app("Loads the Vostrel library and evaluates expressions against a firm's data.", "vostrel-host");
    describe(app, run);
    CLI::App& initApp = *app.add_subcommand("init", "Make a firm's year folders and empty tables; overwrites nothing");
    describe(initApp, init);
    // Options for evaluating make no sense beside `init`, so `--json init` is refused. The loop
    // sees just the options added before it.
    for (CLI::Option* option : app.get_options())
        initApp.excludes(option);
    app.set_version_flag("--version", "vostrel-host " VOSTREL_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too. `exit` prints the text that belongs to each
        // and returns 0 for these two.
        return app.exit(error) == 0 ? ExitStatus::success : ExitStatus::wrongUsage;
    }
    return initApp.parsed() ? Command(init) : Command(run);
}

}  // namespace vostrel::host
