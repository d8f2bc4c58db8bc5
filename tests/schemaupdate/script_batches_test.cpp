// Splitting update scripts on GO lines: which lines separate, which batches go.
#include "schemaupdate/script_batches.h"

#include <gtest/gtest.h>

using navirko::IsScriptSeparator;
using navirko::SplitScriptBatches;

TEST(ScriptBatchesTest, SeparatorLines)
{
    const struct {
        const char *name;
        QString line;
        bool separator;
    } cases[] = {
        {"upper", "GO", true},
        {"lower", "go", true},
        {"mixed", "Go", true},
        {"blanks around", " GO ", true},
        {"tab and carriage return", "\tGO\r", true},
        {"comment after", "GO -- x", false},
        {"count after", "GO 2", false},
        {"longer word", "GOTO", false},
        {"inside a line", "SELECT 1 GO", false},
        {"empty", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsScriptSeparator(c.line), c.separator);
    }
}

TEST(ScriptBatchesTest, BatchesOfScripts)
{
    const struct {
        const char *name;
        QString script;
        QStringList batches;
    } cases[] = {
        {"five lines, last batch without separator", "A\ngo\nB\n GO \nC", {"A", "B", "C"}},
        {"separator first", "GO\nA\nGO", {"A"}},
        {"two separators in a row", "A\nGO\nGO\nB\n", {"A", "B"}},
        {"lines kept unchanged, blank lines inside", "  A1 \n\nA2\r\nGO -- x\nGOTO", {"  A1 \n\nA2\nGO -- x\nGOTO"}},
        {"only separators", "GO\ngo\n", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitScriptBatches(c.script), c.batches);
    }
}
