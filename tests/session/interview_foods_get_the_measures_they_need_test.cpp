// The measure and volume services post-interview processing uses on single
// documents: adding a measure, asking for a volume, looking a measure up by
// name, reading a document's mapping, and the schema versions an import accepts.
#include "DatabaseWithDocuments.h"

#include "common/CxError.h"

using namespace SessionTest;

namespace {

// Documents 300 and 301 in folder 10 are the ground for every test here. The tests call open()
// themselves, so that a test can first change rows with execute() and let the session find them in
// place.
class DocumentMeasures : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addFolder(10, QStringLiteral("Interview foods"));
        addDocument(300, QStringLiteral("Milk"), 10, Variant::Null());
        addDocument(301, QStringLiteral("Bread"), 10, Variant::Null());
    }
    // A single matching row gives its value, no row gives an empty text, and several rows come
    // joined by commas, so an unexpected duplicate makes the comparison fail instead of going
    // unnoticed.
    QString measureColumn(int32_t docId, const QString &measure, const QString &column)
    {
        // The parameter hides the inherited function of the same name, which is why the call needs
        // this->.
        const QStringList values =
            this->column(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM DocMeasures WHERE Id=") +
                             QString::number(docId) + QStringLiteral(" AND Measure='") + measure + QLatin1Char('\''),
                         column);
        return values.size() == 1 ? values.front() : values.join(QLatin1Char(','));
    }
    QString documentColumn(int32_t docId, const QString &column)
    {
        return this->column(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Documents WHERE ID=") +
                                QString::number(docId),
                            column)
            .join(QLatin1Char(','));
    }
};

} // namespace

// A weight below zero and a description that is empty or only blanks are stored as Null, read here
// as "<null>". Zero is a known weight and stays 0, and trailing blanks are cut, so "small   "
// comes back as "small".
TEST_F(DocumentMeasures, AddedMeasuresStoreNullForWhatIsNotKnown)
{
    open();
    const struct {
        const char *measure;
        float weight;
        const char *description;
        const char *storedWeight;
        const char *storedDescription;
    } cases[] = {
        {"cup", 240.0f, "", "240", "<null>"},
        {"glass", -32.0f, "tall", "<null>", "tall"},
        {"sip", 0.0f, "small   ", "0", "small"},
        {"jug", 1000.0f, "   ", "1000", "<null>"},
    };
    // All four measures are added before one is read back, so an add that disturbed an earlier row
    // would show too.
    for (const auto &c : cases)
        session_.AddMeasure(300, QString::fromLatin1(c.measure), c.weight, QString::fromLatin1(c.description));
    for (const auto &c : cases) {
        const QString measure = QString::fromLatin1(c.measure);
        EXPECT_EQ(measureColumn(300, measure, QStringLiteral("EPWeight")), QString::fromLatin1(c.storedWeight))
            << c.measure;
        EXPECT_EQ(measureColumn(300, measure, QStringLiteral("Description")), QString::fromLatin1(c.storedDescription))
            << c.measure;
    }
}

TEST_F(DocumentMeasures, TheSameMeasureTwiceIsRefusedByTheTable)
{
    open();
    session_.AddMeasure(300, QStringLiteral("cup"), 240.0f, QStringLiteral("first"));
    // Zero stands for no error: if the second add were accepted, the comparison with 3022 would
    // fail.
    int32_t number = 0;
    try {
        session_.AddMeasure(300, QStringLiteral("cup"), 250.0f, QStringLiteral("second"));
    } catch (const CxError &e) {
        number = e.Number();
    }
    EXPECT_EQ(number, 3022);
    // This also proves that one row is left, since a second one would make the text
    // "first,second".
    EXPECT_EQ(measureColumn(300, QStringLiteral("cup"), QStringLiteral("Description")), QStringLiteral("first"));

    // Another document may have the same measure; the session goes on working.
    session_.AddMeasure(301, QStringLiteral("cup"), 100.0f, QString());
    EXPECT_TRUE(session_.MeasureExists(301, QStringLiteral("cup")));
}

