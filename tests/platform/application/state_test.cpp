/*
 * Exercises the application's shared state from two sides: as script text run by eval, and through
 * C++ accessors such as oFirma(), oUstawieniaFirmy() and Opcje(). Several tests assign on one side
 * and read on the other, so they hold only while both reach the same objects.
 */
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/application/options.hpp"
#include "platform/application/settings_files.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

TEST(ApplicationState, StartsAsAVatPayerThatKeepsTheBook) {
    fixToday({2024, 5, 10});
    EXPECT_EQ(eval("{MiesiacKsiegowy, MagazynIMPP, IloscIMPP, MarzaIMPP, CzyOdliczacKwoteWolna, MiesiacE[10]}"),
              (Array{5, 2, 3, 2, true, "Październik"}));
    EXPECT_EQ(eval("{oFirma:pkpir, oFirma:ryczalt, oFirma:PobierzRodzajPKPiR(), oFirma:CzyWVAT()}"),
              (Array{true, false, 3, true}));
    EXPECT_EQ(eval("{oUstawieniaFirmy:SWOCKL, oUstawieniaFirmy:KSEF}"), (Array{0, NIL}));
}

TEST(ApplicationState, ShowsTheRulesWhatAScriptAssigns) {
    for (const char* line : {"cKontrahentBrak := 'BRAK'", "oFirma:vat := .F.", "oFirma:MetodaKasowa[3] := 'T'",
                             "oFirma:MetodaKasowa[4] := 'T '", "oFirma:zawieszoneMiesiace := {2, 7}",
                             "oFirma:gospodarkaMagazynowa := 1", "Opcje:AktualizacjaKursyZrodlo := NIL"})
        eval(line);

    EXPECT_EQ(cKontrahentBrak(), "BRAK");
    EXPECT_FALSE(oFirma().CzyWVATWogole());
    // Months 0 and 13 lie just outside the year and must answer false. Month 3 was given 'T' and
    // counts; month 4 was given 'T ' and does not, so the trailing blank matters.
    for (int month = 0; month <= 13; ++month)
        EXPECT_EQ(oFirma().czyMetodaKasowa(month), month == 3) << month;
    EXPECT_EQ(eval("{oFirma:zawieszona, oFirma:zawieszona(7), oFirma:zawieszona(3)}"), (Array{true, true, false}));
    EXPECT_TRUE(oFirma().gospodarkaMagazynowa);
    EXPECT_EQ(Opcje().AktualizacjaKursyZrodlo.text(), "");
}

TEST(ApplicationState, KeepsItsObjectsWhateverIsAssignedToThem) {
    // Taken before the assignments and read after them: a new Firma resets this object in place,
    // so ryczalt turns false through the old reference.
    Firma& firm = oFirma();
    firm.ryczalt = true;
    EXPECT_NE(errorOf([] { eval("oFirma := NIL"); }), "no error");
    EXPECT_NE(errorOf([] { eval("oFirma := Opcje"); }), "no error");
    EXPECT_TRUE(firm.ryczalt);
    eval("oFirma := Firma():new()");
    EXPECT_FALSE(firm.ryczalt);
}

TEST(FirmSettings, TakeAnyCodeAndReadAnotherTypeAsEmpty) {
    eval("oUstawieniaFirmy:ksef_data := '2026-04-01'");
    eval("oUstawieniaFirmy:DUPL_NIP := '  '");
    const Setting start = oUstawieniaFirmy()["KSEF_DATA"];
    EXPECT_TRUE(start);
    // The stored value is text that merely looks like a date. It counts as set, but is not
    // converted.
    EXPECT_EQ(start.date(), Date());
    EXPECT_FALSE(start.logical());
    // Two blanks count as no value.
    EXPECT_FALSE(oUstawieniaFirmy()["DUPL_NIP"]);
    EXPECT_EQ(oUstawieniaFirmy()["TNLLPP"].integer(), 0);
}

TEST(SettingsFile, IsReadAfreshAndOverridesTheBaseAddresses) {
    EXPECT_EQ(Adresy::NBP_API.baseAddress(), "https://api.nbp.pl");

    const TemporaryFolder root;
    KatalogKorzenia() = root.path() + '\\';
    replaceFile(root / "Ustawienia.ini", "[Adresy]\nNBP_API=http://127.0.0.1:81/\n[Aktualizacja]\nKursy=Nie\n");
    // The default was already read above, so this passes only if the file is looked up again. The
    // address loses its closing slash.
    EXPECT_EQ(Adresy::NBP_API.baseAddress(), "http://127.0.0.1:81");
    EXPECT_EQ(Adresy::EBC.baseAddress(), "https://data-api.ecb.europa.eu");
    EXPECT_EQ(eval("Ustawienia():ini('Ustawienia', .T.):get('Aktualizacja', 'Kursy')"), "Nie");
}

}  // namespace
}  // namespace vostrel
