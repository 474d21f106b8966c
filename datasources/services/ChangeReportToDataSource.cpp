// The HTML change report of a published database against a data source: each
// published document's analysis of 100 g against the data-source food of the
// same id, with renames, changed values and, against the database's own data
// source, changed declarations and statements. Names come from users and from
// third-party data, so every text is escaped; the page is Windows-1252, and a
// character it cannot hold is written as a numeric character reference.
#include "datasources/services/ChangeReports.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/WordForms.h"
#include "data/access/MyRecordset.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReportSupport.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgressWindow.h"
#include "values/NutVal.h"
#include "values/NutValText.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <vector>

namespace ChangeReports {

namespace {

// Windows-1252 holds ASCII, 0xA0 to 0xFF and these in place of the C1 controls.
bool IsWindows1252(char32_t u)
{
    // Five of the 32 positions from 0x80 to 0x9F have no character in the code page, which leaves
    // these 27.
    static const QSet<char32_t> extra{0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                      0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // The controls U+0080 to U+009F fail all three tests and so are written as references.
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || extra.contains(u);
}

// HTML (already escaped) whose characters Windows-1252 cannot hold become
// numeric character references, so the page loses none of them.
QString Representable(const QString &html)
{
    QString out;
    out.reserve(html.size());
    // Going by whole code points gives a character beyond U+FFFF one reference instead of one for
    // each surrogate half. U+0394 becomes "&#916;".
    for (char32_t u : html.toUcs4()) {
        if (IsWindows1252(u))
            out += QString::fromUcs4(&u, 1);
        else
            out += QStringLiteral("&#%1;").arg(static_cast<uint32_t>(u));
    }
    return out;
}

// Any text that comes from the database, the data source or the platform.
QString Html(const QString &text)
{
    // Escaping has to come first: done afterwards, it would turn the "&" of "&#916;" into "&amp;"
    // and the page would show the code instead of the character.
    return Representable(text.toHtmlEscaped());
}

// Takes finished markup, so callers escape the texts in it with Html beforehand. Those texts pass
// through Representable twice, which is harmless: a reference is plain ASCII and comes out
// unchanged.
void WriteHtmlLine(QTextStream &ts, const QString &html = {})
{
    WriteLine(ts, Representable(html));
}

// The values of a nutrient on the two sides differ enough to report.
bool ValueChanged(NutVal oldValue, NutVal newValue, const QString &oldText, const QString &newText)
{
    // If either side is a status and not an amount, arithmetic would mean nothing, so the
    // formatted texts are compared, without regard to case.
    if (CalcFunctions::IsStatusNutVal(oldValue) || CalcFunctions::IsStatusNutVal(newValue))
        return QString::compare(oldText, newText, Qt::CaseInsensitive) != 0;
    // A value known on one side only is always a change, whatever the number.
    if (CalcFunctions::IsUnknownNutVal(oldValue) != CalcFunctions::IsUnknownNutVal(newValue))
        return true;
    // Equal values end here, which also keeps two zeros out of the division below.
    if (oldValue == newValue)
        return false;
    const double o = oldValue;
    const double n = newValue;
    return std::fabs((o - n) / (o + n) / 2.0) > 0.00001;
}

// Differences of case alone do not count. Blanks do, so the rename test trims both names before
// calling this.
bool SameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Both sides get their statement through the same arguments, so a difference between two texts
// comes from the lists and not from the way they were asked for.
QString Statement(IList &list)
{
    return list.listing(0, false, nullptr, 100, QString());
}

// One line per document, in the order found.
struct DocumentLines {
    // The lines keep the order of adding, while the ids make the test for a repeat quick.
    std::vector<QString> lines;
    QSet<int32_t> ids;
    void add(int32_t id, const QString &line)
    {
        // The first line for an id wins and later calls do nothing, so a document may be added
        // once for each changed nutrient and is still listed once.
        if (ids.contains(id))
            return;
        ids.insert(id);
        lines.push_back(line);
    }
    bool contains(int32_t id) const { return ids.contains(id); }
};

// The lines are written as they are because they were escaped when built; passing them through
// Html again would show the escapes as text.
void WriteSection(QTextStream &ts, const QString &heading, const DocumentLines &documents)
{
    WriteLine(ts);
    WriteLine(ts, heading);
    WriteLine(ts);
    for (const QString &line : documents.lines)
        WriteLine(ts, line + QStringLiteral("<br>"));
}

} // namespace

// Writes the body of the page in one pass over the published documents. Each is analysed on both
// sides, its differences go out as they are found, and its line is kept in the lists that the
// closing sections print.
void CompareToDatasource2(DBClass &session, QTextStream &ts, ReportProgressBar *pb, cxsdrv *fws0)
{
    // Without a given source the comparison is with the database's own one. Only then are
    // declarations and statements compared and the changed and new documents summarised.
    const bool own = fws0 == nullptr;
    const std::shared_ptr<cxsdrv> source = ComparedDataSource(session, fws0);

    WriteHtmlLine(ts, QStringLiteral("<p>Database: ") + Html(session.xDatabasePath()) + QStringLiteral("<br>"));
    WriteHtmlLine(ts, QStringLiteral("Date: ") + Html(LongDateText(Now().date())) + QStringLiteral("<br>"));
    WriteHtmlLine(ts, QStringLiteral("Data Source Version:\t") + QString::number(source->Revision()) +
                          QStringLiteral("<br>"));
    WriteHtmlLine(ts, QStringLiteral("Last Published: \t") +
                          Html(GeneralDateText(source->ReleaseDate().ToDateTime())) + QStringLiteral("</p>"));
    WriteLine(ts);
    WriteLine(ts, QStringLiteral("<h3>CHANGED DOCUMENTS</h3>"));

    DocumentLines unchanged;
    DocumentLines added;
    DocumentLines changed;
    // Differences in these nutrient ids are never reported, however large.
    static const QSet<int32_t> excluded{1048, 1052, 1054};
    const NutrientsRef nutrients = session.Nutrients();

    // A document counts as published by its own flag or by its folder's. The order by name is also
    // the order of the lines in the closing sections.
    auto rs = session.OpenRecordset(QStringLiteral("SELECT d.ID ,d.Name ") + QStringLiteral(" FROM Documents d, Folders f") +
                                    QStringLiteral(" WHERE d.FolderId=f.ID") + QStringLiteral(" AND (") +
                                    QStringLiteral("           d.IsPublished ") +
                                    QStringLiteral("           OR f.IsPublished ") + QStringLiteral("           )") +
                                    QStringLiteral(" ORDER BY d.Name;"));
    // The record count is read after moving to the last row, and MoveFirst then returns to the
    // start for the loop. An empty result skips the block, as there is no row to move to.
    if (pb && !rs->EOF_()) {
        rs->MoveLAst();
        rs->MoveFirst();
        pb->start();
        pb->setMax(rs->RecordCount());
    }

    // The step to the next row is in the loop header, so the continue for a new document still
    // moves on.
    for (int32_t position = 0; !rs->EOF_(); rs->MoveNext(), ++position) {
        const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
        const QString name = rs->FValue(QStringLiteral("Name")).ToString();
        const QString folder = session.FolderName(session.DocFolderID(id));
        // Escaped once here; the table heading and all three lists use this same text as markup.
        const QString line = Html(name) + QStringLiteral("  (") + Html(folder) + QStringLiteral(")");
        QStringList entries;

        if (pb) {
            pb->setValue(position);
        } else {
            InstalledProgressWindow().SetProgressText(QStringLiteral("Analysing ") + name + QStringLiteral("  (") +
                                                      folder + QStringLiteral(")..."));
            InstalledProgressWindow().StepProgress(position, QString());
        }

        // A document the source does not have cannot be compared. It is only noted, and the list
        // is printed only for the database's own source.
        if (!source->Exists(id)) {
            added.add(id, line);
            continue;
        }

        const QString foodName = source->FoodName(id);
        // Names that differ only in case or in trimmed blanks are not a rename.
        if (!SameText(GlobalX::TrimBlanks(name), GlobalX::TrimBlanks(foodName))) {
            entries << QStringLiteral("Renamed from: ") + Html(foodName);
            changed.add(id, line);
        }

        // The published food is calculated through the data source and the current one through the
        // database, both for 100 g of the same id, so the values can be compared directly.
        Composition published;
        QString newFoodName, newId, newMeasureText;
        int16_t mapStatus16 = 0;
        int16_t publishedError = 0;
        source->CalcAmount(Registry(), published, QString(), QString::number(id), QStringLiteral("100"),
                           QStringLiteral("g"), QString(), QString(), newFoodName, newId, newMeasureText,
                           mapStatus16, publishedError, false);
        published.AttemptToDeriveMissingValues();

        // Starts empty and is filled by the session's calculation. It is read only in the branch
        // where both error codes are zero.
        std::shared_ptr<Composition> current;
        float newMeasureG = 0;
        int32_t mapStatus = 0;
        int32_t databaseError = 0;
        session.CalcAmount(current, QString(), QString::number(id), Variant(QStringLiteral("100")),
                           QStringLiteral("g"), 0, QString(), newFoodName, newId, newMeasureG, mapStatus,
                           databaseError);

        bool isChanged = false;
        // Values are compared only when both analyses succeeded. Equal error codes add nothing to
        // the report. With 0 for the published side and 5 for the database, the database error is
        // named; with 5 and 7, only the published one.
        if (publishedError != 0 || databaseError != 0) {
            if (publishedError != databaseError) {
                if (publishedError == 0)
                    entries << QStringLiteral("Error Analysing Database Item: ") + QString::number(databaseError);
                else
                    entries << QStringLiteral("Error Analysing Published Item: ") + QString::number(publishedError);
            }
        } else {
            // The nutrient list may be null; the loop then does not run and no value counts as
            // changed.
            for (int16_t k = 0; nutrients && k < nutrients->count(); ++k) {
                const NutrientRef nutrient = nutrients->items(k);
                // These nutrients are passed over before any value is fetched for them.
                if (nutrient->IsCalculated || !nutrient->IsEnabledForDB || nutrient->IsRatio || nutrient->id == 157 ||
                    nutrient->id == 158)
                    continue;
                const NutVal oldValue = published.NutrientPer100G(nutrient->id);
                const NutVal newValue = current->NutrientPer100G(nutrient->id);
                // Both texts are made with the same settings, since they serve the status
                // comparison and the marked difference alike.
                const QString oldText = CalcFunctions::FormatNutVal(oldValue, QStringLiteral("?"), 6, -1);
                const QString newText = CalcFunctions::FormatNutVal(newValue, QStringLiteral("?"), 6, -1);
                if (excluded.contains(nutrient->id) || !ValueChanged(oldValue, newValue, oldText, newText))
                    continue;
                changed.add(id, line);
                isChanged = true;
                // The difference is already markup, so it goes through Representable alone; Html
                // would escape its tags. The nutrient's name is plain text and needs the full
                // treatment.
                entries << QStringLiteral("<tr>") + QStringLiteral("<td valign=top><p><i>") + Html(nutrient->FullName) +
                               QStringLiteral("</i></p></td>") + QStringLiteral("<td><p>") +
                               Representable(GlobalX::DiffToHtml(oldText, newText)) + QStringLiteral("</p></td>") +
                               QStringLiteral("</tr>");
            }

            if (own) {
                IList &oldList = *published.IList();
                IList &newList = *current->IList();
                if (!SameText(oldList.DeclarationName(), newList.DeclarationName())) {
                    // The document's line is written here only if nothing has marked it as changed
                    // yet; adding it to the list then keeps the statement check below from writing
                    // it a second time.
                    if (!changed.contains(id)) {
                        WriteLine(ts, line);
                        changed.add(id, line);
                    }
                    WriteHtmlLine(ts, QStringLiteral("\tOld Declaration Name=") + Html(oldList.DeclarationName()));
                    WriteHtmlLine(ts, QStringLiteral("\tNew Declaration Name=") + Html(newList.DeclarationName()));
                    isChanged = true;
                }
                // Not constant, because the published text may be replaced before the final
                // comparison.
                QString oldStatement = Statement(oldList);
                const QString newStatement = Statement(newList);
                // A food published as its own single ingredient states that ingredient's statement.
                if (oldStatement != newStatement && oldList.count() == 1 &&
                    SameText(oldList.iname(0), oldList.DeclarationName()))
                    oldStatement = Statement(*oldList.Item(0)->IList());
                // Tested again after the possible replacement, so a food that differs only by
                // being its own single ingredient is not reported. Unlike declaration names,
                // statements are compared with regard to case.
                if (oldStatement != newStatement) {
                    if (!changed.contains(id)) {
                        WriteLine(ts, line);
                        changed.add(id, line);
                    }
                    WriteHtmlLine(ts, QStringLiteral("\tOld Ingredient Statement=") + Html(oldStatement));
                    WriteHtmlLine(ts, QStringLiteral("\tNew Ingredient Statement=") + Html(newStatement));
                    isChanged = true;
                }
            }
            if (!isChanged)
                unchanged.add(id, line);
        }

        // Renames, errors and changed values were collected so that the table is opened only when
        // there is something to put in it. A document with just a changed declaration or statement
        // has no entries and gets no table.
        if (!entries.isEmpty()) {
            WriteLine(ts, QStringLiteral("<tr><td><table><tr><td><p><b>") + line +
                              QStringLiteral("</b></p></td></tr><tr><td><table><tr><td><table>"));
            for (const QString &entry : entries)
                WriteLine(ts, entry);
            WriteLine(ts, QStringLiteral("</table></td></tr></table></tr></table></td></tr></table>"));
        }
    }
    rs->CloseRS();

    // Against a source passed in by the caller, only the unchanged documents are listed at the
    // end.
    if (own) {
        WriteSection(ts, QStringLiteral("<h3>SUMMARY OF CHANGED DOCUMENTS</h3>"), changed);
        WriteSection(ts, QStringLiteral("<h3>NEW DOCUMENTS</h3>"), added);
    }
    WriteSection(ts, QStringLiteral("<h3>UNCHANGED DOCUMENTS</h3>"), unchanged);
    WriteLine(ts);
}

// Builds the page as text in memory and encodes it once at the end. The target is opened and
// emptied first, so a path that cannot be written fails before the long analysis starts.
void CompareToDatasource(DBClass &session, const QString &fname, ReportProgressBar *pb, cxsdrv *fws0)
{
    QFile file(fname);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw CxError(CxErr::PathFileAccessError, file.errorString());
    QString page;
    QTextStream ts(&page);
    // A failure leaves the file as far as the report got.
    auto flush = [&] {
        // The stream is flushed before the page is encoded, so that the text is complete.
        ts.flush();
        const QByteArray bytes = Cp1252::Encode(page);
        const bool written = file.write(bytes) == bytes.size();
        file.close();
        // The error state is read after close, because buffered bytes may reach the disk only then
        // and fail there.
        return written && file.error() == QFileDevice::NoError;
    };
    try {
        WriteLine(ts, QStringLiteral("<html>"));
        WriteLine(ts, QStringLiteral("<head>"));
        // The charset named here must agree with Cp1252::Encode in flush, or characters above
        // ASCII would be shown wrongly.
        WriteLine(ts, QStringLiteral("<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">"));
        WriteLine(ts, QStringLiteral("<Style>"));
        WriteLine(ts, QStringLiteral("span.ChangedText{color:#0070C0;font-weight:bold;}"));
        WriteLine(ts, QStringLiteral("span.NewText{color:#0070C0;}"));
        WriteLine(ts, QStringLiteral("span.UnchangedText{}"));
        WriteLine(ts, QStringLiteral("span.DeletedText{text-decoration:line-through;}"));
        WriteLine(ts, QStringLiteral("</style>"));
        WriteLine(ts, QStringLiteral("</head>"));
        QString name = session.DatabaseName();
        WriteHtmlLine(ts, QStringLiteral("<h1>") + Html(GlobalX::SentenceCase(name)) +
                              QStringLiteral(" change report</h1>"));
        CompareToDatasource2(session, ts, pb, fws0);
        WriteLine(ts, QStringLiteral("</body>"));
        WriteLine(ts, QStringLiteral("</html>"));
    } catch (...) {
        // The result is ignored on purpose: the exception already under way is the one the caller
        // must see, not a second one about the file.
        flush();
        throw;
    }
    // Without an earlier exception, a failed write is an error of its own and is raised here.
    if (!flush())
        throw CxError(CxErr::PathFileAccessError, file.errorString());
}

} // namespace ChangeReports
