#include "platform/morwal/data_folders.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/morwal/firm_setup.hpp"
#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

const Receiver daneRoczne("DaneRoczne");

/// The data root's entries, as each caller that walks the years takes them.
struct YearsSeen {
    Value dostepneLata;           ///< what the host and the multi-year rules are told
    std::vector<int> named;       ///< the same, or an error where the root cannot be listed
    std::vector<int> withTables;  ///< the folders that can hold a year's tables, which the rules that write walk
    int opened = 0;               ///< the year that a firm is opened in

    bool operator==(const YearsSeen&) const = default;
};

void PrintTo(const YearsSeen& seen, std::ostream* stream) {
    *stream << seen.dostepneLata << ' ' << ::testing::PrintToString(seen.named) << ' '
            << ::testing::PrintToString(seen.withTables) << ' ' << seen.opened;
}

class YearsUnderRoot : public ::testing::Test {
protected:
    static YearsSeen seen(const std::string& root) {
        openFirm(root);
        return {daneRoczne("dostepneLata"), yearsUnderRoot(YearEntries::named), yearsUnderRoot(YearEntries::folders),
                RokKsiegowy()};
    }
};

TEST_F(YearsUnderRoot, AreEachCallersOwn) {
    struct Case {
        const char* entry;
        bool folder;
        YearsSeen seen;
    };
    // Each beside a folder 2016.
    const Case cases[] = {
        {"1999", true, {Array{1999, 2016}, {1999, 2016}, {1999, 2016}, 2016}},
        {"2017", false, {Array{2016, 2017}, {2016, 2017}, {2016}, 2016}},
        {"0123", true, {Array{2016}, {2016}, {2016}, 2016}},
        {"123", true, {Array{123, 2016}, {123, 2016}, {2016}, 2016}},
        {" 2018", true, {Array{2016, 2018}, {2016, 2018}, {2016}, 2016}},
        {"2018 ", false, {Array{2016, 2018}, {2016, 2018}, {2016}, 2016}},
    };
    for (const auto& [entry, folder, expected] : cases) {
        const TemporaryFolder root;
        makeFolder(root / "2016");
        if (folder)
            makeFolder(root / entry);
        else
            replaceFile(root / entry, "");
        EXPECT_EQ(seen(root.path()), expected) << '"' << entry << '"';
    }
}

TEST_F(YearsUnderRoot, OfARootThatCannotBeListedAreNoneOrAnError) {
    const TemporaryFolder root;
    makeFolder(root / "2016");
    fs::permissions(root.path(), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);

    EXPECT_TRUE(ChildProcess([&] {
                    constexpr uid_t nobody = 65534;
                    ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
                    EXPECT_THAT(errorOf([&] { openFirm(root.path()); }), ::testing::HasSubstr("cannot be listed"));
                    KatalogKorzenia() = root.path() + '\\';
                    EXPECT_EQ(daneRoczne("dostepneLata"), Array());
                    EXPECT_EQ(daneRoczne("istnieje", 2016), true);
                    for (const YearEntries entries : {YearEntries::named, YearEntries::folders})
                        EXPECT_THAT(errorOf([&] { yearsUnderRoot(entries); }),
                                    ::testing::HasSubstr("cannot be listed"));
                }).succeeds());
    fs::permissions(root.path(), fs::perms::all);
}

}  // namespace
}  // namespace vostrel
