// Fried foods named by their frying oil ("Chicken,fried,olive oil"): one new
// description without the oil term ("Chicken,fried", question code "F") in
// "FriedDocuments" for each run of oil variants, and every oil-named document
// moved into "_SupercededOils". Documents already in a folder beginning "_" are
// passed over, so a second run makes nothing again.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/Publics.h"
#include "common/TextConversions.h"
#include "curation/transforms/FDDFriedCodes.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "curation/transforms/FDDWorkingFiles.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

namespace {

const char16_t *const kFriedTerms[] = {u"fried", u"stir fried", u"stir-fried", u"stir-fry"};

// "stir-fry" holds no "fried": the selection names it apart.
const char *const kFriedCandidatesQuery =
    "SELECT * FROM Documents WHERE Name LIKE '*fried*' OR Name LIKE '*stir-fry*' ORDER BY Name";

enum class FriedPass { Fix, FixStoppingAtBacon, SelectOnly };

bool friedHasTerm(const QString &name, const QString &term)
{
    return JetText::Like(name, term + QStringLiteral(",*")) || JetText::Like(name, QStringLiteral("*,") + term) ||
           JetText::Like(name, QStringLiteral("*,") + term + QStringLiteral(",*")) || JetText::Like(name, term);
}

bool friedIsOilRow(const QString &name, const QString &folderName)
{
    bool fried = false;
    for (const char16_t *term : kFriedTerms)
        fried = fried || friedHasTerm(name, QString::fromUtf16(term));
    return fried && !JetText::Like(folderName, u"_*") && JetText::Like(name, u"* oil");
}

int32_t friedFolder(DBClass &db, const QString &name)
{
    if (!db.FolderExists(name))
        db.FolderAddNew2(name);
    return db.FolderIdFromName(name);
}

void friedOilPass(const std::shared_ptr<DBClass> &work, FriedPass pass)
{
    DBClass &db = *work;
    int32_t oilsFolder = -1;
    int32_t newFolder = -1;
    if (pass != FriedPass::SelectOnly) {
        oilsFolder = friedFolder(db, QStringLiteral("_SupercededOils"));
        newFolder = friedFolder(db, QStringLiteral("FriedDocuments"));
    }
    QString last;
    auto rs = db.OpenRecordset(QString::fromLatin1(kFriedCandidatesQuery));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (pass == FriedPass::FixStoppingAtBacon && JetText::Like(name, u"bacon,breakfast,fried,fat not trimmed*"))
            Publics::BreakInIDE();
        const QString folderName = db.FolderName(rs->FValue(QStringLiteral("FolderID")).ToInt32());
        if (!friedIsOilRow(name, folderName))
            continue;
        if (pass == FriedPass::SelectOnly) {
            rs->Edit();
            rs->Update();
            continue;
        }
        // Another oil variant of the description just made makes none.
        const bool variantOfLast =
            !last.isEmpty() && JetText::Like(name, JetText::LiteralPattern(last) + QStringLiteral(",* oil"));
        if (!variantOfLast) {
            QStringList parts = FDDNames::Parts(name);
            parts.removeLast();
            const QString newName = FDDNames::Join(parts);
            // What the open and the save report is not looked at: a failed save
            // has told the user, and the oil document still moves.
            DocumentClass doc;
            doc.SetDB2(work);
            bool success = false;
            doc.OpenDoc(rs->FValue(QStringLiteral("Id")).ToInt32(), true, true, success);
            doc.setDocName(newName);
            doc.setDescription(FDDFriedCodes::WithFriedCode(GlobalX::NullToText(rs->FValue(QStringLiteral("Description")))));
            doc.setFolderID(newFolder);
            doc.Save(success, false, true, 0);
            last = newName;
        }
        rs->Edit();
        rs->Fields()->Item(Variant(QStringLiteral("FolderID")))->setValue(Variant(oilsFolder));
        rs->Update();
    }
    rs->CloseRS();
}

// A fresh copy of the fix-up folder's file under the other name; its path.
QString friedFreshCopy(const QString &folder, const char *from, const char *to)
{
    const QString source = FDDWorkingFiles::InFolder(folder, QString::fromLatin1(from));
    const QString copy = FDDWorkingFiles::InFolder(folder, QString::fromLatin1(to));
    FDDWorkingFiles::CopyOver(source, copy);
    return copy;
}

} // namespace

QString FDDFriedCodes::WithFriedCode(const QString &codes)
{
    if (codes.isEmpty())
        return QStringLiteral("F");
    Publics::BreakInIDE();
    QString text = QLatin1Char(' ') + codes + QLatin1Char(' ');
    text = GlobalX::ReplaceAll(text, QStringLiteral(";"), QStringLiteral(" "));
    text = GlobalX::ReplaceAll(text, QStringLiteral("  "), QStringLiteral(" "));
    if (!JetText::Like(text, u"* F *"))
        text = GlobalX::TrimBlanks(text + QStringLiteral(" F"));
    return text;
}

bool FDDTransformFunctionsClass::HasTerm(const QString &name, const QString &term)
{
    return friedHasTerm(name, term);
}

void FDDTransformFunctionsClass::ApplyFriedOilFixups()
{
    Work(); // raises without an open working database
    friedOilPass(WorkDB, FriedPass::Fix);
}

void FDDTransformFunctionsClass::ApplyFriedFixupsB()
{
    Work(); // raises without an open working database
    friedOilPass(WorkDB, FriedPass::SelectOnly);
}

void FDDTransformFunctionsClass::ApplyPostFixups()
{
    const QString folder = FDDWorkingFiles::Required(FixupFolder, "FixupFolder");
    // The session the class holds is let go first: it may be open on the copy.
    CloseWorkingDatabase();
    OpenWorkingDatabase(friedFreshCopy(folder, "kelmora2009Ref.mdb", "kelmora2009.cxb"));
    ApplyFriedOilFixups();
    CloseWorkingDatabase();
}

void FDDTransformFunctionsClass::ApplyDKPostFixups()
{
    const QString folder = FDDWorkingFiles::Required(FixupFolder, "FixupFolder");
    CloseWorkingDatabase();
    OpenWorkingDatabase(friedFreshCopy(folder, "kelmora2009.mdb", "kelmora2009test.mdb"));
    Work();
    friedOilPass(WorkDB, FriedPass::FixStoppingAtBacon);
    CloseWorkingDatabase();
}
