// Which outside application a database is linked to follows from the file that
// lies beside it: its name gives the kind, the link's name and whether the
// program may synchronise by itself; without one, or on a server, nothing is
// linked.
#include "tests/links/LinkFixtures.h"

#include "links/LinkAppClass.h"

#include <QDir>

using namespace LinkTest;

namespace {

struct DetectionCase {
    const char *label;
    QStringList files;
    bool linked;
    const char *name;
    int32_t kind;
    bool autoSynchronise;
    const char *dataFile; // "" when there is nothing to read
};

class LinkDetection : public ::testing::TestWithParam<DetectionCase> {};

// Each file with the tables of the application its name stands for.
void placeFile(LinkDatabase &database, const QString &name)
{
    auto is = [&](const char *n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("KHDATA.MDB"))
        KitchenHandFile file(database.Beside(name));
    else if (is("Caterd97.MDB"))
        CaterWareFile file(database.Beside(name));
    else if (is("MFGPro.MDB"))
        BPixDataFile file(database.Beside(name));
    else
        OutsideFile file(database.Beside(name));
}

} // namespace

TEST_P(LinkDetection, TheFileBesideTheDatabaseGivesTheKindAndName)
{
    const DetectionCase &c = GetParam();
    LinkDatabase database;
    for (const QString &name : c.files)
        placeFile(database, name);
    DBClass &session = database.Session();

    LinkAppClass link;
    EXPECT_EQ(link.IsLinked(&session), c.linked);
    EXPECT_EQ(link.LinkName(&session), QString::fromLatin1(c.name));
    EXPECT_EQ(link.CanAutoSynchronise(&session), c.autoSynchronise);
    const QString expectedData = *c.dataFile ? database.Beside(QString::fromLatin1(c.dataFile)) : QString();
    EXPECT_EQ(link.DataFilePath(&session), expectedData);
    if (c.linked) {
        EXPECT_EQ(link.LinkApp(&session), c.kind);
    } else {
        TestSupport::ExpectReports reports;
        EXPECT_EQ(link.LinkApp(&session), LinkAppClass::NoLink);
        const QStringList signatures = reports.Signatures();
        EXPECT_TRUE(signatures.size() == 1 && signatures.first().endsWith(QStringLiteral("-A-LAC76657672")))
            << signatures.join(QLatin1Char(' ')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinkDetection,
    ::testing::Values(
        DetectionCase{"KitchenHand", {"KHDATA.MDB"}, true, "KitchenHand", 1, true, "KHDATA.MDB"},
        DetectionCase{"KitchenHandBeforeBPix", {"KHDATA.MDB", "BPix.MDB", "MFGPro.MDB"}, true, "KitchenHand", 1, true,
                      "KHDATA.MDB"},
        DetectionCase{"KitchenHandBeforeCaterWare", {"Caterd97.MDB", "KHDATA.MDB"}, true, "KitchenHand", 1, true,
                      "KHDATA.MDB"},
        DetectionCase{"CaterWareAlone", {"Caterd97.MDB"}, true, "CaterWare", 2, false, "Caterd97.MDB"},
        DetectionCase{"BPixReadsTheFileBesideItsMarker", {"BPix.MDB", "MFGPro.MDB"}, true, "B-Pix", 4, false,
                      "MFGPro.MDB"},
        // The marker alone still links; the run then has no file to read.
        DetectionCase{"BPixMarkerWithoutData", {"BPix.MDB"}, true, "B-Pix", 4, false, ""},
        // A data file without the marker is no link.
        DetectionCase{"BPixDataWithoutMarker", {"MFGPro.MDB"}, false, "", 0, false, ""},
        // Files from Windows in another letter case are found too.
        DetectionCase{"KitchenHandInLowerCase", {"khdata.mdb"}, true, "KitchenHand", 1, true, "khdata.mdb"},
        DetectionCase{"CaterWareInUpperCase", {"CATERD97.MDB"}, true, "CaterWare", 2, false, "CATERD97.MDB"},
        DetectionCase{"NoFile", {}, false, "", 0, false, ""}),
    [](const ::testing::TestParamInfo<DetectionCase> &info) { return std::string(info.param.label); });

TEST(LinkDetectionWithoutAFile, AFolderNamedLikeTheFileIsNoLink)
{
    LinkDatabase database;
    QDir(database.FolderPath()).mkdir(QStringLiteral("KHDATA.MDB"));
    LinkAppClass link;
    EXPECT_FALSE(link.IsLinked(&database.Session()));
    EXPECT_EQ(link.LinkName(&database.Session()), QString());
}

TEST(LinkDetectionWithoutAFile, NoSessionIsLinkedToNothing)
{
    LinkAppClass link;
    EXPECT_FALSE(link.IsLinked(nullptr));
    EXPECT_EQ(link.LinkName(nullptr), QString());
    EXPECT_FALSE(link.CanAutoSynchronise(nullptr));
    EXPECT_EQ(link.LinkApp(nullptr), LinkAppClass::NoLink);
    EXPECT_EQ(link.DataFilePath(nullptr), QString());
}
