/*
 * Checks the identifiers under which attachments are filed, built from passed values or from the
 * current document.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver attachments("FunkcjeZalacznikowDokumentowMagazynowych");

using DocumentAttachments = FirmTest;
ON_BOTH_STORAGES(DocumentAttachments);

TEST_P(DocumentAttachments, AreFiledUnderTheNumberWithoutSlashesAndTheUid) {
    EXPECT_EQ(attachments("obiekt"), "Dokument magazynowy");
    EXPECT_EQ(attachments("identyfikator", 2024, "PZ ", 3, 12, "7/A", "U"), "PZ 12-03-2024-U");

    // Both kinds of slash become a hyphen, so 12/2024\A gives 12-2024-A.
    standOn("OBROTYD", {{"SYMBOL", "FA "}, {"NUMER", 12}, {"FAKTURA", "12/2024\\A"}, {"UID", "0123456789"}});
    EXPECT_EQ(attachments("identyfikator"), "FA 12-2024-A-0123456789");
    // A blank invoice number falls back on number 12 and the year.
    EXPECT_EQ(attachments("identyfikator", NIL, NIL, NIL, NIL, " ", "U"), "FA 12-2024-U");
}

}  // namespace
}  // namespace vostrel
