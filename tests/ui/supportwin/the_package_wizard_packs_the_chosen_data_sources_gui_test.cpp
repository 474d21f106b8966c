// The Package and Deployment Wizard driven by clicks: the welcome page skipped
// when asked, the data sources chosen in the last run chosen again, the recipe
// page passed over while there are no recipe folders, the cabinet path checked
// before the ready page, Finish offered only with a path and a data source, and
// a build that packs each chosen data source from its folder and remembers the
// choices in the wizard's own settings.
#include "CabinetBuildFixture.h"

#include "common/RuntimeSettings.h"
#include "support/CabSetupWiz.h"
#include "support/ProgramHelpAndInstallation.h"
#include "ui/support/widgets/CommonDialogs.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace CabinetWizardTest {
namespace {

using namespace CabinetBuildTest;

QString wizardSetting(const QString &key)
{
    return GlobalX::ReadRuntimeSetting(QString::fromLatin1(CabinetWizardSettings::Application),
                                       QString::fromLatin1(CabinetWizardSettings::Section), key,
                                       QStringLiteral("<none>"));
}

// Writes to the same application and section that wizardSetting reads. Call it before Open(), as
// the tests do, so that the value is in place when the new wizard is prepared.
void writeWizardSetting(const QString &key, const QString &value)
{
    GlobalX::WriteRuntimeSetting(QString::fromLatin1(CabinetWizardSettings::Application),
                                 QString::fromLatin1(CabinetWizardSettings::Section), key, value);
}

// Puts the data sources in both folders before each test but leaves making the wizard to Open(),
// so that a test can store settings or add a data source first. A test may call Open() more than
// once; settings_ lives as long as the test, so what one wizard stored is there for the next.
class PackageWizard : public CabinetFolders {
protected:
    void SetUp() override
    {
        CabinetFolders::SetUp();
        // The two paths are kept because the build test compares the packed bytes with these
        // files. The path of the third file is dropped: that one must never be the "Alpha Foods"
        // that is packed.
        alpha_ = WriteDataSource(commonData_, QStringLiteral("Alpha Foods"), 5101);
        beta_ = WriteDataSource(programData_, QStringLiteral("Beta Foods"), 5102);
        // The same name in both folders is offered once, from the common data folder.
        WriteDataSource(programData_, QStringLiteral("alpha foods"), 5103);
    }
    void TearDown() override
    {
        // The wizard goes before the base class tears down, so it doesn't outlive what the base
        // set up. A test that never called Open() has an empty pointer here, for which reset()
        // does nothing.
        wizard_.reset();
        CabinetFolders::TearDown();
    }
    // The wizard prepared and shown as the user meets it.
    void Open()
    {
        // A second Open() destroys the wizard of the first one at this assignment. Pointers taken
        // earlier from Button(), List() or PathBox() are then dangling and must be looked up
        // again.
        wizard_ = std::make_unique<CabSetupWiz>();
        // Stands in for the file dialog, which would otherwise wait for a user. It records what it
        // was asked and answers with savedPath_ as it is at the moment of the call; an empty path
        // plays the part of a cancelled dialog.
        wizard_->SetSaveDialog([this](QWidget *, const QString &title, const QString &start, const QString &filter) {
            saveDialogs_.push_back({title, start, filter});
            return savedPath_;
        });
        wizard_->Prepare();
        wizard_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard_.get()));
    }
    QPushButton *Button(const char *name) const { return wizard_->findChild<QPushButton *>(QLatin1String(name)); }
    // Qt ignores a click on a disabled button, so without the check for it a test would fail
    // later, at a place that doesn't name the cause. The helper returns nothing because the ASSERT
    // macros only compile in a void function.
    void Click(const char *name)
    {
        QPushButton *button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QListWidget *List(const char *name) const { return wizard_->findChild<QListWidget *>(QLatin1String(name)); }
    // Gives the texts in row order, so comparisons also check the order of the list. It reads the
    // items and not the screen, and therefore works for a list on a page that isn't showing.
    QStringList Texts(const char *listName, bool selectedOnly = false) const
    {
        QStringList texts;
        const QListWidget *list = List(listName);
        for (int i = 0; i < list->count(); ++i)
            if (!selectedOnly || list->item(i)->isSelected())
                texts << list->item(i)->text();
        return texts;
    }
    // Clicks as a user does, so a click on a chosen item takes the choice away again; the Finish
    // test relies on that. The click goes to the viewport because item rectangles are in its
    // coordinates and it is the widget that receives the mouse.
    void ClickItem(const char *listName, const QString &text)
    {
        QListWidget *list = List(listName);
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    QLineEdit *PathBox() const { return wizard_->findChild<QLineEdit *>(QStringLiteral("cabinetfile")); }
    // Sends real key presses after clearing, so the wizard sees the text change letter by letter.
    // An empty path sends no key and just leaves the box empty.
    void TypePath(const QString &path)
    {
        PathBox()->clear();
        QTest::keyClicks(PathBox(), path);
    }
    // From the first page to the cabinet page with the data sources chosen.
    void ToCabinetPage(const QStringList &chosen)
    {
        // With "SkipIntro" stored as "1" the wizard already stands on the data-source page, and
        // one more Next would be refused for want of a choice.
        if (wizard_->CurrentPage() == 0)
            Click("NextBtn");
        ASSERT_EQ(wizard_->CurrentPage(), CabSetupWiz::kComponentsPage);
        // Each click toggles its item and leaves the others alone, so pass only names that aren't
        // chosen yet: a name chosen again from the last run would be switched off here.
        for (const QString &name : chosen)
            ClickItem("Components", name);
        Click("NextBtn");
        ASSERT_EQ(wizard_->CurrentPage(), CabSetupWiz::kCabinetPage) << boxes_.Texts().join('\n').toStdString();
    }

    struct SaveDialogCall {
        QString title;
        QString start;
        QString filter;
    };
    CommonTest::SettingsSandbox settings_;
    std::unique_ptr<CabSetupWiz> wizard_;
    QString alpha_;
    QString beta_;
    QString savedPath_;
    std::vector<SaveDialogCall> saveDialogs_;
};

TEST_F(PackageWizard, TheWelcomePageIsSkippedWhenAskedAndPreviousLeadsBackToIt)
{
    struct Case {
        const char *skipIntro; // nullptr: never written
        int16_t firstPage;
    };
    // The order matters, since the settings last through the loop: the unset case can only come
    // before the first write. The last case must stay "1", because the steps after the loop go on
    // with its wizard, which opened past the welcome page with the box checked.
    const Case cases[] = {{nullptr, 0}, {"0", 0}, {"1", CabSetupWiz::kComponentsPage}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.skipIntro ? c.skipIntro : "unset");
        if (c.skipIntro)
            writeWizardSetting(QStringLiteral("SkipIntro"), QLatin1String(c.skipIntro));
        Open();
        EXPECT_EQ(wizard_->CurrentPage(), c.firstPage);
        EXPECT_EQ(wizard_->findChild<QCheckBox *>(QStringLiteral("SkipIntro"))->isChecked(), c.firstPage == 1);
        EXPECT_EQ(Button("PreviousBtn")->isEnabled(), c.firstPage != 0);
    }
    Click("PreviousBtn");
    EXPECT_EQ(wizard_->CurrentPage(), 0);
    EXPECT_FALSE(Button("PreviousBtn")->isEnabled());

    auto *skip = wizard_->findChild<QCheckBox *>(QStringLiteral("SkipIntro"));
    // A check box answers only to clicks on its indicator or text, and the middle of a wide one
    // may be neither. Four pixels from the left edge hits the indicator. The first click turns the
    // stored "1" into "0", the second turns it back.
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(4, skip->height() / 2));
    EXPECT_EQ(wizardSetting(QStringLiteral("SkipIntro")), QStringLiteral("0")) << "written at the click";
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(4, skip->height() / 2));
    EXPECT_EQ(wizardSetting(QStringLiteral("SkipIntro")), QStringLiteral("1"));
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('\n').toStdString();
}

