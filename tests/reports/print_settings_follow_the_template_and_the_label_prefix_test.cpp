// A report's print settings: per database and per template of the document,
// with the label window's "LABEL" prefix winning over "Printing" on a read and
// taking every write; the printer name per user, shared by every database.
#include "DatabaseWithDocuments.h"
#include "ReportFakes.h"

#include "common/CxError.h"
#include "reports/PrintSettings.h"

using SessionTest::DatabaseWithDocuments;

// The fixture binds one settings object to a fake editor over a real temporary database, and the
// tests read and save through it and through further objects with another editor, database or
// prefix. A read looks under the object's own prefix, then under Printing, and ends at the
// caller's default; a save goes to the object's own prefix. Results are compared with the raw
// store, so a value that is right but filed in the wrong section is noticed. The settings folders
// must be redirected before the database is opened, and the editor needs its database control and
// document before most reads.
class PrintSettingsOfAReport : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        // The per-user settings of this test alone: the printer name lives there.
        Win32API::SetSettingsFolders(settingsFolder_.filePath(QStringLiteral("user")),
                                     settingsFolder_.filePath(QStringLiteral("machine")));
        DatabaseWithDocuments::SetUp();
        open();
        control_.setSession(&session_);
        editor_.db = &control_;
        editor_.SetDocument(12345);
        settings_.SetEditor(&editor_);
    }

    // What the store holds in a per-database section of the open database.
    QString stored(const QString &section, const QString &key)
    {
        return Win32API::ReadSetting(session_.UserSettingsSection(section), key, Variant(QStringLiteral("<none>")),
                                     Win32API::SettingType::Text);
    }
    QString margin(const PrintSettings &settings)
    {
        // The default of 1080 differs from every margin saved in these tests, so getting 1080 back
        // means that nothing was found.
        return settings.GetPrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("1080"),
                                        PrintSettings::TypeLong);
    }

    // Members are destroyed in reverse order: the settings object goes before the editor it points
    // to, the editor before its control, and the folder with the stored files last.
    QTemporaryDir settingsFolder_;
    ReportTest::FakeDatabaseControl control_;
    ReportTest::FakeReportEditor editor_;
    PrintSettings settings_;
};

TEST_F(PrintSettingsOfAReport, TheLabelPrefixReadsThePrintingValuesAndSavesUnderItsOwnSectionOnly)
{
    settings_.SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("720"));
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("720"));

    // Both objects share one editor and so one template; the prefix alone makes them differ.
    PrintSettings label;
    label.SetEditor(&editor_);
    label.setRegKey(QStringLiteral("LABEL"));
    EXPECT_EQ(margin(label), QStringLiteral("720")) << "nothing under LABEL yet: the Printing value";

    // From here the template has two left margins, 1440 under LABEL and 720 under Printing. The
    // label object finds its own first, and the plain one does not look under LABEL at all.
    label.SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("1440"));
    EXPECT_EQ(stored(QStringLiteral("LABEL\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("1440"));
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("MarginLeft")), QStringLiteral("720"));
    EXPECT_EQ(margin(label), QStringLiteral("1440"));
    EXPECT_EQ(margin(settings_), QStringLiteral("720")) << "Printing alone never sees the LABEL value";
    // Nothing stored anywhere: the caller's default.
    EXPECT_EQ(label.GetPrintSetting(QString(), QStringLiteral("MarginTop"), QStringLiteral("1080"),
                                    PrintSettings::TypeLong),
              QStringLiteral("1080"));
}

TEST_F(PrintSettingsOfAReport, EachTemplateKeepsItsOwnMarginsAndDocumentsOfOneTemplateShareThem)
{
    settings_.SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("720"));

    ReportTest::FakeReportEditor otherTemplate;
    otherTemplate.db = &control_;
    // Same database, different template: the number becomes part of the section, Printing\777
    // instead of Printing\12345, so the first read finds nothing and gives 1080.
    otherTemplate.SetDocument(777);
    PrintSettings other;
    other.SetEditor(&otherTemplate);
    EXPECT_EQ(margin(other), QStringLiteral("1080"));
    other.SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("2880"));
    EXPECT_EQ(margin(other), QStringLiteral("2880"));
    EXPECT_EQ(margin(settings_), QStringLiteral("720"));

    // A separate editor with the same template number reads the saved 720, which shows that the
    // number and not the editor object selects the section.
    ReportTest::FakeReportEditor sameTemplate;
    sameTemplate.db = &control_;
    sameTemplate.SetDocument(12345);
    PrintSettings same;
    same.SetEditor(&sameTemplate);
    EXPECT_EQ(margin(same), QStringLiteral("720"));
}

TEST_F(PrintSettingsOfAReport, ThePrinterNameIsOneForEveryDatabaseAndTheLabelWindowKeepsItsOwn)
{
    EXPECT_EQ(settings_.DeviceName(), QString()) << "no printer chosen yet";
    settings_.SaveDeviceName(QStringLiteral("Office Laser"));
    // The section is plain "Printing", with neither a database nor a template in it; that is what
    // lets other databases share the name.
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"), Variant(QString()),
                                    Win32API::SettingType::Text),
              QStringLiteral("Office Laser"));

    // Another database reads the same name.
    const QString otherPath = folder_.Path(QStringLiteral("Other.CXB"));
    SessionTest::MakeDatabase(otherPath, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    DBClass otherSession;
    otherSession.OpenDB2(otherPath);
    // Without an open second database the check below would prove nothing, so the test stops here
    // if opening failed.
    ASSERT_FALSE(otherSession.iserror());
    ReportTest::FakeDatabaseControl otherControl(&otherSession);
    ReportTest::FakeReportEditor otherEditor;
    otherEditor.db = &otherControl;
    otherEditor.SetDocument(12345);
    PrintSettings other;
    other.SetEditor(&otherEditor);
    EXPECT_EQ(other.DeviceName(), QStringLiteral("Office Laser"));

    // This object has no editor. The printer name can still be read and saved, because its section
    // depends on the prefix alone.
    PrintSettings label;
    label.setRegKey(QStringLiteral("LABEL"));
    EXPECT_EQ(label.DeviceName(), QStringLiteral("Office Laser"));
    // Before this save the label object fell back to the name under Printing. Afterwards it has
    // its own, and the Printing name that the other database reads is unchanged.
    label.SaveDeviceName(QStringLiteral("PDF"));
    EXPECT_EQ(label.DeviceName(), QStringLiteral("PDF"));
    EXPECT_EQ(other.DeviceName(), QStringLiteral("Office Laser"));
    otherSession.CloseDB();
}

