/*
 * Finds and starts the annual-return program that belongs to a tax year. The year decides the
 * path: from 2018 on a file in the host's own folder, before that a folder taken from the
 * registry. The command line starts with the firm's switches, and each parameter then adds its own
 * piece.
 */
#include "annual/program.hpp"

#include "platform/application/settings_files.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/processes.hpp"
#include "platform/morwal/system.hpp"
#include "platform/runtime/command_line.hpp"
#include "platform/runtime/files.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {
namespace {

/// From this year on the program lies in the host's folder; earlier ones were installed on their own.
constexpr int nPierwszyRokWKataloguProgramu = 2018;

std::string instPath(int nRok) {
    constexpr Decimal nKluczUzytkownika = 0x8000'0001U;  // HKEY_CURRENT_USER
    return QUERYREGISTRY(nKluczUzytkownika, "Software\\Zelvana " + STRTRIM(nRok), "InstPath");
}

std::string programWKataloguProgramu(int nRok) {
    return KatalogProgramu() + "/Zv" + STRTRIM(nRok) + ".exe";
}

/// None for an old year that the registry does not know.
std::optional<std::string> program(int nRok) {
    if (nRok >= nPierwszyRokWKataloguProgramu)
        return programWKataloguProgramu(nRok);
    const std::string cKatalog = instPath(nRok);
    // Without this test an empty folder would give the path "/Velt.exe", which looks valid but
    // points to the root of the drive.
    return cKatalog.empty() ? std::nullopt : std::optional(cKatalog + "/Velt.exe");
}

std::string argumentyFirmy() {
    // The text ends without a blank, so whatever is appended has to bring its own.
    return std::string(Diagnostyka::wlaczona() ? "-d " : "") + "-f " + quotedArgument(NORMALIZEDIR(KatalogKorzenia()));
}

std::string argument(const Value& xParametr) {
    if (xParametr.isText())
        return ' ' + quotedArgument(xParametr.text());
    // A pair becomes a switch and its value: {"qvwimie", x} adds " -qvwimie " and then x, quoted.
    // The elements are counted from 1 here.
    if (xParametr.isArray())
        return " -" + xParametr.array().at(1).text() + ' ' + quotedArgument(xParametr.array().at(2).text());
    Diagnostyka::assertFailed();
    return "";
}

}  // namespace

void Zelvana::pobierz() {
    OPENWEB(Adresy::ZELVANA.baseAddress() + "/zv");
}

bool Zelvana::jestZainstalowane(int nRok) {
    const std::optional<std::string> cProgram = program(nRok);
    // A year without a known path counts as not installed, and no file is looked up.
    return cProgram && fileStatus(*cProgram);
}

void Zelvana::uruchom(int nRok, const std::optional<Array>& aParametry) {
    std::string cArgumenty = argumentyFirmy();
    for (const Value& xParametr : aParametry.value_or(Array()))
        cArgumenty += argument(xParametr);
    // If an old year has no path in the registry, nothing is started and no message appears.
    if (const std::optional<std::string> cProgram = program(nRok))
        URUCHOM(*cProgram, nRok >= nPierwszyRokWKataloguProgramu ? cArgumenty : "");
}

void Zelvana::DrukujZestawienieIUPODoPDF(int nRok, std::string_view cZestawienie, std::string_view cPdf) {
    // The path is built without asking the registry, which fits the years from 2018 on. The PDF
    // goes before the return on the command line.
    URUCHOMSTDOUT(programWKataloguProgramu(nRok),
                  argumentyFirmy() + " -pdf " + quotedArgument(cPdf) + ' ' + quotedArgument(cZestawienie));
}

}  // namespace vostrel
