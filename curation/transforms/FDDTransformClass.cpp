// The transforms' own session on the working file, the word lists, the copy of
// a document that several transforms make, the protection of commas inside
// brackets and the term tables that steer the renames and the slash expansion.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

FDDTransformFunctionsClass::FDDTransformFunctionsClass()
{
    InitWordLists();
}

FDDTransformFunctionsClass::~FDDTransformFunctionsClass() = default;

// HasListedWord splits these lists at the semicolons and compares each word with a whole comma
// part, so "canned" does not match the part "canned fish". ChooseQualifiers reads the excluding
// lists: "soup,canned" rules out homemade and takeaway, and as packaged alone is no choice,
// nothing is appended.
void FDDTransformFunctionsClass::InitWordLists()
{
    QualifierWords[HomemadeKind] = QStringLiteral(";homemade;home prepared;");
    QualifierWords[TakeawayKind] = QString();
    QualifierWords[PackagedKind] = QStringLiteral(";packaged;commercial;canned;tinned;instant mix;crumpets;");
    ExcludingWords[HomemadeKind] = QStringLiteral(";packaged;commercial;canned;tinned;crumpets;");
    ExcludingWords[TakeawayKind] = QStringLiteral(";packaged;canned;tinned;");
    ExcludingWords[PackagedKind] = QStringLiteral(";homemade;home prepared;");
}

// A failed open is not looked at here: the first transform then fails on the
// closed session.
void FDDTransformFunctionsClass::OpenWorkingDatabase(const QString &path)
{
    WorkDB = std::make_shared<DBClass>();
    bool success = false;
    WorkDB->OpenDb(path, success, false);
}

void FDDTransformFunctionsClass::CloseWorkingDatabase()
{
    // Without a session there is nothing to close, so a second call does no harm.
    if (WorkDB)
        WorkDB->CloseDB(false);
    WorkDB.reset();
}

// The transforms reach the database through this check, so a session that is absent or closed
// stops them with an error before they read or write. The reference is good only while WorkDB
// holds the same session.
DBClass &FDDTransformFunctionsClass::Work()
{
    if (!WorkDB || !WorkDB->DB())
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The working database is not open."));
    return *WorkDB;
}

void FDDTransformFunctionsClass::CopyDoc(const QString &newName, int32_t docId, const QString &folderName,
                                         const QString &description)
{
    DBClass &db = Work();
    // Callers pass -1 when they could not read an Id.
    if (docId == -1)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("There is no document to copy as \"%1\".").arg(newName));
    DocumentClass doc;
    // The document works on the transforms' own session, the one on which ApplySlashFoodsTransform
    // has its transaction open.
    doc.SetDB2(WorkDB);
    bool opened = false;
    doc.OpenDoc(docId, true, true, opened);
    if (!opened)
        throw CxError(CxErr::InvalidProcedureCall,
                      QStringLiteral("The document %1 to copy as \"%2\" could not be opened.").arg(docId).arg(newName));
    doc.setDocName(newName);
    // The folder must exist before its id is asked for, so the first copy into it creates it.
    if (!db.FolderExists(folderName))
        db.FolderAddNew2(folderName);
    doc.setFolderID(db.FolderIdFromName(folderName));
    // An empty description means that the one read from the source document is kept.
    if (!description.isEmpty())
        doc.setDescription(description);
    bool saved = false;
    doc.Save(saved, false, true, 0);
    // Raising an error here keeps the slash expansion from committing a pass in which one of the
    // alternatives is lacking.
    if (!saved)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The copy \"%1\" could not be saved.").arg(newName));
}

void FDDTransformFunctionsClass::ProtectBracketedCommas()
{
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM Documents"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        const QString protectedName = FDDNames::WithBracketedCommasProtected(name);
        // The comparison ignores letter case but misses nothing, since the only possible change is
        // a comma turned into "~".
        if (!FDDNames::Same(protectedName, name)) {
            rs->Edit();
            rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(protectedName));
            rs->Update();
        }
    }
    rs->CloseRS();
}

