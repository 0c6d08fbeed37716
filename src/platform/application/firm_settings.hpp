#pragma once

#include <string_view>

#include "platform/application/setting.hpp"
#include "platform/runtime/names.hpp"

namespace vostrel {

/// The firm's settings by their codes. To the host every code is a member; one never set is NIL.
///
///     if (oUstawieniaFirmy()["KSEF"]) ...
///     const Date dZamkniecie = oUstawieniaFirmy()["ZAMK_DATA"].date();
class UstawieniaFirmy final : public Object {
public:
    Setting operator[](std::string_view code) const;

    std::string_view className() const override { return "UstawieniaFirmy"; }
    Value receive(std::string_view code, Arguments arguments) override;
    void assign(std::string_view code, Value value) override;

private:
    NameMap<Value> values_{{"SWOCKL", 0}};
};

UstawieniaFirmy& oUstawieniaFirmy();

}  // namespace vostrel
