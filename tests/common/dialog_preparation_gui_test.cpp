// Windows prepared at load: the product word follows the variant, the size comes
// from the "bottom" marker, and in the themed look fonts and page colours follow
// the instruction markers and tab pages.
#include "CommonTestSupport.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"

#include <QApplication>
#include <QTimer>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace GlobalX;

namespace {

// Builds small dialogs in memory, runs the preparation functions on them and checks texts, sizes,
// fonts and colours. The helper add creates a child with an object name and an optional "Tag"
// property, the two places from which the preparation code reads its markers. Themed sets the
// global theme flag for one scope, because most of the font and colour work depends on it. The
// last test covers the wizard functions, with a fake host supplied through a factory.
template <class W>
W *add(QWidget *parent, const char *name, const char *tag = nullptr)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (tag)
        w->setProperty("Tag", QString::fromLatin1(tag));
    return w;
}

// Sets the global theme flag and puts the previous value back on leaving the scope, also when a
// failed ASSERT returns early. Objects may be nested, since each restores the value it found.
class Themed {
public:
    explicit Themed(bool on) : previous_(MainModule::ThemesActive) { MainModule::ThemesActive = on; }
    ~Themed() { MainModule::ThemesActive = previous_; }

private:
    bool previous_;
};

// Reads the colour through the widget's own background role, as that differs by type: a text box
// normally uses Base, a label Window.
QColor background(const QWidget *w)
{
    return w->palette().color(w->backgroundRole());
}

} // namespace

TEST(DialogPreparation, ProductWordAndMarkerSize)
{
    CommonTest::RunAs menuvo("mv");
    Themed plain(false);
    QDialog form;
    form.setWindowTitle("About Cibolux");
    auto *label = add<QLabel>(&form, "Intro");
    label->setText("Cibolux keeps your recipes.");
    auto *edit = add<QLineEdit>(&form, "Name");
    edit->setText("My Cibolux database");
    auto *marker = add<QFrame>(&form, "Bottom");
    // The lower right corner of the marker gives the size of the form: 390 + 10 = 400 wide and 270
    // + 30 = 300 high.
    marker->setGeometry(390, 270, 10, 30);
    const QFont before = label->font();

    PrepareDialog(&form);
    EXPECT_EQ(form.windowTitle(), "About Menuvo");
    EXPECT_EQ(label->text(), "Menuvo keeps your recipes.");
    EXPECT_EQ(edit->text(), "My Menuvo database");
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(label->font(), before) << "no font changes without the themed look";

    QDialog tabbed;
    auto *tabLabel = add<QLabel>(&tabbed, "Intro");
    tabLabel->setText("Cibolux");
    add<QTabWidget>(&tabbed, "Tabs");
    add<QFrame>(&tabbed, "TabFrames")->setProperty("Tag", "General");
    FitFormToBottomMarker(&tabbed);
    EXPECT_EQ(tabLabel->text(), "Cibolux") << "the tabbed dialogs keep the product word";
}

TEST(DialogPreparation, ThemedFontsFollowTheMarkers)
{
    Themed themed(true);
    QDialog form;
    QFont design("DejaVu Sans");
    // 13 points differs from the 12 and 9 of the instruction styles, so a font that was kept can
    // be told from one that was set.
    design.setPointSizeF(13);
    form.setFont(design);
    auto *main = add<QLabel>(&form, "Heading", "MAININSTRUCTION");
    auto *locked = add<QLabel>(&form, "Keep", "LOCKFONT");
    // Carries two markers at once, the style in its name and LOCKFONT in its tag, to show which
    // one wins.
    auto *lockedSecondary = add<QLabel>(&form, "SECONDARYINSTRUCTION", "LOCKFONT");
    auto *button = add<QPushButton>(&form, "OKCmd", "LOCKFONT");
    auto *plain = add<QLabel>(&form, "Plain");
    auto *check = add<QCheckBox>(&form, "Option");
    QPalette odd = check->palette();
    // Red differs from the form's background, so the check below fails unless the colour is really
    // replaced.
    odd.setColor(check->backgroundRole(), Qt::red);
    check->setPalette(odd);

    ApplyThemedFonts(&form);
    const QFont dialog = DialogFont();
    EXPECT_EQ(form.font().family(), dialog.family());
    EXPECT_EQ(plain->font().family(), dialog.family());
    EXPECT_EQ(plain->font().pointSizeF(), dialog.pointSizeF());
    EXPECT_EQ(main->font().pointSizeF(), 12);
    EXPECT_EQ(main->palette().color(QPalette::WindowText), QColor(0, 51, 153));
    EXPECT_FALSE(main->font().bold());
    EXPECT_EQ(locked->font().family(), "DejaVu Sans");
    EXPECT_EQ(locked->font().pointSizeF(), 13) << "LOCKFONT keeps the design font";
    EXPECT_EQ(lockedSecondary->font().pointSizeF(), 9) << "the secondary style wins over LOCKFONT";
    EXPECT_EQ(button->font().family(), dialog.family()) << "LOCKFONT protects labels and text boxes only";
    EXPECT_EQ(background(check), background(&form));
}

