#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// The texts that the host prints on RW and RN documents, kept in the file "Szablony.xml".
class Szablony final : public Object {
public:
    std::string_view className() const override { return "Szablony"; }

    /// The file's folder, with its closing separator; left out, the data root. Loads nothing.
    void init(const std::optional<std::string>& cKatalog);
    /// A text that the file lacks becomes empty, and without a file all do. A damaged file raises an error.
    void load();
    /// Writes the whole file, each text trimmed.
    void save() const;

    std::string RWTytul;
    std::string RWNaglowek;
    std::string RWStopka;
    std::string RNTytul;
    std::string RNNaglowek;
    std::string RNStopka;
    std::string RPodpis;

    struct Tekst {
        std::string_view cNazwa;  ///< of the variable, and of its element in the file
        std::string Szablony::*zmienna;
    };

    static constexpr std::array<Tekst, 7> aTeksty{{
        {"RWTytul", &Szablony::RWTytul},
        {"RWNaglowek", &Szablony::RWNaglowek},
        {"RWStopka", &Szablony::RWStopka},
        {"RNTytul", &Szablony::RNTytul},
        {"RNNaglowek", &Szablony::RNNaglowek},
        {"RNStopka", &Szablony::RNStopka},
        {"RPodpis", &Szablony::RPodpis},
    }};

private:
    std::string plik() const { return cKatalog_ + "Szablony.xml"; }

    std::string cKatalog_;
};

}  // namespace vostrel
