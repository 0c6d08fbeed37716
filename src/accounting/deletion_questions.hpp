#pragma once

#include <string>

// The questions about what hangs on a deleted entry.
namespace vostrel::FunkcjeKsiegowe {

enum class PytanieKaskady { oDowodWewnetrzny, oDokumentKasowy, oDokumentMagazynowy };

/// True on yes. In a series of deletions the user may answer for all the entries to come.
bool zapytaj(PytanieKaskady pytanie, const std::string& cTekst, bool lWieleDokumentow);

/// Forgets those answers.
void wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych();

}  // namespace vostrel::FunkcjeKsiegowe
