// A client study's food descriptions and their mappings as the matcher binds
// and lists them: the descriptions of "Foods" under each of the four filters
// (named in any case), with or without those whose analysis is based on
// something else; the deletion of every default mapping after its warning,
// sparing the editors' rows and the folders below 100; the data sources a
// Quelt and a Skarn study use, each missing one said once; "invalid database."
// for any other database; and a mapping row as it is stored.
#include "MatchingFixture.h"

#include "curation/matching/FDDMappingRows.h"
#include "data/access/MyRecordset.h"

using namespace MatchingTest;

namespace {

// The list box as the matcher fills it: "name=id" an entry.
class RecordedList : public FoodDescriptionList {
public:
    // On a study the load is seen to call this, as an entry put in beforehand is gone afterwards.
    // On a refused database it must not be called, and the earlier entry stays.
    void Clear() override { entries.clear(); }
    void AddItem(const QString &text, int32_t itemData) override
    {
        entries << text + QLatin1Char('=') + QString::number(itemData);
    }
    QStringList Names() const
    {
        QStringList names;
        // Cuts at the first '=', so "Apple,raw=12" gives "Apple,raw" and "=12", the entry of a
        // description with a Null name, gives empty text. A test description with '=' in its own
        // name would come back shortened.
        for (const QString &entry : entries)
            names << entry.section(QLatin1Char('='), 0, 0);
        return names;
    }
    QStringList entries;
};

// The fixture writes an empty terms list twice, once under the default file name and once for
// Skarn, because the tests bind studies of both kinds and the expected results count on no
// substitution rules. The tests fill the study themselves, with MakeDescriptions or by hand,
// before they bind a matcher to it.
class StudyMappings : public MatchingDatabase {
protected:
    void SetUp() override
    {
        MatchingDatabase::SetUp();
        WriteTerms({});
        WriteTerms({}, QStringLiteral("SKARNFDDMatchingTerms.MDB"));
    }

    // A Quelt study with one description of each kind.
    void MakeDescriptions()
    {
        // Sets the study member, so it has to run before Bound(study). The descriptions are added
        // one after the other, and the deletion test lists its expected rows in this order under
        // ORDER BY Id.
        study = MakeStudy();
        AddFolder(study, 50, QStringLiteral("Old Foods"));
        AddFolder(study, 200, QStringLiteral("Drinks"));
        unmapped = AddDescription(study, QStringLiteral("Apple,raw"));
        defaulted = AddDescription(study, QStringLiteral("Beef,canned"));
        AddDocFood(study, defaulted, 0, QStringLiteral("30:3003"), QStringLiteral("Beef in gravy, canned"),
                   FDDMappingRows::DefaultMappingNote);
        chosen = AddDescription(study, QStringLiteral("bread,white"));
        // This description has an editor's row and a default row, so it is listed under both "User
        // Mapped" and "Default Mappings", and the deletion must take only the second of its rows.
        AddDocFood(study, chosen, 0, QStringLiteral("30:3005"), QStringLiteral("AU07: BREAD, WHITE  {2-bread,white}"),
                   FDDMappingRows::UserMappingNote);
        AddDocFood(study, chosen, 1, QStringLiteral("20:2004"), QStringLiteral("nu06: bread, wholemeal"),
                   FDDMappingRows::DefaultMappingNote);
        unmarked = AddDescription(study, QStringLiteral("Milk,full cream"));
        // A row with an empty note counts as a mapping, which keeps Milk out of "Not Mapped", but
        // it belongs to neither "User Mapped" nor "Default Mappings".
        AddDocFood(study, unmarked, 0, QStringLiteral("30:3004"), QStringLiteral("Milk"), {});
        // The last argument is the CalcMethod. With 1 the description drops out when showIfBasedOn
        // is false, while Cheese below, with 3, stays listed.
        basedOn = AddDescription(study, QStringLiteral("Salmon,fresh"), kFoodsFolderId, 1);
        unknown = AddDescription(study, QStringLiteral("Cheese"), kFoodsFolderId, 3);
        AddDocFood(study, unknown, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"),
                   FDDMappingRows::DefaultMappingNote);
        nameless = AddDescription(study, QStringLiteral("nameless"));
        // The name is set to Null by SQL once the document exists, so that the listing has a real
        // Null to turn into empty text.
        Execute(study, QStringLiteral("UPDATE Documents SET Name=NULL WHERE ID=") + QString::number(nameless));
        // Folder 50 lies below 100, so this default row has to survive the deletion. No filter
        // lists the description, as it is not in "Foods".
        oldFolder = AddDescription(study, QStringLiteral("Tea,black"), 50);
        AddDocFood(study, oldFolder, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"),
                   FDDMappingRows::DefaultMappingNote);
        // Folder 200 is not listed either, but the deletion reaches it: its default row goes and
        // its editor's row stays.
        drinks = AddDescription(study, QStringLiteral("Juice,apple"), 200);
        AddDocFood(study, drinks, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"),
                   FDDMappingRows::DefaultMappingNote);
        AddDocFood(study, drinks, 1, QStringLiteral("30:3002"), QStringLiteral("Apple, green"),
                   FDDMappingRows::UserMappingNote);
    }

