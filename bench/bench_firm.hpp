#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morwal/firm_setup.hpp"
#include "platform/runtime/runtime.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel::bench {

/// A runtime, and in it a temporary firm that has the years 2023 and 2024 and is in 2024.
///
///     const BenchFirm firm(FirmStorage::files);
///     firm.fill("WPISY", 100'000, [](int number) { return Fields{{"KONTO", number}}; });
class BenchFirm {
public:
    using Fields = std::vector<FieldValue>;

    explicit BenchFirm(FirmStorage storage);

    std::string databasePath() const { return folder_ / "firma.sqlite"; }

    /// Adds what `row` answers for 1 to `count`, as `addRow` would but faster. Every row names the same fields
    /// in the same order. The year defaults to the current one.
    void fill(std::string_view table, int count, const std::function<Fields(int number)>& row,
              std::optional<int> year = {}) const;

private:
    TemporaryFolder folder_;
    Runtime runtime_;
};

}  // namespace vostrel::bench