TEST_F(PrintSettingsOfAReport, ASectionIsReadUnderItsCaptionWithoutHyphensOrOuterBlanks)
{
    // A section name given to the save adds one more level below the template, so the key lands in
    // Printing\12345\Sections.
    settings_.SavePrintSetting(QStringLiteral("Sections"), QStringLiteral("RDI"), QStringLiteral("False"));
    settings_.SavePrintSetting(QStringLiteral("Sections"), QStringLiteral("Food List (Percentages)"),
                               QStringLiteral("False"));
    EXPECT_EQ(stored(QStringLiteral("Printing\\12345\\Sections"), QStringLiteral("RDI")), QStringLiteral("False"));
    // Captions are trimmed before the lookup: "  --RDI " and "- RDI" both become "RDI", which is
    // stored as False. Blanks inside a caption stay, as "Food List (Percentages)" shows. A caption
    // with nothing stored, such as "- EAR", counts as selected.
    const struct {
        const char *caption;
        bool selected;
    } cases[] = {
        {"- RDI", false}, {"RDI", false}, {"  --RDI ", false}, {"- EAR", true},
        {"Food List (Percentages)", false}, {"Description", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(settings_.IsSectionSelected(QString::fromLatin1(c.caption)), c.selected) << c.caption;
}

TEST_F(PrintSettingsOfAReport, ATypedReadOfAValueOfAnotherKindGivesItsDefault)
{
    // The count is a 16-bit integer, so "3" is taken, while "x" is no number and "70000" lies
    // above 32767; both of these give the default of 1.
    const struct {
        const char *copies;
        int16_t expected;
    } copies[] = {{"x", 1}, {"3", 3}, {"70000", 1}, {nullptr, 1}};
    for (const auto &c : copies) {
        if (c.copies)
            settings_.SavePrintSetting(QString(), QStringLiteral("Copies"), QString::fromLatin1(c.copies));
        EXPECT_EQ(settings_.Copies(), c.expected) << (c.copies ? c.copies : "(none)");
        if (c.copies) {
            // The untyped text read applies the same check: for a stored "70000" it returns "1",
            // not the stored text.
            EXPECT_EQ(settings_.GetPrintSetting(QString(), QStringLiteral("Copies"), QStringLiteral("1"),
                                                PrintSettings::TypeInteger),
                      QString::number(c.expected))
                << c.copies;
        }
    }

    // With nothing stored these three switches are on, so a report is complete until the user
    // turns something off.
    EXPECT_TRUE(settings_.Collate());
    EXPECT_TRUE(settings_.ShowNRVTables());
    EXPECT_TRUE(settings_.ShowNRVGraphs());
    settings_.SavePrintSetting(QString(), QStringLiteral("Collate"), QStringLiteral("False"));
    settings_.SavePrintSetting(QString(), QStringLiteral("NRVTables"), QStringLiteral("False"));
    settings_.SavePrintSetting(QString(), QStringLiteral("NRVGraphs"), QStringLiteral("x"));
    EXPECT_FALSE(settings_.Collate());
    EXPECT_FALSE(settings_.ShowNRVTables());
    EXPECT_TRUE(settings_.ShowNRVGraphs()) << "not a Boolean: the default";
}

TEST_F(PrintSettingsOfAReport, AReadWithoutAnEditorOrItsDatabaseIsAnAssertionAndGivesTheDefault)
{
    PrintSettings unbound;
    // This editor has a document but no database control, which separates the second kind of
    // failure from having no editor at all.
    ReportTest::FakeReportEditor withoutDatabase;
    withoutDatabase.SetDocument(12345);
    PrintSettings noDatabase;
    noDatabase.SetEditor(&withoutDatabase);
    const struct {
        const PrintSettings *settings;
        const char *tag;
    } cases[] = {{&unbound, "A-CXP9384983"}, {&noDatabase, "A-CXP9384984"}};
    for (const auto &c : cases) {
        // The collector is created anew for each case and before the calls, so the count covers
        // just this read and this save.
        TestSupport::ExpectReports reports;
        EXPECT_EQ(margin(*c.settings), QStringLiteral("1080"));
        c.settings->SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("1"));
        // One report is expected for the read and one for the save. Neither throws: the read still
        // returns its default and the test goes on.
        ASSERT_EQ(reports.Count(), 2) << c.tag;
        // The ending of the first report tells the two causes apart, so a check made in the wrong
        // place would not pass.
        EXPECT_TRUE(reports.Signatures().first().endsWith(QString::fromLatin1(c.tag)))
            << reports.Signatures().first().toStdString();
    }

    // An editor without a document: the read fails to its caller.
    editor_.document.reset();
    // A missing document is treated differently from a missing editor: the read throws instead of
    // returning 1080, and the failure line is reached only if it does not.
    try {
        margin(settings_);
        ADD_FAILURE() << "read without a document";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), CxErr::ObjectNotSet);
    }
}
