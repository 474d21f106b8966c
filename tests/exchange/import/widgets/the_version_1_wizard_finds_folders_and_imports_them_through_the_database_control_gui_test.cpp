// The version-1 wizard as the database control starts it: the country and
// template checks that keep it from showing, the search of the chosen volume,
// the folder ticks kept or renewed as the user goes back, the import to its
// end or to a cancel, and whether the control is refreshed afterwards.
#include "common/diagnostics/INIFile.h"
#include "../../../dbcontrol/DBControlTestSupport.h"
#include "../../../document/LegacyDocumentFixtures.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "dbcontrol/DBCC.h"
#include "dbcontrol/Importers.h"
#include "document/DocumentStoreService.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "exchange/import/widgets/ImportCXVersion1Wiz.h"
#include "mainwin/rules/MountedVolumes.h"
#include "session/DBClass.h"
#include "session/DocumentStore.h"
#include "session/Importers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace version1_wizard {
namespace {

using namespace DBControlTest;

class Country : public Version1CountryCode {
public:
    int16_t Code() const override { return code; }
    int16_t code = 61;
};

class OneVolume : public MountedVolumes {
public:
    QList<CommandStateRules::Volume> List() const override
    {
        return {{QStringLiteral("/nowhere-at-all"), CommandStateRules::Volume::Fixed},
                {mount, CommandStateRules::Volume::Fixed}};
    }
    QString mount;
};

QByteArray Recipe(const QString &food)
{
    LegacyFixture::Spec layout;
    layout.rows = QStringList{QStringLiteral("Header\tQty"), QString(10, QLatin1Char('\t')) + food + QStringLiteral("\t1\tg")};
    return LegacyFixture::Build(layout).bytes;
}

class Version1Wizard : public DatabaseControlTest {
protected:
    void SetUp() override
    {
        DatabaseControlTest::SetUp();
        InstallDocumentStore();
        InstallImportDialogs();
        SetVersion1CountryCode(&country_);
        volume_.mount = source_.path();
        SetMountedVolumes(&volume_);
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes_ << Flat(box.text);
            return answer_ ? answer_ : box.DefaultResult();
        });
        const QString path = Path(QStringLiteral("Foods.CXB"));
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        host_.db->SetDatabasePath(path);
        ASSERT_FALSE(host_.db->iserror());
        databaseBefore_ = host_.db->DB();
    }
    void TearDown() override
    {
        GlobalX::SetMessagePresenter(previous_);
        SetMountedVolumes(nullptr);
        SetVersion1CountryCode(nullptr);
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
        SetDocumentStore(nullptr);
    }
    static QString Flat(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return text.simplified();
    }
    void WriteFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = source_.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString Source(const QString &relative) const { return source_.path() + QLatin1Char('/') + relative; }

    // Runs the command; the script acts on the wizard once it shows.
    void Run(std::function<void(ImportCXVersion1Wiz &)> script)
    {
        shown_ = false;
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, script] {
            auto *wizard = qobject_cast<ImportCXVersion1Wiz *>(QApplication::activeModalWidget());
            if (!wizard || !wizard->isVisible())
                return;
            timer->stop();
            shown_ = true;
            script(*wizard);
            // A script that leaves the wizard open ends it as the close box would.
            if (wizard->isVisible())
                wizard->close();
        });
        timer->start();
        host_.db->ImportCXVersion1Data(&host_.form);
        delete timer;
    }
    // The test's volume, picked from the list as the user does.
    void ChooseTheVolume(ImportCXVersion1Wiz &w)
    {
        auto *drive = w.findChild<QComboBox *>(QStringLiteral("Drive"));
        ASSERT_EQ(drive->count(), 2);
        drive->setFocus();
        QTest::keyClick(drive, Qt::Key_End);
        ASSERT_EQ(drive->currentText(), source_.path());
    }
    static QPushButton *Button(ImportCXVersion1Wiz &w, const char *name)
    {
        return w.findChild<QPushButton *>(QLatin1String(name));
    }
    static void Click(ImportCXVersion1Wiz &w, const char *name) { QTest::mouseClick(Button(w, name), Qt::LeftButton); }
    static QListWidget *Folders(ImportCXVersion1Wiz &w) { return w.findChild<QListWidget *>(QStringLiteral("Folders")); }
    static QStringList Listed(ImportCXVersion1Wiz &w, bool tickedOnly = false)
    {
        QStringList out;
        for (int i = 0; i < Folders(w)->count(); ++i)
            if (!tickedOnly || Folders(w)->item(i)->checkState() == Qt::Checked)
                out << Folders(w)->item(i)->text();
        return out;
    }
    // Each page as the user sees it, when a folder for the pictures is named.
    static void Picture(ImportCXVersion1Wiz &w)
    {
        const QString folder = qEnvironmentVariable("CX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            w.grab().save(folder + QStringLiteral("/version1-wizard-page-%1.png").arg(w.Page()));
    }
    // A refresh opens the database again.
    int Refreshes() const { return host_.db->DB() != databaseBefore_ ? 1 : 0; }
    int Documents(const QString &folder)
    {
        const int32_t id = host_.db->FolderIdFromName(folder);
        if (id <= 0)
            return -1;
        auto rs = host_.db->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Documents WHERE FolderId=") +
                                          QString::number(id));
        const int n = rs->FValue(QStringLiteral("n")).ToInt32();
        rs->CloseRS();
        return n;
    }

    struct Form {
        Form()
        {
            db = new DBCC(&form);
            db->setObjectName(QStringLiteral("DB"));
        }
        QWidget form;
        DBCC *db = nullptr;
    } host_;
    QTemporaryDir source_;
    Country country_;
    OneVolume volume_;
    QStringList boxes_;
    int answer_ = 0;
    bool shown_ = false;
    std::shared_ptr<MyDatabase> databaseBefore_;
    GlobalX::MessagePresenter previous_;
};

