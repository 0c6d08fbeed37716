#pragma once

/// The widths that texts are filled to before they are looked up.
namespace vostrel::SzerokoscKlucza {

constexpr int numerDokumentu = 45;
constexpr int numerKSeF = 36;
constexpr int indeksTowaru = 30;
constexpr int numerDokumentuSrodkaTrwalego = 30;
constexpr int nazwaSzablonu = 25;
constexpr int nip = 17;
constexpr int magazyn = 3;
constexpr int symbol = 3;

}  // namespace vostrel::SzerokoscKlucza