TEST_F(DocumentMeasures, MeasuresAreFoundByNameForTheirDocumentOnly)
{
    open();
    session_.AddMeasure(300, QStringLiteral("Ann's spoon"), 5.0f, QString());
    // Names match whole and without regard to case, and an apostrophe is part of the name. The
    // last entry, pasted between quotes in a statement, would make the condition true for rows of
    // other names, so it must be compared as plain text.
    const struct {
        int32_t docId;
        const char *name;
        bool found;
    } cases[] = {
        {300, "Ann's spoon", true},
        {300, "ANN'S SPOON", true},
        {300, "Ann's", false},
        {300, "spoon", false},
        {301, "Ann's spoon", false},
        {300, "' OR ''='", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session_.MeasureExists(c.docId, QString::fromLatin1(c.name)), c.found) << c.docId << " " << c.name;
}

// Only VolumeML decides whether a volume exists: document 310 has 200 in VolumeG and still counts
// as having none. Asking for a volume then writes 1 to its VolumeML and clears its VolumeG, while
// 311 and 312 keep what they had, including the Null of 312.
TEST_F(DocumentMeasures, AVolumeIsAskedForOnlyWhereThereIsNone)
{
    execute(QStringList{QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, VolumeML, VolumeG) "
                                       "VALUES (310, 10, 'Soup', 1, Null, 200)"),
                        QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, VolumeML, VolumeG) "
                                       "VALUES (311, 10, 'Juice', 1, 250, 260)"),
                        QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, VolumeML, VolumeG) "
                                       "VALUES (312, 10, 'Oil', 1, 250, Null)")});
    open();
    const struct {
        int32_t docId;
        bool hadVolume;
        const char *volumeML;
        const char *volumeG;
    } cases[] = {
        {310, false, "1", "<null>"},
        {311, true, "250", "260"},
        {312, true, "250", "<null>"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(session_.VolumeExists(c.docId), c.hadVolume) << c.docId;
        // Called for the documents with a volume as well, to show that it leaves them alone.
        session_.SetVolumeRequired(c.docId);
        EXPECT_TRUE(session_.VolumeExists(c.docId)) << c.docId;
        EXPECT_EQ(documentColumn(c.docId, QStringLiteral("VolumeML")), QString::fromLatin1(c.volumeML)) << c.docId;
        EXPECT_EQ(documentColumn(c.docId, QStringLiteral("VolumeG")), QString::fromLatin1(c.volumeG)) << c.docId;
    }
}

TEST_F(DocumentMeasures, TheMappingReadsEmptyWhenThereIsNone)
{
    execute(QStringLiteral("UPDATE Documents SET MapTo='12:3456' WHERE ID=301"));
    open();
    // An empty and a null QString compare equal, so this accepts either.
    EXPECT_EQ(session_.DocMapTo(300), QString());
    EXPECT_EQ(session_.DocMapTo(301), QStringLiteral("12:3456"));
}

TEST_F(DocumentMeasures, AMissingDocumentIsAnInternalErrorThatChangesNothing)
{
    open();
    // Both variables start with values the calls must not return, so the checks below prove that
    // they were overwritten.
    bool exists = true;
    QString mapTo = QStringLiteral("-");
    const QStringList reports = WithReports([&] {
        exists = session_.VolumeExists(999);
        session_.SetVolumeRequired(999);
        mapTo = session_.DocMapTo(999);
    });
    // One report for each call also shows that the first failure did not keep the later two from
    // running.
    EXPECT_EQ(reports.size(), 3) << reports.join(QLatin1Char(' ')).toStdString();
    for (const QString &signature : reports)
        EXPECT_TRUE(signature.endsWith(QStringLiteral("-A-DBC8273872"))) << signature.toStdString();
    EXPECT_FALSE(exists);
    EXPECT_EQ(mapTo, QString());
    // SetVolumeRequired must not create the document it could not find.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM Documents WHERE ID=999"), QStringLiteral("ID")), QStringList());
}

TEST_F(DocumentMeasures, ImportsAcceptSourcesFromVersion19WhateverIsOpen)
{
    // Asked before open(), then again with a database of the current version: the answer stays 19
    // both times.
    EXPECT_EQ(session_.CanImportFromVersion(), 19);
    open();
    EXPECT_EQ(session_.version(), ProgramSchema::CurrentVersion);
    EXPECT_EQ(session_.CanImportFromVersion(), 19);
}
