#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "annual/entries.hpp"
#include "platform/tekra/windows/buttons.hpp"
#include "platform/tekra/windows/modal_window.hpp"
#include "platform/tekra/windows/tree.hpp"

namespace vostrel {

/// The window in which the user starts the annual-return program, on a new or a stored return, or deletes one.
class ZelvanaLauncher final : public OknoModalne {
public:
    std::string_view className() const override { return "ZelvanaLauncher"; }

    /// Creates, shows and fills the window of a tax year; left out, of the current accounting year.
    void init(std::optional<int> nRokPodatkowy);

    /// Starts the program for the marked item and closes the window; does nothing on a person's group.
    void uruchom();
    /// Deletes every version of the marked return, once the user agrees.
    void usun();
    /// Enables "Usuń" only on a stored return.
    void uaktualnijPrzyciski();

private:
    void tworzPola();
    void organizujPrzyciski();
    void uzupelnijPozycje();

    /// An action that keeps the window alive while it runs.
    Action akcja(void (ZelvanaLauncher::*bMetoda)());
    std::optional<PozycjaZelvany> zaznaczoneZestawienie() const;

    int nRok = 0;
    std::shared_ptr<PoleRozgalezione> oLista;
    std::vector<std::shared_ptr<PrzyciskZIkona>> aPrzyciski;
    std::vector<PozycjaZelvany> aPozycje;
};

}  // namespace vostrel
