/*
 * Registers the annual-return classes and functions with the runtime, under the names by which
 * host code calls them. The quoted names are the contract: a C++ method may be renamed freely, its
 * text here may not.
 */
#include "annual/form_set.hpp"
#include "annual/launcher.hpp"
#include "annual/program.hpp"
#include "annual/sequential_data.hpp"
#include "annual/stored_returns.hpp"
#include "annual/versions.hpp"
#include "library/publishing.hpp"

namespace vostrel {

VOSTREL_CLASS(ZELVANA, "Zelvana", c) {
    using namespace Zelvana;
    // These are free functions of a namespace, so this class registers no constructor and has no
    // state.
    c.method("pobierz", pobierz);
    c.method("uruchom", uruchom);
    c.method("jestZainstalowane", jestZainstalowane);
    c.method("WczytajInformacjeOZestawieniach", WczytajInformacjeOZestawieniach);
    c.method("WczytajInformacjeOZestawieniu", WczytajInformacjeOZestawieniu);
    c.method("ZInfoZestawieniaDataModyfikacji", ZInfoZestawieniaDataModyfikacji);
    c.method("ZInfoZestawieniaInformacja", ZInfoZestawieniaInformacja);
    c.method("ZInfoZestawieniaPlik", ZInfoZestawieniaPlik);
    c.method("DrukujZestawienieIUPODoPDF", DrukujZestawienieIUPODoPDF);
}

// The name comes from the constant that is also given to the deserialiser for stored returns, so
// both change together.
VOSTREL_CLASS(ZVZESTAWFORMULARZY, ZVZestawFormularzy::cKlasa, c) {
    c.constructor<ZVZestawFormularzy>();
    c.variable("Nazwa", &ZVZestawFormularzy::Nazwa);
    c.variable("Plik", &ZVZestawFormularzy::Plik);
    // Reading a stored return sends this very name to the header object to get its date.
    c.variable("dataModyfikacji", &ZVZestawFormularzy::dataModyfikacji);
    c.variable("dataUtworzenia", &ZVZestawFormularzy::dataUtworzenia);
    c.variable("dataDrukowania", &ZVZestawFormularzy::dataDrukowania);
    c.variable("lAutomatycznyZapisQV", &ZVZestawFormularzy::lAutomatycznyZapisQV);
    c.chained("init", &ZVZestawFormularzy::init);
    c.method("Ciag", &ZVZestawFormularzy::Ciag);
}

VOSTREL_CLASS(ZVBINEKSPORT, "ZVBinEksport", c) {
    c.constructor<ZVBinEksport>();
    c.method("Zapisz", &ZVBinEksport::Zapisz);
    c.method("Czytaj", &ZVBinEksport::Czytaj);
    c.method("CzytajC", &ZVBinEksport::CzytajC);
    c.method("CzytajN", &ZVBinEksport::CzytajN);
    c.method("CzytajL", &ZVBinEksport::CzytajL);
    c.method("CzyCosDoCzytania", &ZVBinEksport::CzyCosDoCzytania);
    // One method serves as reader and writer, because it replaces the array only when it is given
    // one.
    c.property("Dane", &ZVBinEksport::Dane, &ZVBinEksport::Dane);
    c.chained("Init", &ZVBinEksport::Init);
}

VOSTREL_CLASS(ZELVANALAUNCHER, "ZelvanaLauncher", c) {
    c.inherits("OknoModalne");
    c.constructor<ZelvanaLauncher>();
    c.chained("init", &ZelvanaLauncher::init);
    c.chained("uruchom", &ZelvanaLauncher::uruchom);
    c.chained("usun", &ZelvanaLauncher::usun);
    c.method("uaktualnijPrzyciski", &ZelvanaLauncher::uaktualnijPrzyciski);
    c.method("SortPozycje", SortPozycje);
}

// Answers how many of the listed versions lie below the given one, but lifts fractions to at least
// step 4: 4 gives 1, 4.5 gives 4, and 26 gives 15.
VOSTREL_FUNCTION(ZVWERSJANADUZA, ZVWersjaNaDuza);

}  // namespace vostrel
