#pragma once

#include "platform/morwal/dictionary/vocabulary.hpp"

// Fields that tables of several areas have. Rules compare them across tables with their trailing blanks,
// so each has one width everywhere.
namespace vostrel::tables {

inline Fields contractor(std::string_view name = "NAZWA_SKR") {
    return text(name, 40);
}

inline Fields town(std::string_view name) {
    return text(name, 50);
}

inline Fields postcode(std::string_view name) {
    return text(name, 12);
}

/// A contractor's name and address; `prefix` tells the further sets from the main one.
inline Fields nameAndAddress(std::string_view name, const std::string& prefix = "") {
    // The country is a code as a rule, but users also type its name.
    return {text(name, 200), text(prefix + "ADRES", 100), postcode(prefix + "KOD"), town(prefix + "MIASTO"),
            text(prefix + "KRAJ", 40)};
}

inline Fields taxNumber() {
    return text("NIP", 17);
}

inline Fields pesel(std::string_view name = "PESEL") {
    return text(name, 11);
}

/// A contractor with its data as they stood when the row was written.
inline Fields contractorCopy() {
    return {contractor(), nameAndAddress("NAZWA_PEL"), text("NIP_KOD", 2), taxNumber(), text("ID_WEW", 30)};
}

inline Fields personName(const std::string& prefix = "") {
    return {text(prefix + "NAZWISKO", 40), text(prefix + "IMIE", 30)};
}

inline Fields representative() {
    return text("PRZED_HAND", 10);
}

inline Fields priceGroup() {
    return text("GRUPA_K", 20);
}

inline Fields documentNumber(std::string_view name = "NUMER_DOK") {
    return text(name, 45);
}

inline Fields symbol(std::string_view name = "SYMBOL") {
    return text(name, 3);
}

/// Within a year, the key of a warehouse or sales document; with "K", that of the document it corrects.
inline Fields documentKey(const std::string& prefix = "") {
    return {symbol(prefix + "SYMBOL"), month(prefix + "MIESIAC"), whole(prefix + "NUMER", 9)};
}

inline Key byDocumentKey() {
    return by({"SYMBOL", "MIESIAC", "NUMER"});
}

inline Fields uid() {
    return text("UID", 10);
}

inline Fields eInvoiceReference() {
    return {text("KSEF_REF", 36), text("KSEF_TYP", 3)};
}

inline Fields transactionType() {
    return whole("TYP_FAKT", 2);
}

inline Fields vatRegister() {
    return whole("REJESTR", 2);
}

inline Fields postingState() {
    return whole("STAN", 1);
}

inline Fields currency() {
    return text("WALUTA", 3);
}

inline Fields currencyWithRate() {
    return {currency(), exchangeRate("KURS")};
}

inline Fields rateTable(std::string_view name) {
    return text(name, 30);
}

inline Fields paymentForm(std::string_view name) {
    return text(name, 30);
}

}  // namespace vostrel::tables
