#pragma once

// The application's own classes and functions, which the rules reach by name:
//
//     classObject("PortalApi").send("usunDokument");
//
// Here each is a stand-in, listed in host_classes.cpp. A module that defines the same name replaces it.
namespace vostrel {

/// Has the application load `oFirma` anew, for the year that `RokKsiegowy` and `KatalogDanych` name.
void WybierzTaFirme();

}  // namespace vostrel
