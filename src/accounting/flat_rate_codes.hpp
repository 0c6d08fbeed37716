#pragma once

// A flat-rate entry stores a code for its rate in `KSIEGA`, while the rates of a year go by their position in the
// host's list. The two differ because code 5, which stands for no rate, comes last in the list.
namespace vostrel {

namespace StawkaRyczaltu {

constexpr int liczbaStawek = 9;
constexpr int kodBezStawki = 5;
constexpr int pozycjaBezStawki = liczbaStawek + 1;

}  // namespace StawkaRyczaltu

/// The list position of a stored code; the last one for a number that is no code.
constexpr int STAWKARYCZALTUBAZADOCOMBO(int nKod) {
    using namespace StawkaRyczaltu;
    if (nKod <= 0 || nKod == kodBezStawki || nKod > pozycjaBezStawki)
        return pozycjaBezStawki;
    return nKod > kodBezStawki ? nKod - 1 : nKod;
}

/// The stored code of a list position.
constexpr int STAWKARYCZALTUCOMBODOBAZA(int nPozycja) {
    using namespace StawkaRyczaltu;
    if (nPozycja == pozycjaBezStawki)
        return kodBezStawki;
    return nPozycja >= kodBezStawki ? nPozycja + 1 : nPozycja;
}

}  // namespace vostrel