TEST_F(PackageWizard, TheDataSourcesOfBothFoldersAreOfferedAndTheLastChoiceIsChosenAgain)
{
    WriteDataSource(programData_, QStringLiteral("Zest"), 5104);
    // The stored form puts a bar on both sides of each name. "ZEST" must find "Zest" in spite of
    // its case, while "Gone" matches no data source on offer and must drop out without a box or a
    // selection.
    writeWizardSetting(QStringLiteral("Components"), QStringLiteral("|ZEST||Gone|"));
    writeWizardSetting(QStringLiteral("CXCFile"), Out(QStringLiteral("last.CXC")));
    Open();
    EXPECT_EQ(Texts("Components"), (QStringList{"Alpha Foods", "Beta Foods", "Zest"}));
    EXPECT_EQ(Texts("Components", true), QStringList{"Zest"});
    EXPECT_EQ(Texts("Folders"), (QStringList{"Data Sources", "Sample Databases", "Database Templates",
                                              "Nutrition Information Resources", "Reference Data Sources"}));
    EXPECT_EQ(List("Folders")->currentRow(), 0);
    EXPECT_EQ(Texts("Databases"), QStringList{"Current Database"});
    const QWidget *componentsPage = wizard_->findChild<QWidget *>(QStringLiteral("Page1"));
    // The wizard still stands on the welcome page, where isVisible() would be false for both
    // lists. isVisibleTo() tells whether the list would show if its page did.
    EXPECT_TRUE(List("Components")->isVisibleTo(componentsPage)) << "the data-source list shows, not the database list";
    EXPECT_FALSE(List("Databases")->isVisibleTo(componentsPage));
    EXPECT_EQ(List("Databases")->geometry(), List("Components")->geometry()) << "one lies exactly over the other";
    EXPECT_EQ(PathBox()->text(), Out(QStringLiteral("last.CXC")));
}

