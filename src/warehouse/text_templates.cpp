/*
 * Loads and saves the print texts as one XML element each under a `Szablony` root. Both directions
 * walk the `aTeksty` table of names and member pointers, so a text listed there is read and
 * written alike. `init` has to come first, since it sets the folder that `plik()` puts before the
 * file name.
 */
#include "warehouse/text_templates.hpp"

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/xml_document.hpp"

namespace vostrel {

void Szablony::init(const std::optional<std::string>& cKatalog) {
    cKatalog_ = cKatalog.value_or(KatalogKorzenia());
}

void Szablony::load() {
    XmlDocument oDokument;
    if (pathExists(plik()))
        oDokument.loadFile(plik(), XmlDocument::Tops::one);
    for (const auto& [cNazwa, zmienna] : aTeksty)
        this->*zmienna = oDokument.selectTextValue("/Szablony/" + std::string(cNazwa));
}

void Szablony::save() const {
    XmlDocument oDokument;
    const XmlObject::Ptr oSzablony = oDokument.addChild("Szablony");
    for (const auto& [cNazwa, zmienna] : aTeksty)
        oSzablony->addChild(cNazwa, trim(this->*zmienna));
    oDokument.saveFile(plik());
}

}  // namespace vostrel
