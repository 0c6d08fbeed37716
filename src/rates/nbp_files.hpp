#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/clock.hpp"

namespace vostrel {

/// The national bank's table files, found through its listing of each year, which is kept.
/// It needs nothing of the runtime, so a worker thread may use it.
class PlikiNBP {
public:
    struct Zapytanie {
        std::string cAdres;
        std::string cTabela;  ///< "A" or "B"
        Date dData;
        Moment teraz;
    };

    /// The text of the day's table file: empty when the listing has none, none when a download failed.
    std::optional<std::string> pobierzTabele(const Zapytanie& zapytanie, const std::stop_token& przerwanie);

private:
    struct Spis {
        std::vector<std::string> aPliki;  ///< names such as "a020z160201", the oldest first
        Moment pobrany;

        bool nieaktualny(const Zapytanie& zapytanie) const;
    };

    /// Null when the download failed.
    const Spis* spisRoku(const Zapytanie& zapytanie, const std::stop_token& przerwanie);

    std::map<std::pair<int, std::string>, Spis> aDirs_;
};

}  // namespace vostrel
