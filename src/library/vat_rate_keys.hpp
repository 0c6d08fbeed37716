#pragma once

#include <array>

/// The numbers that stand for VAT rates in documents and registers. A key names a slot, not a percentage:
/// 22 is the standard rate also when that is 23%.
namespace vostrel::KluczStawki {

constexpr int A = 22;  ///< the standard rate
constexpr int B = 7;
constexpr int C = 12;
constexpr int D = 3;
constexpr int zerowa = 0;
constexpr int zwolniona = -1;
constexpr int niePodlega = -2;
constexpr int bezOdliczenia = -3;
constexpr int techniczna = 99;  ///< a technical 0%

/// The previous period's rates, offered again during a transitional period.
constexpr int przejsciowaA = 81;
constexpr int przejsciowaC = 82;
constexpr int przejsciowaB = 83;
constexpr int przejsciowaD = 84;

/// Every key that a period can hold, in the order of the slots of a per-rate table.
inline constexpr std::array wszystkie{
    A, B, C, D, zerowa, zwolniona, niePodlega, przejsciowaA, przejsciowaC, przejsciowaB, przejsciowaD};

}  // namespace vostrel::KluczStawki
