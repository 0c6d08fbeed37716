#pragma once

#include <string>

// A reader that compares the stamp with the one it saw last learns whether this process has changed the
// accounting documents since. The stamp is stored nowhere.
namespace vostrel::FunkcjeKsiegowe {

/// The date and time of the last change, "31-01-2024 14:05:09"; before any, of the first read.
std::string dataOstatniejModyfikacji();

/// Records a change. One stamp serves all the tables.
void zmianaWDokumentachKsiegowych();

}  // namespace vostrel::FunkcjeKsiegowe
