// The plain-text change report of the interview database against a data
// source: the families (names sharing the part before the first comma) that
// hold a new or renamed food, each such family listed whole as an indented
// list, then the data source's foods that no document has any more.
#include "datasources/services/ChangeReports.h"

#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReportSupport.h"
#include "session/DBClass.h"
#include "session/ProgressWindow.h"

#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace ChangeReports {

namespace {

// Ignores case only; blanks count, so IsRenamed trims both names first. The parts of a name are
// compared as they stand, with the blank after the comma included.
bool SameInterviewText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The published food and recipe documents outside the templates, the deleted
// items and the folders whose name begins with "_", in name order.
std::shared_ptr<MyRecordset> ReportDocuments(DBClass &session)
{
    // The documents table is joined to itself: t is the template a document is based on, and the
    // template's type decides whether the document belongs. One whose template has no row drops
    // out. The order by name brings the foods of a family together, which the indenting relies on.
    return session.OpenRecordset(
        QStringLiteral("SELECT d.*,f!isPublished AS IsInUse ") +
        QStringLiteral(" FROM Documents AS d, Documents AS t,Folders AS f") +
        QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") + QStringLiteral(" AND d!FolderId=f!Id") +
        QStringLiteral(" AND (f!IsPublished=TRUE OR d!IsPublished=TRUE)") + QStringLiteral(" AND t!DocType=1") +
        QStringLiteral(" AND d!FolderId<>") + QString::number(session.TemplatesFolderID()) +
        QStringLiteral(" AND d!FolderId<>") + QString::number(session.DeletedItemsFolderID()) +
        QStringLiteral(" AND f!Name NOT LIKE '_*'") + QStringLiteral(" ORDER BY d!Name;"));
}

// Callers first make sure that the source has the id, so that there is a published name to compare
// with.
bool IsRenamed(cxsdrv &source, int32_t id, const QString &name)
{
    return !SameInterviewText(GlobalX::TrimBlanks(name), GlobalX::TrimBlanks(source.FoodName(id)));
}

} // namespace

// "Bread, white, sliced" gives "Bread". A name without a comma is its own family.
QString FirstNamePart(const QString &name)
{
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    return comma < 0 ? name : name.left(comma);
}

// Blanks out the leading parts a name shares with the one before it. After "Bread, white", the
// name "Bread, brown" becomes seven blanks and "brown", which stays in the column it would have
// had. With an empty previous name, the first food is written in full.
QString IndentFoodName(const QString &name, const QString &previous)
{
    QStringList parts = name.split(QLatin1Char(','));
    const QStringList previousParts = previous.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size() && i < previousParts.size(); ++i) {
        // Stops at the first difference, so a later part that happens to agree is still printed:
        // after "Bread, white, sliced" comes "brown, sliced" for "Bread, brown, sliced".
        if (!SameInterviewText(previousParts[i], parts[i]))
            break;
        parts[i] = QString(previousParts[i].size(), QLatin1Char(' '));
    }
    // A comma that follows a blanked part becomes a blank too. Two characters are replaced by two,
    // so the columns do not move.
    return GlobalX::ReplaceAll(parts.join(QLatin1Char(',')), QStringLiteral(" ,"), QStringLiteral("  "));
}