// DocTerms takes a row for each occurrence of a term, DocTerms2 one for each distinct term
// together with the decisions on it. Both must exist before BuildTermTables, which starts by
// emptying them.
void FDDTransformFunctionsClass::CreateTermTables()
{
    DBClass &db = Work();
    db.ExecuteSQL(QStringLiteral("CREATE TABLE DocTerms (id LONG, seq LONG, term TEXT(255), name TEXT(255))"));
    db.ExecuteSQL(QStringLiteral("CREATE TABLE DocTerms2 (Term TEXT(255) CONSTRAINT DocTerms2Term UNIQUE, "
                                 "NewTerm TEXT(255), Questions TEXT(255), IsSplit YESNO, DelTerm YESNO, DelFood YESNO)"));
}

void FDDTransformFunctionsClass::BuildTermTables()
{
    DBClass &db = Work();
    db.ExecuteSQL(QStringLiteral("DELETE FROM Docterms"));
    // This also discards the decisions entered so far: new terms, questions and delete marks.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Docterms2"));

    // Distinct terms in the order first met, spelt as first met.
    KeyedCollection<QString> terms;
    auto rows = db.OpenRecordset(QStringLiteral("DocTerms"));
    auto docs = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents"));
    for (; !docs->EOF_(); docs->MoveNext()) {
        // The commas are protected in this copy only; Documents is not changed, while DocTerms
        // receives the name with its "~".
        const QString name =
            FDDNames::WithBracketedCommasProtected(GlobalX::NullToText(docs->FValue(QStringLiteral("Name"))));
        const Variant id = docs->FValue(QStringLiteral("Id"));
        const QStringList parts = FDDNames::Parts(name);
        // The position counts from 0 and includes empty parts, although they get no row: "a,,b" is
        // stored with seq 0 and 2.
        for (int seq = 0; seq < parts.size(); ++seq) {
            const QString term = parts[seq].trimmed();
            if (term.isEmpty())
                continue;
            rows->AddNew();
            auto fields = rows->Fields();
            fields->Item(Variant(QStringLiteral("id")))->setValue(id);
            fields->Item(Variant(QStringLiteral("seq")))->setValue(Variant(int32_t(seq)));
            fields->Item(Variant(QStringLiteral("term")))->setValue(Variant(term));
            fields->Item(Variant(QStringLiteral("name")))->setValue(Variant(name));
            rows->Update();
            // The check is needed because terms recur across documents, while the Term column of
            // DocTerms2 accepts each only once.
            if (!terms.Contains(term))
                terms.Add(term, term);
        }
    }
    docs->CloseRS();
    rows->CloseRS();

    auto distinct = db.OpenRecordset(QStringLiteral("DocTerms2"));
    terms.ForEach([&](const QString &, const QString &term) {
        distinct->AddNew();
        auto fields = distinct->Fields();
        fields->Item(Variant(QStringLiteral("Term")))->setValue(Variant(term));
        // Terms with a slash start out marked for splitting. Clearing the mark makes
        // SlashExceptions pick the term up, and its slash then stays.
        fields->Item(Variant(QStringLiteral("IsSplit")))->setValue(Variant(JetText::Like(term, u"*/*")));
        // An arrow proposes a rename into several terms: "latte->coffee" gets the NewTerm
        // "latte,coffee", which RenameTerms later puts into the names as two parts.
        if (JetText::Like(term, u"*->*"))
            fields->Item(Variant(QStringLiteral("NewTerm")))
                ->setValue(Variant(GlobalX::ReplaceAll(term, QStringLiteral("->"), QStringLiteral(","))));
        distinct->Update();
    });
    distinct->CloseRS();

    // The session stays in WorkDB, closed: it must be opened again before
    // further transforms.
    db.CloseDB(false);
}
