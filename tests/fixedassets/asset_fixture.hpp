#pragma once

#include "support/firm.hpp"

namespace vostrel {

inline const Receiver depreciation("FunkcjeAmortyzacji");

class AssetTest : public FirmTest {
protected:
    /// An asset worth 12,000, in use since 2023 and written off by 100 a month.
    static Fields assetOf(const std::string& cNumer) {
        return {{"NR_INWEN", cNumer},
                {"AMORTYZ", 1},
                {"ST_AMORT", 10},
                {"WSKAZNIK", 1},
                {"WART_POCZ", 12000},
                {"DATA_ZAK", Date(2023, 6, 1)},
                {"DATA_PRZ", Date(2023, 6, 15)}};
    }

    /// Stands on a new asset of `assetOf`, but for `changes`.
    RowView standOnAsset(const Fields& changes = {}) {
        number_ = "ST/" + std::to_string(++count_);
        const RowView asset = standOn("SRODKI", assetOf(number_));
        asset.set(changes);
        return asset;
    }

    /// Of the newest asset.
    const std::string& number() const { return number_; }

    void addDocument(const char* kind, Date date, Fields fields) const {
        fields.insert(fields.end(), {{"NR_INWEN", number_}, {"DOKUMENT", kind}, {"DATA_DOK", date}});
        addRow("DOKUMENT", fields, date.year());
    }

    void addWriteOff(int year, int month, const Decimal& amount) const {
        addRow("AMORTYZ", {{"NR_INWEN", number_}, {"MSC_AMO", month}, {"WARTOSC", amount}}, year);
    }

private:
    int count_ = 0;
    std::string number_;
};

}  // namespace vostrel
