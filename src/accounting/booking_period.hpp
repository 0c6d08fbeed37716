#pragma once

#include <memory>

#include "platform/runtime/object.hpp"
#include "platform/runtime/row.hpp"

// When an entry is booked: on the day that its own fields give or, for an expense of a firm that
// books so, on the date of its document.
namespace vostrel::FunkcjeKsiegowe {

/// An object that answers `Rok`, such as a record enumerator; null when left out.
using ZrodloRoku = std::shared_ptr<Object>;

/// The day of `MIES_KS` and `DZIEN`. Its year is the first there is of `ROK_KS`, `ROK`, the enumerator's and the
/// accounting year. Empty when there is no such day.
Date dataZPolKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator);

Date dataKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator = {});
int dzienKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator = {});
int miesiacKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator = {});
/// Unlike the date, it puts the enumerator's year first, and takes a year field even when that holds 0.
int rokKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator = {});

}  // namespace vostrel::FunkcjeKsiegowe
