#pragma once

#include <string>
#include <string_view>

namespace vostrel::KsiegowanieAutomatyczne {

/// Whether a rule's condition is blank, or gives a logical true on the current record. In it "KLIENT:" and a
/// field's name stand for that field of the contractor. One that cannot be evaluated is false, after a message.
bool warunekSpelniony(const std::string& cWarunek, std::string_view cKlient);

}  // namespace vostrel::KsiegowanieAutomatyczne