TEST_F(PackageWizard, WithoutRecipeFoldersNextAndPreviousPassTheirPage)
{
    Open();
    // The first Next leaves the welcome page; the second is refused because nothing is chosen, and
    // brings up the one box checked below.
    Click("NextBtn");
    Click("NextBtn");
    EXPECT_EQ(wizard_->CurrentPage(), CabSetupWiz::kComponentsPage);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.Texts()[0], QStringLiteral("You must select at least one component."));
    EXPECT_EQ(boxes_.boxes[0].title, QStringLiteral("Cibolux Cabinet File Setup"));
    EXPECT_EQ(boxes_.boxes[0].Buttons(), GlobalX::Msg::OKOnly);

    boxes_.Clear();
    ClickItem("Components", QStringLiteral("Beta Foods"));
    Click("NextBtn");
    EXPECT_EQ(wizard_->CurrentPage(), CabSetupWiz::kCabinetPage);
    Click("PreviousBtn");
    EXPECT_EQ(wizard_->CurrentPage(), CabSetupWiz::kComponentsPage);
    EXPECT_TRUE(boxes_.boxes.empty()) << "neither recipe warning is asked: " << boxes_.Texts().join('\n').toStdString();
}

TEST_F(PackageWizard, TheCabinetPageChecksThePathBeforeTheReadyPage)
{
    WriteFile(Out(QStringLiteral("kept.CXC")), "kept");
    WriteFile(Out(QStringLiteral("old.CXC")), "old");
    // An empty box text means that the path must be accepted without a question. The answers are
    // what the boxes return when the wizard asks whether to replace a file.
    struct Case {
        QString typed;
        std::vector<int> answers;
        QString box;
        QString title; // empty: the product's own
        int16_t page;
    };
    const QString title = QStringLiteral("Cibolux Cabinet File Setup");
    const std::vector<Case> cases = {
        {QString(), {}, QStringLiteral("Cabinet file name required."), title, CabSetupWiz::kCabinetPage},
        {Out(QStringLiteral("missing/pack.CXC")), {}, QStringLiteral("Folder does not exist."), {}, CabSetupWiz::kCabinetPage},
        {out_.path() + QLatin1Char('/'), {}, QStringLiteral("Cabinet file name required."), {}, CabSetupWiz::kCabinetPage},
        {Out(QStringLiteral("kept.CXC")), {GlobalX::Msg::ResultNo}, QStringLiteral("A file with this name already exists. Replace?"), {},
         CabSetupWiz::kCabinetPage},
        // The file the build would write: ".CXC" is added to a name without it.
        {Out(QStringLiteral("kept")), {GlobalX::Msg::ResultNo}, QStringLiteral("A file with this name already exists. Replace?"), {},
         CabSetupWiz::kCabinetPage},
        {Out(QStringLiteral("old.CXC")), {GlobalX::Msg::ResultYes}, QStringLiteral("A file with this name already exists. Replace?"), {},
         CabSetupWiz::kReadyPage},
        {Out(QStringLiteral("new")), {}, QString(), {}, CabSetupWiz::kReadyPage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Open();
        ToCabinetPage({QStringLiteral("Alpha Foods")});
        TypePath(c.typed);
        // Cleared only once the cabinet page is reached, so that the count below covers nothing
        // but the Next under test.
        boxes_.Clear();
        boxes_.answers = c.answers;
        Click("NextBtn");
        EXPECT_EQ(wizard_->CurrentPage(), c.page);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(boxes_.boxes.size(), 1u) << boxes_.Texts().join('\n').toStdString();
        EXPECT_EQ(boxes_.Texts()[0], c.box);
        if (!c.title.isEmpty()) {
            EXPECT_EQ(boxes_.boxes[0].title, c.title);
        }
    }
    EXPECT_EQ(FileBytes(Out(QStringLiteral("kept.CXC"))), QByteArray("kept"));
}

TEST_F(PackageWizard, FinishIsOfferedOnlyWithAPathAndAChosenDataSource)
{
    Open();
    QPushButton *finish = Button("FinishCmd");
    EXPECT_FALSE(finish->isEnabled());
    Click("NextBtn");
    ClickItem("Components", QStringLiteral("Alpha Foods"));
    EXPECT_FALSE(finish->isEnabled()) << "no path yet";
    // Whatever the database list holds: it is not a data source.
    List("Databases")->item(0)->setSelected(true);
    Click("NextBtn");
    TypePath(Out(QStringLiteral("pack")));
    EXPECT_TRUE(finish->isEnabled());
    TypePath(QString());
    EXPECT_FALSE(finish->isEnabled());
    TypePath(Out(QStringLiteral("pack")));
    // The path stays typed while the choice is undone, so the disabled Finish can only come from
    // the missing data source. Choosing Beta Foods then brings it back without another visit to
    // the path.
    Click("PreviousBtn");
    ClickItem("Components", QStringLiteral("Alpha Foods"));
    EXPECT_FALSE(finish->isEnabled()) << "no data source chosen";
    ClickItem("Components", QStringLiteral("Beta Foods"));
    EXPECT_TRUE(finish->isEnabled());
}

TEST_F(PackageWizard, FinishPacksEachChosenDataSourceFromItsFolderAndRemembersTheChoice)
{
    Open();
    // Chosen in reverse on purpose: the remembered setting below is in the order of the list,
    // "|Alpha Foods||Beta Foods|", not in the order of the clicks.
    ToCabinetPage({QStringLiteral("Beta Foods"), QStringLiteral("Alpha Foods")});
    TypePath(Out(QStringLiteral("pack")));
    Click("FinishCmd");

    EXPECT_EQ(wizard_->CurrentPage(), CabSetupWiz::kBuildPage);
    EXPECT_TRUE(wizard_->isVisible()) << "the wizard stays on its build page";
    EXPECT_EQ(boxes_.Texts(),
              QStringList{QStringLiteral("Cibolux cabinet file pack created in ") + out_.path() + QLatin1Char('.')});
    EXPECT_EQ(Button("NextBtn")->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(Button("NextBtn")->isEnabled());
    EXPECT_FALSE(Button("CancelCmd")->isEnabled());
    EXPECT_FALSE(Button("PreviousBtn")->isEnabled());
    EXPECT_EQ(wizard_->findChild<ProgressBarEx *>(QStringLiteral("ProgressBar"))->value(), CabinetBuildPage::ProgressMax);
    EXPECT_EQ(wizard_->findChild<QLineEdit *>(QStringLiteral("Info"))->text(), QString());

    const ReadBack back = ReadCabinet(Out(QStringLiteral("pack.CXC")));
    // Has to be an ASSERT, because the lookups below throw for a name that isn't in the cabinet.
    ASSERT_EQ(Names(back.files), (QStringList{"Data/Alpha Foods.CXS", "Data/Beta Foods.CXS"}));
    EXPECT_EQ(back.files.at(QStringLiteral("Data/Alpha Foods.CXS")), FileBytes(alpha_));
    EXPECT_EQ(back.files.at(QStringLiteral("Data/Beta Foods.CXS")), FileBytes(beta_));
    EXPECT_EQ(wizardSetting(QStringLiteral("Components")), QStringLiteral("|Alpha Foods||Beta Foods|"));
    EXPECT_EQ(wizardSetting(QStringLiteral("CXSFolders")), QString());
    // The path is remembered as typed, "pack", although the file written is "pack.CXC".
    EXPECT_EQ(wizardSetting(QStringLiteral("CXCFile")), Out(QStringLiteral("pack")));

    Click("NextBtn");
    EXPECT_FALSE(wizard_->isVisible()) << "Close hides the wizard";
}

TEST_F(PackageWizard, NextOnTheReadyPageBuildsAndHidesTheWizard)
{
    writeWizardSetting(QStringLiteral("SkipIntro"), QStringLiteral("1"));
    Open();
    ToCabinetPage({QStringLiteral("Alpha Foods")});
    // The extension counts in lower case too: the file read back is "ready.cxc", with no second
    // extension added, and the message calls it "ready".
    TypePath(Out(QStringLiteral("ready.cxc")));
    Click("NextBtn");
    ASSERT_EQ(wizard_->CurrentPage(), CabSetupWiz::kReadyPage);
    Click("NextBtn");
    EXPECT_FALSE(wizard_->isVisible());
    EXPECT_EQ(boxes_.Texts(),
              QStringList{QStringLiteral("Cibolux cabinet file ready created in ") + out_.path() + QLatin1Char('.')});
    EXPECT_EQ(Names(ReadCabinet(Out(QStringLiteral("ready.cxc"))).files), QStringList{"Data/Alpha Foods.CXS"});
    EXPECT_EQ(wizardSetting(QStringLiteral("Components")), QStringLiteral("|Alpha Foods|"));
}

TEST_F(PackageWizard, BrowseOffersASaveDialogForTheCabinetPath)
{
    Open();
    ToCabinetPage({QStringLiteral("Alpha Foods")});
    TypePath(Out(QStringLiteral("first")));
    savedPath_ = Out(QStringLiteral("chosen.CXC"));
    Click("BrowseCmd");
    ASSERT_EQ(saveDialogs_.size(), 1u);
    EXPECT_EQ(saveDialogs_[0].start, Out(QStringLiteral("first")));
    EXPECT_TRUE(saveDialogs_[0].filter.contains(QStringLiteral("*.cxc"))) << saveDialogs_[0].filter.toStdString();
    EXPECT_EQ(PathBox()->text(), savedPath_);

    savedPath_.clear();
    Click("BrowseCmd");
    EXPECT_EQ(PathBox()->text(), Out(QStringLiteral("chosen.CXC"))) << "a cancelled dialog changes nothing";
}

TEST_F(PackageWizard, TheCommonDialogsControlOpensTheWizardModallyOverItsOwner)
{
    SetHelpAndInstallation(std::make_shared<ProgramHelpAndInstallation>());
    QWidget mainWindow;
    auto *control = new CommonDialogs(&mainWindow);
    // Both start with values the checks at the end reject, so the test fails if the timer's
    // function never ran.
    QWidget *owner = nullptr;
    int16_t firstPage = -1;
    // Must be queued before the wizard is opened: the call below returns only when the modal
    // wizard closes, so this runs inside its event loop and presses Cancel to end it.
    QTimer::singleShot(0, [&] {
        auto *shown = qobject_cast<CabSetupWiz *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        owner = shown->parentWidget();
        firstPage = shown->CurrentPage();
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("CancelCmd")), Qt::LeftButton);
    });
    control->xShowCabinetFileSetupWizard(&mainWindow);
    // The installed object is shared by the whole program, so it is taken out again for the tests
    // that follow.
    SetHelpAndInstallation(nullptr);
    EXPECT_EQ(owner, &mainWindow);
    EXPECT_EQ(firstPage, 0);
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('\n').toStdString();
}

} // namespace
} // namespace CabinetWizardTest
