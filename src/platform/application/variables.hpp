#pragma once

#include <string>

#include "platform/runtime/value.hpp"

// The application's plain variables. Those that say where the tables are stand in morwal/data_folders.hpp.
namespace vostrel {

/// The current accounting month.
int& MiesiacKsiegowy();
/// The twelve month names: `MiesiacE().at(1)` is "Styczeń".
Array& MiesiacE();

/// Whether the firm pays the flat-rate tax. The application keeps it apart from `oFirma().ryczalt`.
bool& Ryczalt();
/// Whether income tax by the scale deducts the tax-reducing amount.
bool& CzyOdliczacKwoteWolna();

/// The decimals of unit prices, of quantities and of margin percentages.
int& MagazynIMPP();
int& IloscIMPP();
int& MarzaIMPP();
/// Whether warehouse sale prices are entered gross.
bool& CenyBrutto();

/// The current warehouse: its code, name and kind.
std::string& cDomyslnyMagazyn();
std::string& cDomyslnyMagazynNazwa();
int& nDomyslnyMagazynTyp();

/// The short names of the pseudo-contractors; empty when there is no such record.
std::string& cKontrahentIncydentalny();
std::string& cKontrahentAnonimowy();
std::string& cKontrahentBrak();

/// The identifiers of a list row's icons: an e-invoice, one issued offline, a paper clip, and none.
Value& IkonaKSeF();
Value& IkonaKSeFOffline();
Value& IkonaZalacznika();
Value& IkonaBrak();

}  // namespace vostrel