struct StartCase {
    int16_t country;
    int answer;
    const char *box;
};

class Version1WizardStart : public Version1Wizard, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Version1WizardStart, ACheckThatFailsShowsNoWizardAndTheControlIsRefreshed)
{
    country_.code = GetParam().country;
    answer_ = GetParam().answer;
    Run([](ImportCXVersion1Wiz &) {});
    EXPECT_FALSE(shown_);
    ASSERT_FALSE(boxes_.isEmpty());
    EXPECT_TRUE(boxes_.last().contains(QString::fromUtf8(GetParam().box))) << boxes_.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Refreshes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Version1WizardStart,
    ::testing::Values(StartCase{1, 0, "unable to import data. The country code 1 is not yet supported. Please contact "
                                      "technical support for more information."},
                      StartCase{64, GlobalX::Msg::ResultNo, "working in New Zealand. Cibolux will map"},
                      StartCase{1001, 0, "The country code 1001 is not yet supported"}));

TEST_F(Version1WizardStart, TheInstallationsSupportLineIsNamedWhenItGivesOne)
{
    IniSettings.setValue(QStringLiteral("SupportTelephone"), QStringLiteral("1800 000 000"));
    country_.code = 1;
    Run([](ImportCXVersion1Wiz &) {});
    IniSettings.setValue(QStringLiteral("SupportTelephone"), QString());
    ASSERT_FALSE(boxes_.isEmpty());
    EXPECT_TRUE(boxes_.last().contains(QStringLiteral("Please contact technical support on 1800 000 000 for more information.")))
        << boxes_.join(QLatin1Char('|')).toStdString();
}

TEST_F(Version1Wizard, MissingTemplatesAreNamedAndTheWizardDoesNotShow)
{
    host_.db->ExecuteSQL(QStringLiteral("UPDATE Documents SET Name = Name & ' (old)' WHERE FolderId=") +
                         QString::number(host_.db->TemplatesFolderID()) +
                         QStringLiteral(" AND (Name='Food' OR Name='Food Record')"));
    Run([](ImportCXVersion1Wiz &) {});
    EXPECT_FALSE(shown_);
    ASSERT_FALSE(boxes_.isEmpty());
    EXPECT_EQ(boxes_.last(), QStringLiteral("Unable to import data. The following templates need to be created: Food; "
                                            "Food Record."));
}