    // The names the matcher lists under the filter.
    QStringList Listed(MapFDDFoodsBuilder &matcher, const QString &filter, bool showIfBasedOn = true)
    {
        // A fresh list for each call, so that nothing from an earlier filter can pass for a result
        // of this one.
        RecordedList list;
        matcher.LoadFoodDescriptions(list, filter, showIfBasedOn);
        return list.Names();
    }

    // A matcher bound to the study, its boxes forgotten.
    std::unique_ptr<MapFDDFoodsBuilder> Bound(const QString &path)
    {
        auto matcher = std::make_unique<MapFDDFoodsBuilder>();
        matcher->Init(Open(path));
        // Drops whatever was shown while opening and binding, so that a later count covers only
        // the test's own steps. Tests that check the messages of Init therefore build their
        // matcher directly instead of calling this.
        boxes.shown.clear();
        return matcher;
    }

    QString study;
    // Ids of the documents, 0 until MakeDescriptions has run. Tests that build their own study
    // leave them at 0 and keep ids of their own.
    int32_t unmapped = 0, defaulted = 0, chosen = 0, unmarked = 0, basedOn = 0, unknown = 0, nameless = 0,
            oldFolder = 0, drinks = 0;
};

TEST_F(StudyMappings, EachFilterListsTheDescriptionsOfFoodsByName)
{
    InstallSources();
    MakeDescriptions();
    auto matcher = Bound(study);

    struct Case {
        const char *filter;
        bool showIfBasedOn;
        QStringList names;
    };
    // "bread,white" starts with a small letter yet is expected between Beef and Cheese: the order
    // ignores case. By character code it would come last.
    const QString apple = QStringLiteral("Apple,raw"), beef = QStringLiteral("Beef,canned"),
                  bread = QStringLiteral("bread,white"), cheese = QStringLiteral("Cheese"),
                  milk = QStringLiteral("Milk,full cream"), salmon = QStringLiteral("Salmon,fresh");
    const Case cases[] = {
        // A Null name lists as empty text, and sorts first.
        {"All", true, {QString(), apple, beef, bread, cheese, milk, salmon}},
        // Rows of any kind make a description mapped.
        {"Not Mapped", true, {QString(), apple, salmon}},
        {"User Mapped", true, {bread}},
        {"Default Mappings", true, {beef, bread, cheese}},
        // Without those whose analysis is based on another food (CalcMethod 1);
        // unknown nutrients (3) still count as based on the ingredients.
        {"All", false, {QString(), apple, beef, bread, cheese, milk}},
        {"Not Mapped", false, {QString(), apple}},
        // The filter's name in any case.
        {"not mapped", true, {QString(), apple, salmon}},
        {"USER MAPPED", true, {bread}},
        {"default MAPPINGS", false, {beef, bread, cheese}},
        // Any other text lists every description.
        {"Everything", true, {QString(), apple, beef, bread, cheese, milk, salmon}},
        {"", false, {QString(), apple, beef, bread, cheese, milk}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Listed(*matcher, QLatin1String(c.filter), c.showIfBasedOn), c.names)
            << c.filter << (c.showIfBasedOn ? "" : " without based-on");

    // Each entry carries its document's id.
    RecordedList list;
    // An entry from before the load, to show that the list is emptied first and not added to.
    list.entries << QStringLiteral("left over=1");
    matcher->LoadFoodDescriptions(list, QStringLiteral("Not Mapped"), true);
    EXPECT_EQ(list.entries, (QStringList{QStringLiteral("=") + QString::number(nameless),
                                         apple + QLatin1Char('=') + QString::number(unmapped),
                                         salmon + QLatin1Char('=') + QString::number(basedOn)}));
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();
}

TEST_F(StudyMappings, WithoutAFoodsFolderNothingIsListed)
{
    InstallSources();
    MakeDescriptions();
    // The descriptions remain in folder 100 and only its name changes. The folder is found by its
    // whole name, so one that merely begins with "Foods" does not serve, and neither does the id
    // 100.
    Execute(study, QStringLiteral("UPDATE Folders SET Name='Foods Archive' WHERE ID=100"));
    auto matcher = Bound(study);
    EXPECT_EQ(Listed(*matcher, QStringLiteral("All")), QStringList());
}

TEST_F(StudyMappings, DeletingDefaultMappingsSparesTheEditorsRowsAndTheLowFolders)
{
    InstallSources();
    MakeDescriptions();
    // Names only the descriptions that have rows, eight rows in all. Sorting by Id and SeqNo gives
    // the before and after lists a fixed order to compare.
    const QString rowsSql = QStringLiteral("SELECT Id, FoodID, Note FROM DocFoods WHERE Id IN (%1) ORDER BY Id, SeqNo")
                                .arg(QStringList{QString::number(defaulted), QString::number(chosen),
                                                 QString::number(unmarked), QString::number(unknown),
                                                 QString::number(oldFolder), QString::number(drinks)}
                                         .join(QLatin1Char(',')));
    const QStringList before = Rows(study, rowsSql);
    auto matcher = Bound(study);

    // Anything but Yes keeps every row.
    boxes.shown.clear();
    {
        // This recorder answers No for as long as it lives. The inner scope ends it before the
        // second deletion, whose warning then goes to the fixture's own recorder and is answered
        // Yes.
        SessionTest::Boxes no([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultNo; });
        matcher->ClearAllDefaultMappings();
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(SessionTest::Boxes::Flat(no.shown[0].text),
                  QStringLiteral("WARNING: if you continue all default mappings will be deleted. continue?"));
        EXPECT_EQ(no.shown[0].Buttons(), GlobalX::Msg::YesNo);
    }
    EXPECT_EQ(Rows(study, rowsSql), before);

    // Yes: every row noted as a default mapping goes, in "Foods" and in any
    // other folder from 100 on, but not below 100; the editor's own rows and
    // unmarked rows stay.
    matcher->ClearAllDefaultMappings();
    // Builds a line as Rows returns it, columns joined by '|'. A row without a note ends in the
    // bare separator.
    const auto row = [](int32_t doc, int32_t food, const QString &note) {
        return QString::number(doc) + QLatin1Char('|') + QString::number(food) + QLatin1Char('|') + note;
    };
    // Four of the eight rows are left. Beef and Cheese lose their only row, bread its second and
    // Juice its first, while Milk and the tea in folder 50 are untouched.
    EXPECT_EQ(Rows(study, rowsSql), (QStringList{
                                        row(chosen, 3005, FDDMappingRows::UserMappingNote),
                                        row(unmarked, 3004, QString()),
                                        row(oldFolder, 3001, FDDMappingRows::DefaultMappingNote),
                                        row(drinks, 3002, FDDMappingRows::UserMappingNote),
                                    }));
    // The description that had only a default mapping is not mapped now; the
    // one with an editor's row stays user-mapped.
    EXPECT_EQ(Listed(*matcher, QStringLiteral("Default Mappings")), QStringList());
    // Milk is still absent here, because its unmarked row was not deleted and goes on counting as
    // a mapping.
    EXPECT_EQ(Listed(*matcher, QStringLiteral("Not Mapped")),
              (QStringList{QString(), QStringLiteral("Apple,raw"), QStringLiteral("Beef,canned"),
                           QStringLiteral("Cheese"), QStringLiteral("Salmon,fresh")}));
    EXPECT_EQ(Listed(*matcher, QStringLiteral("User Mapped")), QStringList{QStringLiteral("bread,white")});
}

// The id limit alone would spare folder 6, as it is below 100. The folder named "Foods" has to be
// cleared all the same, while folder 50, just as low but with another name, keeps its row.
TEST_F(StudyMappings, DeletingDefaultMappingsClearsFoodsWhateverItsId)
{
    // A study made from the standard template keeps its own "Foods", folder 6.
    InstallSources();
    study = Path(QStringLiteral("quelt_x.cxb"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), study));
    // QFile::copy carries the permissions over, so a read-only template would give a study that
    // the following inserts could not write to.
    QFile(study).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Guards the premise: if the template's "Foods" had an id from 100 on, the test would pass
    // without touching the case it is for.
    ASSERT_EQ(Rows(study, QStringLiteral("SELECT ID FROM Folders WHERE Name='Foods'")), QStringList{QStringLiteral("6")});
    AddFolder(study, 50, QStringLiteral("Old Foods"));
    const int32_t listed = AddDescription(study, QStringLiteral("Apple,raw"), 6);
    AddDocFood(study, listed, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"), FDDMappingRows::DefaultMappingNote);
    const int32_t old = AddDescription(study, QStringLiteral("Apple,raw"), 50);
    AddDocFood(study, old, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"), FDDMappingRows::DefaultMappingNote);
    auto matcher = Bound(study);
    ASSERT_EQ(Listed(*matcher, QStringLiteral("Default Mappings")), QStringList{QStringLiteral("Apple,raw")});

    matcher->ClearAllDefaultMappings();
    EXPECT_EQ(Listed(*matcher, QStringLiteral("Default Mappings")), QStringList());
    EXPECT_EQ(Rows(study, QStringLiteral("SELECT Id FROM DocFoods WHERE Id IN (%1, %2)").arg(listed).arg(old)),
              QStringList{QString::number(old)});
}

TEST_F(StudyMappings, AStudyUsesItsDataSourcesInOrderAndSaysWhichAreMissing)
{
    // For each case, the ids of the data sources put in the folder, the ids the matcher should use
    // in their order, and the messages expected from Init in the order shown.
    struct Case {
        const char *database;
        std::vector<int32_t> installed;
        std::vector<int32_t> used;
        QStringList said;
    };
    const Case cases[] = {
        {"quelt_x.cxb", {30, 31, 20, 6, 5}, {30, 31, 20, 6, 5}, {}},
        // A Skarn study has no use for data source 31.
        {"skarn_x.cxb", {30, 31, 20, 6, 5}, {30, 20, 6, 5}, {}},
        {"QUELT_Week2.CXB", {30, 31, 20, 6}, {30, 31, 20, 6}, {QStringLiteral("sr not found")}},
        // Each missing one is left out and said once, after data source 5.
        {"quelt_x.cxb",
         {31, 6},
         {31, 6},
         {QStringLiteral("sr not found"), QStringLiteral("data source 30 not found"),
          QStringLiteral("data source 20 not found")}},
        {"skarn_x.cxb", {5}, {5}, {QStringLiteral("data source 30 not found"), QStringLiteral("data source 20 not found"),
                                   QStringLiteral("data source 6 not found")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.database);
        std::vector<SourceSpec> specs;
        // Walks the standard sources and picks those wanted, so the order of ids in a case's
        // installed list has no effect on how they are installed.
        for (const SourceSpec &spec : StandardSources())
            if (std::find(c.installed.begin(), c.installed.end(), spec.id) != c.installed.end())
                specs.push_back(spec);
        // All cases share one folder. Without this, a source left by an earlier case would be
        // found in a later one that expects it to be missing.
        for (const QString &file : QDir(folder.path()).entryList({QStringLiteral("DS*.CXS")}))
            QFile::remove(folder.Path(file));
        InstallSources(specs);
        const QString path = Path(QLatin1String(c.database));
        // Some database names occur in two cases; the study made for the first is used again,
        // since only the installed sources differ.
        if (!QFile::exists(path))
            MakeStudy(QLatin1String(c.database));
        DBClass &session = Open(path);
        // The session's open reads the folder's data sources again.
        InstallSources(specs);
        // Messages from opening the study are not part of the case. Everything recorded from here
        // on comes from Init.
        boxes.shown.clear();

        MapFDDFoodsBuilder matcher;
        matcher.Init(session);
        std::vector<int32_t> used;
        const auto &sources = matcher.DataSourcesUsed();
        // Position matters here, as the order of use is part of what is checked, and each key must
        // belong to the source at the same index.
        for (int i = 0; i < sources.Count(); ++i) {
            used.push_back(sources.At(i)->id());
            EXPECT_EQ(sources.KeyAt(i), sources.At(i)->name()) << "kept under its name";
        }
        EXPECT_EQ(used, c.used);
        QStringList said;
        for (const auto &box : boxes.shown)
            said << SessionTest::Boxes::Flat(box.text);
        EXPECT_EQ(said, c.said);
        for (const auto &box : boxes.shown)
            EXPECT_EQ(box.Icon(), GlobalX::Msg::Information);
    }
}

TEST_F(StudyMappings, AnyOtherDatabaseIsRefusedAtBindingAndAtEveryListLoad)
{
    InstallSources();
    // Made by the same helper as the real studies, so what sets it apart is its name, which begins
    // with neither "quelt_" nor "skarn_".
    const QString other = MakeStudy(QStringLiteral("Foods.CXB"));
    AddDescription(other, QStringLiteral("Apple,raw"));
    DBClass &session = Open(other);
    boxes.shown.clear();

    MapFDDFoodsBuilder matcher;
    matcher.Init(session);
    EXPECT_EQ(matcher.Database(), &session) << "kept, so that the list loads say so too";
    EXPECT_EQ(matcher.DataSourcesUsed().Count(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown[0].text), QStringLiteral("invalid database."));
    EXPECT_EQ(boxes.shown[0].Icon(), GlobalX::Msg::Critical);

    for (const char *filter : {"All", "Not Mapped", "User Mapped", "Default Mappings"}) {
        RecordedList list;
        list.entries << QStringLiteral("shown before=7");
        matcher.LoadFoodDescriptions(list, QLatin1String(filter), true);
        EXPECT_EQ(list.entries, QStringList{QStringLiteral("shown before=7")}) << "left as it was";
    }
    // One message from Init and one from each of the four list loads: 1 + 4 = 5.
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid database.")), 5);
}

TEST_F(StudyMappings, AMappingRowIsStoredAsTheWindowWritesIt)
{
    study = MakeStudy();
    const int32_t doc = AddDescription(study, QStringLiteral("Apple,raw"));
    DBClass &session = Open(study);
    auto docFoods = session.OpenRecordset(QStringLiteral("DocFoods"));
    // Longer than the 255 characters that are expected back, so the stored name must be cut and
    // the row still written.
    const QString longName = QString(300, QLatin1Char('x'));
    FDDMappingRows::AddMappingRow(*docFoods, doc, 0, QStringLiteral("AU07: APPLE, RAW  {2-apple,raw}   "),
                                  QStringLiteral("30:3001"), FDDMappingRows::UserMappingNote);
    // A document food: its key has no data-source part.
    FDDMappingRows::AddMappingRow(*docFoods, doc, 1, QStringLiteral("Stewed apple"), QStringLiteral(":1234"),
                                  FDDMappingRows::UserMappingNote);
    FDDMappingRows::AddMappingRow(*docFoods, doc, 2, longName, QStringLiteral("5:501"),
                                  FDDMappingRows::DefaultMappingNote);
    FDDMappingRows::AddMappingRow(*docFoods, doc, 3, QString(), QStringLiteral("6:601"),
                                  FDDMappingRows::DefaultMappingNote);
    docFoods->CloseRS();

    // The key splits at the colon: "30:3001" gives source 30 and food 3001, and ":1234" leaves the
    // source Null, which prints as nothing between the bars. Blanks at the end of a name are
    // trimmed, while the two before "{2-apple,raw}" stay. The quantity is "1g" throughout.
    EXPECT_EQ(Rows(study, QStringLiteral("SELECT SeqNo, FoodName, fooddsid, FoodID, Qty, Note FROM DocFoods WHERE Id=") +
                              QString::number(doc) + QStringLiteral(" ORDER BY SeqNo")),
              (QStringList{
                  QStringLiteral("0|AU07: APPLE, RAW  {2-apple,raw}|30|3001|1g|$SOURCE=USER"),
                  QStringLiteral("1|Stewed apple||1234|1g|$SOURCE=USER"),
                  QStringLiteral("2|") + QString(255, QLatin1Char('x')) + QStringLiteral("|5|501|1g|$SOURCE=AUTO"),
                  QStringLiteral("3||6|601|1g|$SOURCE=AUTO"),
              }));
    // Rows prints Null and empty text alike, so the list above cannot tell them apart for row 3.
    // Counting with IS NULL does.
    EXPECT_EQ(Rows(study, QStringLiteral("SELECT COUNT(*) FROM DocFoods WHERE FoodName IS NULL AND Id=") +
                              QString::number(doc)),
              QStringList{QStringLiteral("1")})
        << "an empty name is stored as Null";

    // Read back, the keys are as the candidates carry them.
    EXPECT_EQ(FDDMappingRows::RowFoodKey(Variant(int32_t(30)), Variant(int32_t(3001))), QStringLiteral("30:3001"));
    EXPECT_EQ(FDDMappingRows::RowFoodKey(Variant::Null(), Variant(int32_t(1234))), QStringLiteral(":1234"));
    EXPECT_EQ(FDDMappingRows::RowFoodKey(Variant::Null(), Variant::Null()), QStringLiteral(":"));
}

TEST(MappingSuccessLine, TheShareRoundsToTheNearestWithHalvesToEven)
{
    struct Case {
        int32_t success, processed;
        const char *line;
    };
    // Exact halves show the rule: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, 5 of
    // 200 is 2.5 and gives 2. Rounding halves up would give 13, 38 and 3. With nothing processed
    // the share is 0, so there must be no division by zero.
    const Case cases[] = {
        {20, 25, "success=80% (20 of 25)"},
        {0, 0, "success=0% (0 of 0)"},
        {0, 7, "success=0% (0 of 7)"},
        {25, 25, "success=100% (25 of 25)"},
        {1, 3, "success=33% (1 of 3)"},
        {2, 3, "success=67% (2 of 3)"},
        // Halves go to the even number.
        {1, 8, "success=12% (1 of 8)"},
        {3, 8, "success=38% (3 of 8)"},
        {1, 200, "success=0% (1 of 200)"},
        {3, 200, "success=2% (3 of 200)"},
        {5, 200, "success=2% (5 of 200)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FDDMappingRows::SuccessLine(c.success, c.processed), QLatin1String(c.line));
}

} // namespace
