// What the hosts take out of a rendered report: the nutrients it lists, the
// page shown as a picture, the report as RTF text and as HTML, RTF, PDF, EMF
// and WMF files. A file that cannot be written is said and the old one stays;
// the RTF text leaves no file behind. And the preview state the hosts read.
#include "ReportCoreFixture.h"

#include "TestSupport.h"
#include "common/CxError.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "tests/common/PrintQString.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "values/NutVal.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

using namespace ReportTest;

namespace {

// Ids whose RDI, minimum or maximum goal a test gives; every other is unknown.
class KnownRDIS : public RDIS {
public:
    // An id without an entry answers -32, which the list has to take as unknown. The two goal
    // fakes below answer the same way.
    float rdi(int32_t id) override { return values.contains(id) ? values.value(id) : -32.0f; }
    QHash<int32_t, float> values;
};
class KnownMinGoals : public mingoals {
public:
    float MinGoal(int32_t id) override { return values.contains(id) ? values.value(id) : -32.0f; }
    QHash<int32_t, float> values;
};
class KnownMaxGoals : public maxgoals {
public:
    // The entry decides and not its value, so a goal of 0 counts as given.
    float MaxGoal(int32_t id) override { return values.contains(id) ? values.value(id) : -32.0f; }
    QHash<int32_t, float> values;
};

// A file that cannot be opened gives "<missing>" and not an empty array, so it cannot pass for an
// empty file in a comparison.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Records the export file each build of the report is given, as its first page
// starts.
class ExportWatch {
public:
    // The connected function refers to both the surface and this object, so the surface has to
    // outlive the watch.
    explicit ExportWatch(PrintSurface &surface)
    {
        // The name is read while the build runs, because the surface no longer has it afterwards.
        // Looking at page 1 alone gives one entry per build, however many pages follow.
        connection_ = QObject::connect(&surface, &PrintSurface::NewPageStarted, [this, &surface] {
            if (surface.CurrentPage() == 1)
                exportFiles << surface.ExportFile();
        });
    }
    // Without this the surface would go on calling a function whose object is gone.
    ~ExportWatch() { QObject::disconnect(connection_); }
    QStringList exportFiles;

private:
    QMetaObject::Connection connection_;
};

} // namespace

// A save runs a build of its own, so these tests look at the written file, at the boxes shown, and
// at what the surface still holds afterwards.
class ReportExports : public ReportCoreTest {};

TEST_F(ReportExports, TheNutrientListTakesTheEnabledNutrientsTheArgumentsAskFor)
{
    struct Definition {
        int32_t id;
        bool summary;
        bool forView;
        bool forDB;
    };
    const Definition definitions[] = {
        {3, true, true, true},    // in the summary view
        {4, false, true, true},   // RDI Yes
        {5, false, true, true},   // a minimum goal
        {6, false, true, true},   // a maximum goal of 0
        {7, false, true, true},   // an RDI that is a partial sum: unknown
        {8, true, true, false},   // not for the database
        {9, true, false, true},   // not for view
        {10, false, true, true},  // nothing known
    };
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const Definition &d : definitions) {
        NutrientRef n = MakeDefinition(d.id, QStringLiteral("N%1").arg(d.id));
        n->ShowInSummaryView = d.summary;
        n->IsEnabledForView = d.forView;
        n->IsEnabledForDB = d.forDB;
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    editor_.nutrients = nutrients;
    auto rdis = std::make_shared<KnownRDIS>();
    // Id 7 has an entry but counts as unknown. Ids 8 and 9 have a plain RDI of 10, so only their
    // switched-off flags can keep them out of the lists.
    rdis->values = {{4, NV::Yes}, {7, -40.0f}, {8, 10}, {9, 10}};
    auto minGoals = std::make_shared<KnownMinGoals>();
    minGoals->values = {{5, 12}};
    auto maxGoals = std::make_shared<KnownMaxGoals>();
    maxGoals->values = {{6, 0}};
    editor_.rdis = rdis;
    editor_.minGoals = minGoals;
    editor_.maxGoals = maxGoals;

    // Nutrients start at index 1, after a 0 in front. With neither flag only the summary's 3 is
    // taken; includeKnown adds 4, 5 and 6; all adds 7 and 10 as well, and the second flag then
    // changes nothing. Ids 8 and 9 are in the summary view but in no list, as each is disabled on
    // one side.
    const struct {
        bool all;
        bool includeKnown;
        std::vector<int32_t> list;
    } cases[] = {
        {false, false, {0, 3}},
        {false, true, {0, 3, 4, 5, 6}},
        {true, false, {0, 3, 4, 5, 6, 7, 10}},
        {true, true, {0, 3, 4, 5, 6, 7, 10}},
    };
    for (const auto &c : cases) {
        // The list starts with leftovers, so a call that appended and did not replace would be
        // noticed.
        std::vector<int32_t> nl{99, 98};
        core_.GetNutrientList(nl, c.all, c.includeKnown);
        EXPECT_EQ(nl, c.list) << c.all << c.includeKnown;
    }

    // No nutrient of the summary view: a list of upper bound 0.
    NutrientDictionary none = NewNutrientDictionary();
    NutrientRef n = MakeDefinition(3, QStringLiteral("N3"));
    // The nutrient is enabled on both sides but outside the summary view, so with both flags off
    // nothing qualifies.
    n->ShowInSummaryView = false;
    n->IsEnabledForView = n->IsEnabledForDB = true;
    none.Add(NutrientKey(3), n);
    auto noSummary = std::make_shared<Nutrients>();
    noSummary->LoadFrom(none, {});
    editor_.nutrients = noSummary;
    std::vector<int32_t> nl;
    core_.GetNutrientList(nl, false, false);
    EXPECT_EQ(nl, std::vector<int32_t>{0});
}