TEST_F(Version1Wizard, AVolumeWithoutDocumentsSaysSoAndStaysOnTheDrivePage)
{
    WriteFile(QStringLiteral("a/notes.CXT"), "x");
    int page = -1;
    bool backOnWelcome = true;
    Run([&](ImportCXVersion1Wiz &w) {
        Picture(w);
        backOnWelcome = Button(w, "PreviousBtn")->isEnabled();
        Click(w, "NextBtn");
        ChooseTheVolume(w);
        Picture(w);
        Click(w, "NextBtn");
        page = w.Page();
        Click(w, "CancelCmd");
    });
    EXPECT_EQ(page, 1);
    EXPECT_FALSE(backOnWelcome);
    EXPECT_TRUE(boxes_.contains(QStringLiteral("No Cibolux Version 1 documents were found on drive ") + source_.path()))
        << boxes_.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Refreshes(), 0) << "a cancelled wizard refreshes nothing";
}

TEST_F(Version1Wizard, TheFoldersAreTickedKeptOnBackAndImportedToTheEnd)
{
    WriteFile(QStringLiteral("a/Cake.CXR"), Recipe(QStringLiteral("Pear")));
    WriteFile(QStringLiteral("a/b/Pear.CXF"), Recipe(QStringLiteral("Water")));
    WriteFile(QStringLiteral("a/old.CXT"), "x");
    WriteFile(QStringLiteral("a/Broken.CXD"), "not a document");
    const QString a = Source(QStringLiteral("a")), b = Source(QStringLiteral("a/b"));
    QStringList first, keptOnBack, afterSearchAgain, noneTicked;
    int pageWithNone = -1;
    QStringList searching;
    bool labelShown = false, labelHiddenAfter = false;
    Run([&](ImportCXVersion1Wiz &w) {
        Click(w, "NextBtn");
        ChooseTheVolume(w);
        auto *label = w.findChild<QLineEdit *>(QStringLiteral("FoldersSearchlabel"));
        QObject::connect(label, &QLineEdit::textChanged, &w, [&, label](const QString &text) {
            if (!text.isEmpty())
                searching << text;
            labelShown = labelShown || label->isVisible();
        });
        Click(w, "NextBtn");
        labelHiddenAfter = !label->isVisible();
        Picture(w);
        first = Listed(w, true);
        Folders(w)->item(0)->setCheckState(Qt::Unchecked);
        Click(w, "NextBtn");
        Picture(w);
        Click(w, "PreviousBtn");
        keptOnBack = Listed(w, true);
        Click(w, "PreviousBtn");
        Click(w, "NextBtn");
        afterSearchAgain = Listed(w, true);
        for (int i = 0; i < Folders(w)->count(); ++i)
            Folders(w)->item(i)->setCheckState(Qt::Unchecked);
        Click(w, "NextBtn");
        pageWithNone = w.Page();
        noneTicked = boxes_;
        Folders(w)->item(0)->setCheckState(Qt::Checked);
        Folders(w)->item(1)->setCheckState(Qt::Checked);
        Click(w, "NextBtn");
        EXPECT_TRUE(Button(w, "FinishCmd")->isVisible());
        EXPECT_FALSE(Button(w, "NextBtn")->isVisible());
        Click(w, "FinishCmd");
    });
    EXPECT_TRUE(labelShown);
    EXPECT_TRUE(labelHiddenAfter);
    ASSERT_FALSE(searching.isEmpty());
    EXPECT_EQ(searching.first(), QStringLiteral("Searching ") + source_.path() + QStringLiteral("..."));
    EXPECT_TRUE(searching.contains(QStringLiteral("Searching ") + b + QStringLiteral("...")));
    EXPECT_EQ(first, (QStringList{b, a}));
    EXPECT_EQ(keptOnBack, QStringList{a});
    EXPECT_EQ(afterSearchAgain, (QStringList{b, a}));
    EXPECT_EQ(pageWithNone, 2);
    EXPECT_TRUE(noneTicked.contains(QStringLiteral("No folders have been selected.")));
    EXPECT_TRUE(std::any_of(boxes_.begin(), boxes_.end(), [](const QString &box) {
        return box.startsWith(QStringLiteral("Unable to open ")) && box.endsWith(QStringLiteral("File has an invalid file format."));
    })) << boxes_.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes_.last(), QStringLiteral("Finished importing data"));
    EXPECT_EQ(Documents(QStringLiteral("a")), 1);
    EXPECT_EQ(Documents(QStringLiteral("b")), 1);
    EXPECT_EQ(Documents(QStringLiteral("Version 1 Place Holders")), 1) << "Water has no document";
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(Version1Wizard, AnImportThatFailsSaysWhyAndTheControlIsRefreshed)
{
    // 32,768 files of "CX?" extensions are more than the import counts.
    WriteFile(QStringLiteral("a/Cake.CXR"), Recipe(QStringLiteral("Pear")));
    for (int i = 1; i < 32768; ++i) {
        QFile file(Source(QStringLiteral("a/n%1.CXT").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Run([&](ImportCXVersion1Wiz &w) {
        Click(w, "NextBtn");
        ChooseTheVolume(w);
        Click(w, "NextBtn");
        Click(w, "NextBtn");
        Click(w, "FinishCmd");
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_FALSE(boxes_.isEmpty());
    EXPECT_EQ(boxes_.last(), QStringLiteral("Error importing:") + CxError::StandardDescription(CxErr::Overflow));
    EXPECT_EQ(Documents(QStringLiteral("a")), -1);
    EXPECT_EQ(Refreshes(), 1) << "a failed import is not a cancelled one";
}

TEST_F(Version1Wizard, DisableUIDisablesTheWizardAndEveryControlOnIt)
{
    ImportCXVersion1Wiz wizard;
    wizard.DisableUI();
    EXPECT_FALSE(wizard.isEnabled());
    for (const char *name : {"NextBtn", "PreviousBtn", "FinishCmd", "CancelCmd", "Drive", "Folders", "ProgressBar", "Info"})
        // Disabled in its own right, not only through the wizard.
        EXPECT_TRUE(wizard.findChild<QWidget *>(QLatin1String(name))->testAttribute(Qt::WA_ForceDisabled)) << name;
}

// Cancel, or the close box, while the import pumps events after its third file.
class Version1WizardStop : public Version1Wizard, public ::testing::WithParamInterface<bool> {};

TEST_P(Version1WizardStop, DuringTheImportLeavesNothingAndSaysNothing)
{
    const bool closeBox = GetParam();
    for (int i = 0; i < 6; ++i)
        WriteFile(QStringLiteral("a/Cake%1.CXR").arg(i), Recipe(QStringLiteral("Pear")));
    const int before = Documents(QStringLiteral("Recipes"));
    QString infoAtCancel, cancelCaption;
    bool nextShown = false, nextEnabled = true;
    Run([&](ImportCXVersion1Wiz &w) {
        Click(w, "NextBtn");
        ChooseTheVolume(w);
        Click(w, "NextBtn");
        Click(w, "NextBtn");
        auto *info = w.findChild<QLineEdit *>(QStringLiteral("Info"));
        QObject::connect(info, &QLineEdit::textChanged, &w, [&, info, closeBox](const QString &text) {
            if (text != QStringLiteral("Importing Cake2..."))
                return;
            Picture(w);
            infoAtCancel = info->text();
            cancelCaption = Button(w, "CancelCmd")->text();
            nextShown = Button(w, "NextBtn")->isVisible();
            nextEnabled = Button(w, "NextBtn")->isEnabled();
            QTimer::singleShot(0, &w, [&w, closeBox] {
                if (closeBox)
                    w.close();
                else
                    Click(w, "CancelCmd");
            });
        });
        Click(w, "FinishCmd");
    });
    EXPECT_EQ(infoAtCancel, QStringLiteral("Importing Cake2..."));
    EXPECT_EQ(cancelCaption, QStringLiteral("&Close"));
    EXPECT_TRUE(nextShown);
    EXPECT_FALSE(nextEnabled);
    EXPECT_EQ(Documents(QStringLiteral("a")), -1) << "the folder was rolled back";
    EXPECT_EQ(Documents(QStringLiteral("Recipes")), before);
    EXPECT_FALSE(boxes_.contains(QStringLiteral("Finished importing data")));
    EXPECT_EQ(Refreshes(), 0);
}

INSTANTIATE_TEST_SUITE_P(CancelOrCloseBox, Version1WizardStop, ::testing::Bool());

} // namespace
} // namespace version1_wizard
