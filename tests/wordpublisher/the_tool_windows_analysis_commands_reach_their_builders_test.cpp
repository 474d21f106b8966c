// The tool window's menus and the NIP button reach the analysis tables, the
// panel and the serves, yield and person values by menu and caption; the two
// "With Captions" items and the two "RDIs" items are told apart by their menu,
// and a caption no builder has is not run.
#include "PublishedTableFixture.h"

#include "wordpublisher/AnalysisCommands.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;

namespace {

TEST(AnalysisCommands, EachMenuItemPlacesWhatItNames)
{
    struct Case {
        const char *menu;
        const char *item;
        bool runs;
        int tables;
        QString firstTag; // the first value placed ("" for none)
    };
    const Case cases[] = {
        {"", "NIP", true, 1, QStringLiteral("SERVESPERPACK")},
        {"Analyses", "RDIs", true, 1, QStringLiteral("A_N_111")},
        {"Analyses", "All Nutrients Table", true, 1, QStringLiteral("A_N_111")},
        {"ServesMenu", "With Captions", true, 0, QStringLiteral("SERVENUM")},
        {"YieldMenu", "With Captions", true, 0, QStringLiteral("YIELDW")},
        {"YieldMenu", "Yield &Weight", true, 0, QStringLiteral("YIELDW")},
        {"PersonMenu", "All &Details", true, 0, QStringLiteral("PDETAIL")},
        {"PersonMenu", "&Age", true, 0, QString()},
        {"Graphs", "RDIs", false, 0, QString()},
        {"Analyses", "Goals", false, 0, QString()},
    };
    for (const Case &c : cases) {
        Source source;
        MakeFoodRecord(source);
        source.references.rdiValues = {{111, 8700.0f}};
        FieldValueTable values;
        DocumentVariableMap variables;
        BuildFieldValues(source, variables, values);
        Docx::DocxPackage package = TwoParagraphs({{QStringLiteral("ISDIET"), QStringLiteral("True")}});
        WorkingDocument document{package, values, false};
        CountingProgress progress;
        Docx::TextPosition caret{0, 9};
        const bool ran = RunAnalysisCommand(QString::fromLatin1(c.menu), QString::fromLatin1(c.item), document, source,
                                            caret, progress);
        const std::string what = std::string(c.menu) + " " + c.item;
        EXPECT_EQ(ran, c.runs) << what;
        EXPECT_EQ(int(package.Body().Tables().size()), c.tables) << what;
        const auto controls = package.Body().Controls();
        EXPECT_EQ(controls.empty() ? QString() : controls.front().tag, c.firstTag) << what;
        if (c.tables > 0) {
            EXPECT_FALSE(package.Body().IsInTableCell(caret)) << what << ": the caret goes after the table";
        }
    }
}

} // namespace