TEST(DialogPreparation, TabPagesLieOverTheirStrip)
{
    Themed themed(true);
    QDialog form;
    auto *tabs = add<QTabWidget>(&form, "Tabs");
    tabs->setGeometry(10, 10, 300, 200);
    tabs->addTab(new QWidget, "General");
    tabs->addTab(new QWidget, "Fonts");
    // The frames are children of the form and not pages of the tab widget, and share one object
    // name. Index and Tag tell them apart, and the Tag holds the caption of the tab.
    auto *general = add<QFrame>(&form, "TabFrames", "General");
    general->setProperty("Index", 0);
    auto *fonts = add<QFrame>(&form, "TabFrames", "fonts");
    fonts->setProperty("Index", 1);
    auto *label = add<QLabel>(general, "Caption");
    auto *locked = add<QLineEdit>(general, "Shown");
    locked->setReadOnly(true);
    auto *open = add<QLineEdit>(general, "Typed");
    QPalette p = open->palette();
    // Both text boxes start in the form's colour, so a difference afterwards can come only from
    // the read-only flag.
    p.setColor(open->backgroundRole(), background(&form));
    open->setPalette(p);
    QPalette lp = locked->palette();
    lp.setColor(locked->backgroundRole(), background(&form));
    locked->setPalette(lp);

    FitFormToBottomMarker(&form);
    const int bar = tabs->findChild<QTabBar *>()->height();
    // The page starts below the tab bar and loses the bar's height, so its lower edge stays at 10
    // + 200 = 210.
    EXPECT_EQ(general->geometry(), QRect(10, 10 + bar, 300, 200 - bar));
    EXPECT_EQ(background(general), QColor(250, 250, 250));
    EXPECT_EQ(general->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(background(label), QColor(250, 250, 250));
    EXPECT_EQ(background(locked), QColor(250, 250, 250));
    EXPECT_EQ(background(open), background(&form)) << "an unlocked text box keeps its colour";

    // isVisible() is false for any child of a hidden window, so the form has to be shown before
    // the pages are checked.
    form.show();
    tabs->setCurrentIndex(1);
    // Changing the tab moves only the empty Qt pages; this call brings the matching frame forward.
    ShowSelectedTabFrame(&form);
    EXPECT_FALSE(general->isVisible());
    EXPECT_TRUE(fonts->isVisible()) << "tags match the tab caption in any case";

    QDialog bare;
    // A form without tabs is a caller's mistake and raises an error instead of being ignored.
    EXPECT_THROW(ShowSelectedTabFrame(&bare), CxError);
}

TEST(DialogPreparation, UserControlsFollowTheirContainersFont)
{
    QFont target("DejaVu Serif");
    target.setPointSizeF(8);
    QFont ambient("DejaVu Sans");
    ambient.setPointSizeF(11);
    CopyAmbientFont(&target, &ambient);
    EXPECT_EQ(target.family(), "DejaVu Sans");
    EXPECT_EQ(target.pointSizeF(), 11);

    QWidget control;
    // The same marker stands once in the tag and once in the name, because ApplyFontToControl
    // honours only the name, unlike ApplyThemedFonts, which goes by the tag as well.
    auto *tagged = add<QLabel>(&control, "Note", "MAININSTRUCTION");
    auto *named = add<QLabel>(&control, "MAININSTRUCTION");
    auto *grid = add<QTableWidget>(&control, "Grid");
    grid->setRowCount(2);
    grid->setColumnCount(2);
    // The other three cells have no item, and item() returns null for them, so setting the font
    // cell by cell has to pass over them.
    grid->setItem(1, 1, new QTableWidgetItem("x"));
    const QFont namedBefore = named->font();
    {
        Themed plain(false);
        ApplyFontToControl(tagged, &ambient, nullptr);
        EXPECT_NE(tagged->font().family(), "DejaVu Sans") << "nothing changes without the themed look";
    }
    Themed themed(true);
    for (QWidget *child : {static_cast<QWidget *>(tagged), static_cast<QWidget *>(named), static_cast<QWidget *>(grid)})
        ApplyFontToControl(child, &ambient, nullptr);
    EXPECT_EQ(tagged->font().family(), "DejaVu Sans") << "only a control so named keeps its font here";
    EXPECT_EQ(named->font().family(), namedBefore.family());
    EXPECT_EQ(grid->font().pointSizeF(), 11);
    EXPECT_EQ(grid->item(1, 1)->font().family(), "DejaVu Sans");

    CommonTest::ExpectReports reports;
    // A null control is reported under its own code and the call returns normally.
    ApplyFontToControl(nullptr, &ambient, nullptr);
    EXPECT_TRUE(reports.Has("A-GX8787547"));
}

TEST(ControlHelpers, CheckBoxesRowsAndPadding)
{
    QCheckBox box;
    box.setTristate(true);
    SetChecked(&box, true);
    EXPECT_TRUE(IsChecked(&box));
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(IsChecked(&box)) << "grey is not checked";
    SetChecked(&box, false);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);

    QTableWidget grid;
    QPalette p = grid.palette();
    p.setColor(QPalette::Base, QColor(1, 2, 3));
    p.setColor(QPalette::AlternateBase, QColor(250, 250, 250));
    grid.setPalette(p);
    // The colour number holds red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 0x030201. Row 0 is
    // even and takes Base, row 3 is odd and takes AlternateBase.
    EXPECT_EQ(RowBackColour(&grid, 0), 0x030201);
    EXPECT_EQ(RowBackColour(&grid, 3), 0xFAFAFA);

    QLineEdit edit("12.5");
    SelectAllText(&edit);
    EXPECT_EQ(edit.selectedText(), "12.5");
    QWidget none;
    // A plain widget has no text to select, and the call must simply return.
    SelectAllTextOf(&none);

    QFont mono("DejaVu Sans Mono");
    mono.setPointSize(10);
    // Padding stops before the width of five digits is reached, so "12" gets two blanks and not
    // three.
    EXPECT_EQ(PadToPrintWidth("12", 5, mono), "  12") << "with one more blank it fills five digits";
    // Text wider than the column comes back whole, neither padded nor cut.
    EXPECT_EQ(PadToPrintWidth("123456", 5, mono), "123456");
}

