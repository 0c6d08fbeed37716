#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/firm_setup.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {

using Fields = std::vector<FieldValue>;

/// A test with a new, empty firm that has the years 2023 and 2024, and is in 2024. It runs on both storages:
///
///     using Payments = FirmTest;
///     ON_BOTH_STORAGES(Payments);
///     TEST_P(Payments, AddUp) { ... }
class FirmTest : public ::testing::TestWithParam<FirmStorage> {
protected:
    FirmTest();

    static bool onSql() { return GetParam() == FirmStorage::sql; }
    const std::string& root() const { return folder_.path(); }

    void addYears(const std::vector<int>& years) const { createFirm(root(), years, GetParam()); }

    /// Adds a row and makes it the current record, as the host does before it asks a rule about it.
    static RowView standOn(std::string_view table, const Fields& fields, std::optional<int> year = {});
    static RowView standOn(std::string_view table, int recordNumber, std::optional<int> year = {});

    /// The given fields of every row of a table, texts without trailing blanks: {{"A", 1}, {"B", 2}}.
    static Value rowsOf(std::string_view table, const std::vector<std::string>& fields, std::optional<int> year = {});

    /// Make an empty table anew: as an older one that lacks some fields, or with further ones.
    void dropFields(std::string_view table, const std::vector<std::string>& fields) const;
    void addFields(std::string_view table, const std::vector<Field>& fields) const;
    void dropTable(std::string_view table) const;

    /// Changes an SQL firm's database as another program would.
    void runSql(const std::string& statement) const;

    /// Another user may then write the firm's tables, but the root's names cannot be read.
    void makeRootUnlistable() const;

private:
    void remake(const TableDefinition& table) const;
    std::vector<std::string> filesOf(const TableDefinition& table) const;

    TemporaryFolder folder_;
};

/// Fails the test unless the selected area and its record are the same at the end of the scope, and no
/// further area is left open.
class [[nodiscard]] ExpectAreaKept {
public:
    ExpectAreaKept();
    ExpectAreaKept(const ExpectAreaKept&) = delete;
    ExpectAreaKept& operator=(const ExpectAreaKept&) = delete;
    ~ExpectAreaKept();

private:
    std::array<int, 3> before_;
};

void PrintTo(FirmStorage storage, std::ostream* stream);

}  // namespace vostrel

#define ON_BOTH_STORAGES(Suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values(::vostrel::FirmStorage::files, ::vostrel::FirmStorage::sql), \
                             ::testing::PrintToStringParamName())