TEST_F(ReportExports, ThePreviewStateIsReadFromTheShownSurface)
{
    DescribeInPages(2);
    core_.BuildReport(false, QString(), 0);
    // After a build the current page is the last one drawn, here page 2 of 2.
    EXPECT_EQ(core_.CurrentPage(), 2);
    EXPECT_EQ(core_.PageCount(), 2);

    host_.visible_ = true;
    // Preview on the core follows the host's visible surface, not the flag that is switched off
    // here on surface A.
    core_.setPreview(false);
    EXPECT_TRUE(core_.Preview()) << "the surface is still shown";
    EXPECT_FALSE(core_.vsPrinterCtlA().Preview());

    const int before = host_.pageChanges;
    core_.setPreviewPage(2);
    core_.setPreviewPage(2);
    EXPECT_EQ(host_.pageChanges, before + 2) << "also for the page already shown";
    EXPECT_EQ(core_.PreviewPage(), 2);
    EXPECT_FALSE(core_.Pic().isNull());
}

TEST_F(ReportExports, TheRTFTextIsWrittenUnderAFreshNameInThePrivateFolderAndTheFileIsGone)
{
    const QString tmp = folder_.Path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    // TMPDIR belongs to the whole process. The old value is put back before the first later
    // assertion, since a failing ASSERT would leave the test early.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    // Connected before the first call, because the file names can be seen only during the builds.
    ExportWatch watch(core_.vsPrinterCtlA());

    const QString first = core_.RTFStr();
    const QString second = core_.RTFStr();
    // Asked for while TMPDIR still points to the test's own folder, so it is the folder the two
    // exports used.
    const QString folder = Win32API::TempFolder();
    qputenv("TMPDIR", oldTmp);

    EXPECT_TRUE(first.startsWith(QStringLiteral("{\\rtf"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Lunch"))) << first.toStdString();
    EXPECT_EQ(first, second);
    ASSERT_EQ(watch.exportFiles.size(), 2);
    EXPECT_NE(watch.exportFiles[0], watch.exportFiles[1]);
    EXPECT_TRUE(folder.startsWith(tmp)) << folder.toStdString();
    for (const QString &file : watch.exportFiles) {
        EXPECT_TRUE(file.startsWith(folder)) << file.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    }
    // This also catches a leftover under a name the watch did not record.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << QDir(folder).entryList(QDir::Files).join(", ").toStdString();
    EXPECT_TRUE(core_.vsPrinterCtlA().ExportFile().isEmpty());
}

TEST_F(ReportExports, EachFileExportWritesItsFormat)
{
    // Each row pairs a save method with the first bytes its file must have. The image rows give
    // the length 4 explicitly, because a plain literal would end at its first zero byte.
    const struct {
        const char *name;
        void (ReportCore::*save)(const QString &);
        QByteArray start;
    } exports[] = {
        {"report.htm", &ReportCore::SaveAsHTMLFile, "<!DOCTYPE html>"},
        {"report.rtf", &ReportCore::SaveAsRTFFile, "{\\rtf"},
        {"report.pdf", &ReportCore::SaveAsPDFFile, "%PDF"},
        {"page.emf", &ReportCore::SaveAsEMFFile, QByteArray("\x01\x00\x00\x00", 4)},
        {"page.wmf", &ReportCore::SaveAsWMFFile, QByteArray("\xd7\xcd\xc6\x9a", 4)},
    };
    SessionTest::Boxes boxes;
    for (const auto &e : exports) {
        const QString path = folder_.Path(QLatin1String(e.name));
        (core_.*e.save)(path);
        EXPECT_TRUE(FileBytes(path).startsWith(e.start)) << e.name << ": " << FileBytes(path).left(20).toStdString();
    }
    // A successful export shows no message.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_TRUE(FileBytes(folder_.Path(QStringLiteral("report.htm"))).contains("Lunch"));
}

TEST_F(ReportExports, AFileThatCannotBeWrittenIsSaidAndTheOldOneStays)
{
    const QString folder = folder_.Path(QStringLiteral("Reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The messages are compared by their beginnings and in order. HTML and RTF say two things,
    // first that the file failed and then the format's own message; the others say one.
    const struct {
        const char *name;
        void (ReportCore::*save)(const QString &);
        QStringList messages;
    } exports[] = {
        {"report.htm", &ReportCore::SaveAsHTMLFile,
         {QStringLiteral("Unable to create file:"), QStringLiteral("Unable to create HTML document (102).")}},
        {"report.rtf", &ReportCore::SaveAsRTFFile,
         {QStringLiteral("Unable to create file:"), QStringLiteral("Unable to create RTF document.")}},
        {"page.emf", &ReportCore::SaveAsEMFFile, {QStringLiteral("Unable to create image file (109).")}},
        {"page.wmf", &ReportCore::SaveAsWMFFile, {QStringLiteral("Unable to create image file (119).")}},
        {"report.pdf", &ReportCore::SaveAsPDFFile, {QStringLiteral("Unable to create file: ")}},
    };
    // The old files are written while the folder still allows it. Each QFile closes at the end of
    // its round, so the contents are on disk before the rights change.
    for (const auto &e : exports) {
        QFile old(folder + QLatin1Char('/') + QLatin1String(e.name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // Without the write right no file can be created or renamed in the folder, but an existing one
    // could still be opened and overwritten. The comparison of contents below is what shows that
    // no export did so.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    for (const auto &e : exports) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(e.name);
        // 0: the messages came in order; 3: none or others.
        auto attempt = [&]() -> int {
            // The result is a number and not an assertion, so the same function can run directly
            // or be handed to RunWithoutRightsIn.
            SessionTest::Boxes boxes;
            (core_.*e.save)(path);
            QStringList shown;
            for (const GlobalX::ComposedMessage &box : boxes.shown)
                shown << SessionTest::Boxes::Flat(box.text);
            // The counts are compared first, which keeps the index into the expected messages in
            // range.
            if (shown.size() != e.messages.size())
                return 3;
            for (int i = 0; i < shown.size(); ++i)
                if (!shown[i].startsWith(e.messages[i]))
                    return 3;
            return 0;
        };
        // The administrator writes any folder: as root the export runs under
        // an account without rights.
        const int code = ::geteuid() == 0 ? TestSupport::RunWithoutRightsIn(folder, attempt) : attempt();
        EXPECT_EQ(code, 0) << e.name;
        EXPECT_EQ(FileBytes(path), QByteArray("the old file")) << e.name;
    }
    // The write right comes back so that the folder can be removed with its files afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Five are the old files themselves, one for each export.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5) << "no temporary file left";
}

TEST_F(ReportExports, TheWMFExportLeavesThePageOnTheClipboardAlsoWhenItFails)
{
    // Cleared first, so an image found below can only come from this export.
    QGuiApplication::clipboard()->clear();
    SessionTest::Boxes boxes;
    core_.SaveAsWMFFile(folder_.Path(QStringLiteral("no such folder/page.wmf")));
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to create image file (119).")), 1) << boxes.All().toStdString();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may hand out no data object at all, and the next lines read through the
    // pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->data(QStringLiteral("image/x-wmf")).startsWith(QByteArray("\xd7\xcd\xc6\x9a", 4)));
}

namespace {

// An editor whose daily-intake switch fails, as a section's error would, until
// it is told otherwise: the nutrition panel's width measure reads it.
class FailingPanelSwitch : public FakeReportEditor {
public:
    // The call is counted before it throws, so the test can tell that the build got as far as the
    // panel. The counter is mutable because the method is const.
    bool IsShowDIInNIP() const override
    {
        ++panels;
        if (fail)
            throw CxError(CxErr::ObjectNotSet);
        return false;
    }
    bool fail = true;
    mutable int panels = 0;
};

} // namespace

TEST_F(ReportExports, AnExportWhoseBuildFailsKeepsTheOldFileAndTheNextBuildWritesNone)
{
    FailingPanelSwitch body;
    body.db = &control_;
    body.docName = editor_.docName;
    body.SetDocument(12345);
    // The description is long enough to reach page 2, so the build already has drawn pages when it
    // fails.
    body.description = DescriptionUntilPage(editor_, 2);
    core_.setDoc(&body);
    // Binds editor_ again however the test ends, an early return from an ASSERT included. Being
    // declared after body it is destroyed before it, so the core never points to a dead editor.
    struct Rebind {
        ReportCore &core;
        FakeReportEditor &editor;
        ~Rebind() { core.setDoc(&editor); }
    } rebind{core_, editor_};
    const QString path = folder_.Path(QStringLiteral("report.htm"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    // Closing puts the bytes on disk, so the comparisons below read the complete old file.
    old.close();
    EXPECT_THROW(core_.SaveAsHTMLFile(path), CxError);
    EXPECT_EQ(body.panels, 1) << "the build failed in the sections, after the description";
    EXPECT_EQ(FileBytes(path), QByteArray("the old file"));
    // The export name has to be cleared although the build threw. If it stayed, the next plain
    // build would write to that path.
    EXPECT_TRUE(core_.vsPrinterCtlA().ExportFile().isEmpty());

    // The same editor now builds through, which makes it the case where a leftover export name
    // would do its damage.
    body.fail = false;
    core_.BuildReport(false, QString(), 0);
    EXPECT_EQ(FileBytes(path), QByteArray("the old file")) << "a build without an export writes no file";
}