namespace {
// A wizard window with one content control of each publishing kind.
class FakeWizard : public GlobalX::WizardHost {
public:
    // The name "Wizard" is the one IsFormLoaded looks for later. The content starts hidden, and
    // Init shows it.
    FakeWizard()
    {
        window_.setObjectName("Wizard");
        auto *xml = new QWidget(&window_);
        xml->setObjectName("PublishXMLDocumentsWizard");
        xml->hide();
    }
    QWidget *Window() override { return &window_; }
    // Finds the content by its object name and returns null when there is none of that name.
    QWidget *Init(const QString &typeName) override
    {
        QWidget *content = window_.findChild<QWidget *>(typeName);
        if (content)
            content->show();
        return content;
    }

private:
    QDialog window_;
};
} // namespace

TEST(WizardHooks, LoadShowAndUnload)
{
    QWidget *content = nullptr;
    EXPECT_THROW(InitWizard(content, "PublishXMLDocumentsWizard"), CxError) << "no wizard window is built yet";
    SetWizardFactory([] { return new FakeWizard; });
    InitWizard(content, "PublishXMLDocumentsWizard");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->objectName(), "PublishXMLDocumentsWizard");
    EXPECT_TRUE(IsFormLoaded("Wizard"));
    // Must be queued before ShowWizard, which blocks in the dialog's own event loop. The timer
    // fires inside that loop and accepts the dialog; without it the test would hang.
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    ShowWizard();
    UnloadWizard();
    EXPECT_FALSE(IsFormLoaded("Wizard"));
    // Takes the factory away again, so later tests do not get the fake wizard.
    SetWizardFactory({});
}
