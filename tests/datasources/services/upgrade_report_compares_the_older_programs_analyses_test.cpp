// The upgrade report's first part: the analyses the older program left beside
// the database (base.CX3) opened as a data source and compared with the
// upgraded database's, as the change report against a given data source.
#include "ChangeReportTestSupport.h"

#include "common/Cp1252.h"

#include <QFileInfo>

using namespace ChangeReportTest;

namespace {

class UpgradeReport : public PublishedDatabase {};

TEST_F(UpgradeReport, ARenamedDocumentIsShownAmongTheChangedWithoutASummary)
{
    source_.Add(QStringLiteral("Apple tart"), 101).Value(0, 100.0f).Value(1, 900.0f);
    document(101, QStringLiteral("Apple pie"), Analysis{{{1, 900.0f}}, {}, {}, 0});
    document(102, QStringLiteral("Banana"), Analysis{{{1, 400.0f}}, {}, {}, 0}); // not in the older analyses
    source_.WriteTo(folder_.path(), QStringLiteral("Foods.CX3"));
    open();

    ASSERT_TRUE(session_.IsUpgradeReport());
    const QString page = Cp1252::Decode(DataSourceTest::FileBytes(session_.UpgradeReportPath()));
    EXPECT_FALSE(QFileInfo::exists(folder_.Path(QStringLiteral("Foods.CX3"))));

    const QStringList part1{QStringLiteral("<h3>CHANGED DOCUMENTS</h3>"),
                            QStringLiteral("<tr><td><table><tr><td><p><b>Apple pie  (Main)</b></p></td></tr>"
                                           "<tr><td><table><tr><td><table>"),
                            QStringLiteral("Renamed from: Apple tart"),
                            QStringLiteral("</table></td></tr></table></tr></table></td></tr></table>"),
                            QString(),
                            QStringLiteral("<h3>UNCHANGED DOCUMENTS</h3>"),
                            QString(),
                            QStringLiteral("Apple pie  (Main)<br>"),
                            QString()};
    EXPECT_TRUE(page.contains(Lines(part1))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("SUMMARY OF CHANGED DOCUMENTS")));
    EXPECT_FALSE(page.contains(QStringLiteral("NEW DOCUMENTS")));
    EXPECT_FALSE(page.contains(QStringLiteral("Banana")));

    // The progress window's bar follows the documents.
    EXPECT_EQ(progress_->steps.mid(0, 5),
              QStringList({"show 1 Generating part 1 of upgrade report", "restart 2 Generating part 1 of upgrade report",
                           "step 0 ", "step 1 ", "close"}));
}

} // namespace