// Reads the documents twice. The families must all be known before the details are written,
// because an unchanged food may come before the changed one that gets its family listed.
void CompareToInterviewDS(DBClass &session, QTextStream &ts, ReportProgressBar *pb, cxsdrv *fws0)
{
    const std::shared_ptr<cxsdrv> source = ComparedDataSource(session, fws0);

    QString title = source->name();
    WriteLine(ts, GlobalX::SentenceCase(title) + QStringLiteral(" Change Report"));
    WriteLine(ts, QStringLiteral("Showing changes from version ") + QString::number(source->Revision()) +
                      QStringLiteral(" released on ") + GeneralDateText(source->ReleaseDate().ToDateTime()));
    WriteLine(ts);
    WriteLine(ts, QStringLiteral("Report Date: ") + GeneralDateText(Now()));
    WriteLine(ts);
    WriteLine(ts, QStringLiteral("------------------"));
    WriteLine(ts, QStringLiteral("Summary of Changes"));

    // Families compare with regard to case: "Bread" and "bread" are two.
    QStringList families;
    auto rs = ReportDocuments(session);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
        const QString name = rs->FValue(QStringLiteral("Name")).ToString();
        // A known id is changed only if its name is. An unknown id counts as new only if the
        // source has no food of that name either, so a food that merely got another id is not
        // reported.
        const bool changed = source->Exists(id) ? IsRenamed(*source, id, name) : !source->FoodExists(name);
        if (!changed)
            continue;
        const QString family = FirstNamePart(name);
        // Several changed foods of one family give a single line in the summary.
        if (!families.contains(family)) {
            families << family;
            WriteLine(ts, family);
        }
    }
    rs->CloseRS();

    WriteLine(ts);
    WriteLine(ts, QStringLiteral("------------------"));
    WriteLine(ts, QStringLiteral("Detailed Changes"));

    // Collects the id of every document read, in a listed family or not, for the search for
    // deleted foods at the end.
    QSet<int32_t> currentIds;
    rs = ReportDocuments(session);
    int32_t rows = 0;
    // An empty result keeps a row count of 0, as there is no last row to move to. Otherwise
    // MoveFirst puts the cursor back for the loop.
    if (!rs->EOF_()) {
        rs->MoveLAst();
        rs->MoveFirst();
        rows = rs->RecordCount();
    }
    if (pb) {
        pb->start();
        pb->setMax(rows);
    } else {
        InstalledProgressWindow().ShowProgress(rows, QStringLiteral("Analysing..."));
    }
    QString previous;
    for (int32_t position = 0; !rs->EOF_(); rs->MoveNext(), ++position) {
        const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
        const QString name = rs->FValue(QStringLiteral("Name")).ToString();
        currentIds.insert(id);
        if (pb) {
            pb->setValue(position);
        } else {
            InstalledProgressWindow().SetProgressText(QStringLiteral("Analysing ") + name + QStringLiteral("..."));
            InstalledProgressWindow().StepProgress(position, QString());
        }
        if (families.contains(FirstNamePart(name))) {
            const QString indented = IndentFoodName(name, previous);
            // The same tests as in the first pass choose the mark: REN for a known id with another
            // name, blanks for a food the source has by id or name, and *** for a new one.
            if (source->Exists(id) && IsRenamed(*source, id, name))
                WriteLine(ts, QStringLiteral("REN\t") + indented + QStringLiteral("  [from ") + source->FoodName(id) +
                                  QStringLiteral("]"));
            else if (source->Exists(id) || source->FoodExists(name))
                WriteLine(ts, QStringLiteral("   \t") + indented);
            else
                WriteLine(ts, QStringLiteral("***\t") + indented);
        }
        // The full name is kept, not the indented one, whose blanked parts would no longer match
        // those of the next food.
        previous = name;
    }
    rs->CloseRS();

    WriteLine(ts);
    WriteLine(ts, QStringLiteral("------------------------"));
    WriteLine(ts, QStringLiteral("Deleted/Superceded Items"));
    // Hidden foods are left out. Only the id decides here, so a food whose name lives on under
    // another id is still listed as deleted.
    for (int16_t position = 0; position < source->count(); ++position) {
        if (!source->IsHidden1(position) && !currentIds.contains(source->FoodIDs(position)))
            WriteLine(ts, QStringLiteral("DEL\t") + source->FoodNames(position));
    }
    WriteLine(ts);
    WriteLine(ts, QStringLiteral("------------------------"));
    WriteLine(ts, QStringLiteral("End of Report"));
    // Closes the progress window opened above; a progress bar that was passed in is left to the
    // caller.
    if (!pb)
        InstalledProgressWindow().CloseProgress();
}

} // namespace ChangeReports
