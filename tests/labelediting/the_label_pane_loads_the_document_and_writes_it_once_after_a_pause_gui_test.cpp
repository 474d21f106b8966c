// The label editing pane as a user meets it: it opens on "General" and loads
// the recipe without writing; a burst of typing is written once when the write
// timer fires; the storage instructions stop at 50 characters; the compliance
// warning follows the three serving boxes; the list edits that change the
// ingredient statement end the write with the editor's refresh; another
// document reloads the pane.
#include "LabelWindowFixture.h"

#include "common/ProductVariant.h"
#include "common/StartupFlags.h"
#include "labelediting/widgets/EditLabelDBPropertiesDlg.h"
#include "labelediting/widgets/LabelGroupsCtl.h"
#include "labelediting/widgets/LabelNutrientsLB.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

namespace the_label_pane_loads_the_document {
namespace {

using namespace LabelWindowTest;

// Builds the editing pane over an open recipe and works it by mouse, keys and signals, then
// compares the pane with the document. An edit starts the pane's write timer; firing that timer
// carries the edit into the editor, whose change signal in turn starts the refresh timer. Loading
// must start neither, so many tests check that the timer is idle or the document still clean.
// Several tests change state that outlives the pane, such as the executable name, the theme switch
// or the nutrients' flags, and put it back themselves.
class TheLabelPane : public LabelWindowFixture {
protected:
    // Reads the document by Qt property name. A name that is no property reads as an empty text,
    // so the spelling has to match the editor's property.
    QString Stored(const char *name) const { return editor->property(name).toString(); }
};

TEST_F(TheLabelPane, OpensOnGeneralAndLoadsWithoutWriting)
{
    QSignalSpy changes(editor, &CiboluxCC1::AnalysisChanged);
    MakePane();
    EXPECT_EQ(pane->Tabs()->count(), 3);
    EXPECT_EQ(pane->Tabs()->tabText(pane->Tabs()->currentIndex()), QStringLiteral("General"));
    EXPECT_TRUE(pane->TabFrames(0)->isVisible());
    for (int tab = 0; tab < 3; ++tab) {
        // A click in the middle of the tab takes the same path as the user's, instead of setting
        // the index from code. Tab and frame share their index for 0 to 2; frame 3 has no tab.
        QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(tab).center());
        EXPECT_EQ(pane->Tabs()->currentIndex(), tab);
        EXPECT_TRUE(pane->TabFrames(tab)->isVisible()) << tab;
        EXPECT_FALSE(pane->TabFrames(3)->isVisible()) << "the frame tagged I never shows";
    }
    EXPECT_FALSE(pane->Timer()->isActive()) << "loading starts no write";
    EXPECT_FALSE(pane->RefreshTimer()->isActive());

    EXPECT_FALSE(editor->Dirty());
    EXPECT_TRUE(pane->IsCancelled());
}

TEST_F(TheLabelPane, FiveQuickEditsAreWrittenOnceWhenTheTimerFires)
{
    MakePane();
    QLineEdit *name = pane->LabelNameBox();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Crisp"));
    // Typing alone does not reach the document: the five keys leave the property empty while the
    // timer runs.
    EXPECT_EQ(Stored("LabelName"), QString()) << "the document holds the old text until the tick";
    EXPECT_TRUE(pane->Timer()->isActive());
    EXPECT_EQ(pane->Timer()->interval(), 300);
    // The spy is set up after the typing, so it counts the signals of the write alone.
    QSignalSpy changes(editor, &CiboluxCC1::AnalysisChanged);
    Fire(pane->Timer());
    EXPECT_EQ(Stored("LabelName"), QStringLiteral("Crisp"));
    EXPECT_FALSE(pane->Timer()->isActive()) << "one write for the burst";
    // One write may signal more than once; the test asks for at least one signal and fixes no
    // number.
    const qsizetype perWrite = changes.count();
    EXPECT_GT(perWrite, 0);
    EXPECT_TRUE(editor->Dirty());
    EXPECT_TRUE(pane->RefreshTimer()->isActive()) << "the editor's analysis change asks for a refresh";
    EXPECT_EQ(pane->RefreshTimer()->interval(), 200);
}

TEST_F(TheLabelPane, AfterAnyWriteTheDocumentNoLongerUsesItsNameForCharacterisingIngredients)
{
    MakePane();
    // Set after the pane has loaded, so that it is the write that clears it. The edit below is to
    // another field, which shows that the flag falls with whatever is written.
    editor->setIsAutoUseDocNameForCI(true);
    QTest::keyClicks(pane->ServingSizeDescriptionBox(), QStringLiteral("1 cup"));
    Fire(pane->Timer());
    EXPECT_FALSE(editor->IsAutoUseDocNameForCI());
    EXPECT_EQ(Stored("ServingSizeDescription"), QStringLiteral("1 cup"));
}

TEST_F(TheLabelPane, StorageInstructionsStopAtFiftyWithABeepAndTakeBackspace)
{
    MakePane();
    QLineEdit *edit = pane->StorageInstructionsLB()->lineEdit();
    edit->setFocus();
    // The limit itself is allowed: 50 characters go in silently, and the 51st is refused with one
    // beep.
    QTest::keyClicks(edit, QString(50, QLatin1Char('s')));
    EXPECT_EQ(beeps, 0);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QString(50, QLatin1Char('s')));
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text().size(), 49);

    // A pasted text of 60 keeps its first 50, the caret where it was, nothing selected.
    edit->clear();
    // The refused key above has already beeped once. Starting from 0 again makes the one beep
    // expected below belong to the paste.
    beeps = 0;
    const QString sixty = QStringLiteral("Keep refrigerated below five degrees, use within three days.");
    ASSERT_EQ(sixty.size(), 60);
    QApplication::clipboard()->setText(sixty);
    edit->paste();
    EXPECT_EQ(edit->text(), sixty.left(50));
    // The paste would leave the caret at 60, behind the end of the cut text, so it comes to stand
    // at 50.
    EXPECT_EQ(edit->cursorPosition(), 50);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(beeps, 1);
    Fire(pane->Timer());
    EXPECT_EQ(Stored("StorageInstructions"), sixty.left(50));
}

TEST_F(TheLabelPane, AStoredLongInstructionShowsCutWhileTheDocumentKeepsIt)
{
    Open(kRecipe);
    const QString long51 = QString(51, QLatin1Char('k'));
    // The long text is put into the document before the pane exists, so the pane meets it while
    // loading and not through typing.
    editor->setStorageInstructions(long51);
    MakePane(kRecipe, false);
    EXPECT_EQ(pane->StorageInstructionsLB()->currentText(), long51.left(50));
    EXPECT_EQ(beeps, 1);
    // Cutting the shown text while loading must not count as an edit. If it started the timer,
    // merely opening the pane would shorten the stored text from 51 to 50.
    EXPECT_EQ(Stored("StorageInstructions"), long51) << "until the next write";
    EXPECT_FALSE(pane->Timer()->isActive());
    EXPECT_EQ(pane->PreparationInstructionsLB()->currentText(), QString());
    QTest::keyClicks(pane->PreparationInstructionsLB()->lineEdit(), QString(70, QLatin1Char('p')));
    EXPECT_EQ(pane->PreparationInstructionsLB()->currentText().size(), 70) << "no limit on preparation";
}

// Holds check states and not plain booleans because the boxes can also be greyed, which is a third
// state.
struct WarningCase {
    Qt::CheckState perServe, serveSize, servesPerPack;
    const char *text;
};

TEST_F(TheLabelPane, TheComplianceWarningFollowsTheThreeBoxesAndAGreyedBoxCountsAsUnticked)
{
    MakePane();
    const WarningCase cases[] = {
        {Qt::Checked, Qt::Checked, Qt::Checked, ""},
        {Qt::Checked, Qt::Unchecked, Qt::Checked, "Warning: Label may not be fully compliant with code (no Serving Size)."},
        {Qt::PartiallyChecked, Qt::Checked, Qt::Checked,
         "Warning: Label may not be fully compliant with code (no Per Serving column)."},
        {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked,
         "Warning: Label may not be fully compliant with code (no Per Serving column, Serving Size, Servings Per "
         "Package)."},
    };
    // The same pane goes through all the cases, so each warning must replace the one before. The
    // order of the missing parts in the text is fixed: per serving column, serving size, servings
    // per package.
    for (const WarningCase &c : cases) {
        SCOPED_TRACE(c.text);
        pane->ShowPerServeCheckBox()->setCheckState(c.perServe);
        pane->ShowServeSizeCB()->setCheckState(c.serveSize);
        pane->ShowServesPerPackCB()->setCheckState(c.servesPerPack);
        EXPECT_EQ(pane->ComplianceMsg()->text(), QString::fromUtf8(c.text));
        // An empty expected text means that the message must be hidden, not merely blank.
        EXPECT_EQ(pane->ComplianceMsg()->isVisible(), *c.text != 0);
    }
    EXPECT_EQ(pane->ComplianceMsg()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The grey state must be reduced to yes or no when written, as the document's property is a
    // boolean; it becomes false.
    pane->ShowPerServeCheckBox()->setCheckState(Qt::PartiallyChecked);
    Fire(pane->Timer());
    EXPECT_FALSE(editor->IsShowPerServeInNIP()) << "grey is written as not ticked";
}

TEST_F(TheLabelPane, ShowAllNutrientsWritesNothing)
{
    MakePane();
    // Brings up the second tab first, so that the box can be clicked as a user would.
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(1).center());
    // Clicks close to the left edge, where the box's mark is drawn. A check box reacts on its mark
    // and text, so the middle of a wide one could lie outside both.
    QTest::mouseClick(pane->ShowAllNutrientsCB(), Qt::LeftButton, {}, QPoint(6, pane->ShowAllNutrientsCB()->height() / 2));
    EXPECT_TRUE(pane->ShowAllNutrientsCB()->isChecked());
    EXPECT_FALSE(pane->Timer()->isActive());
    EXPECT_FALSE(editor->Dirty());
}

TEST_F(TheLabelPane, OnlyTheNutrientAndGroupListsEndTheWriteWithTheEditorsRefresh)
{
    int refreshes = 0;
    // The observer is set through the class and not on one pane, and it refers to a local counter.
    // It must therefore be taken away before the test returns, as the last line does.
    EditLabelsUserControl::SetEditorRefreshObserverForTests([&refreshes] { ++refreshes; });
    MakePane();
    QTest::keyClicks(pane->LabelNameBox(), QStringLiteral("a"));
    Fire(pane->Timer());
    EXPECT_EQ(refreshes, 0) << "a text edit";

    // The list's own signal stands in for a click on an entry; the refresh then comes with the
    // write and not at once.
    emit pane->LabelNutrientsList()->ItemChack(0);
    Fire(pane->Timer());
    EXPECT_EQ(refreshes, 1) << "the NIP list";
    // Another plain text edit after a list edit: the count must stay at 1, so the request made by
    // the list lasts for a single write.
    QTest::keyClicks(pane->LabelNameBox(), QStringLiteral("b"));
    Fire(pane->Timer());
    EXPECT_EQ(refreshes, 1) << "cleared after the refresh";

    emit pane->LabelGroupsLB()->Changed();
    Fire(pane->Timer());
    EXPECT_EQ(refreshes, 2) << "the groups";
    EditLabelsUserControl::SetEditorRefreshObserverForTests(nullptr);
}

TEST_F(TheLabelPane, ACancelledAdvancedDialogStillWrites)
{
    MakePane();
    bool answered = false;
    // The dialog is modal, so the click below does not return until the dialog is closed. This
    // timer keeps running inside the dialog's event loop, looks every 20 ms for the dialog and
    // rejects it, and so must be started before the click.
    auto *watch = new QTimer(pane);
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [&answered, watch] {
        if (auto *dialog = qobject_cast<EditLabelDBPropertiesDlg *>(QApplication::activeModalWidget())) {
            answered = true;
            watch->stop();
            dialog->reject();
        }
    });
    watch->start();
    QTest::mouseClick(pane->AdvancedCmd(), Qt::LeftButton);
    // Shows that the dialog really came up; otherwise the running write timer would say nothing
    // about a cancelled one.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(pane->Timer()->isActive()) << "the write follows the dialog either way";
}

TEST_F(TheLabelPane, AnotherDocumentReloadsThePane)
{
    MakePane();
    QTest::keyClicks(pane->LabelNameBox(), QStringLiteral("Pancake mix"));
    Fire(pane->Timer());
    // Both the name, written by the timer, and this switch are saved before the other recipe
    // opens, so that coming back to the first must read them from what was stored.
    editor->setIsShowServeSizeInNIP(false);
    editor->Save();
    Open(kOtherRecipe);
    // The new document has no label name, so the box has to be emptied and must not keep the text
    // of the former document.
    EXPECT_EQ(pane->LabelNameBox()->text(), QString());
    EXPECT_TRUE(pane->ComplianceMsg()->text().isEmpty()) << "the new document shows every serving box";
    Open(kRecipe);
    EXPECT_EQ(pane->LabelNameBox()->text(), QStringLiteral("Pancake mix"));
    EXPECT_EQ(pane->ComplianceMsg()->text(),
              QStringLiteral("Warning: Label may not be fully compliant with code (no Serving Size)."));
    EXPECT_FALSE(pane->Timer()->isActive());
}

TEST_F(TheLabelPane, ADisabledCharacterisingComponentIsNotListed)
{
    std::shared_ptr<::Nutrients> nutrients = editor->Nutrients();
    ASSERT_TRUE(nutrients);
    NutrientRef protein = nutrients->Item2(CalcTest::Protein);
    NutrientRef fat = nutrients->Item2(CalcTest::Fat);
    // The nutrient objects are changed in place, so the former values are kept and put back at the
    // end.
    const bool proteinInDB = protein->IsEnabledForDB, fatInDB = fat->IsEnabledForDB;
    protein->IsCharacterisingComponent = true;
    protein->IsEnabledForDB = true;
    fat->IsCharacterisingComponent = true;
    fat->IsEnabledForDB = true;
    // The one flag in which the two nutrients differ. Both are characterising, enabled for the
    // database and named in the document's list, so fat's absence below can come from this flag
    // alone.
    fat->IsEnabledForView = false;
    Open(kRecipe);
    editor->setCharacterisingComponentsDefs(std::make_shared<NutList>(NutList{CalcTest::Protein, CalcTest::Fat}));
    MakePane(kRecipe, false);
    QListWidget *list = pane->CharacterisingComponentsLB();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_TRUE(shown.contains(protein->FullName));
    EXPECT_FALSE(shown.contains(fat->FullName)) << "disabled for view, although the document lists it";
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == protein->FullName) {
            EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);
        }
    // No entry is current after loading, which the click on the empty part of the list below
    // depends on.
    EXPECT_EQ(list->currentRow(), -1);

    // A click where no entry is current does nothing; a click on an entry is a
    // change even when it toggles nothing.
    QTest::mouseClick(pane->Tabs(), Qt::LeftButton, {}, pane->Tabs()->tabRect(2).center());
    ASSERT_TRUE(list->isVisible());
    // Makes sure that there is free space under the last entry; otherwise the next click, 3 pixels
    // above the lower edge, would land on an entry.
    ASSERT_LT(list->visualItemRect(list->item(list->count() - 1)).bottom(), list->viewport()->height() - 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    EXPECT_FALSE(pane->Timer()->isActive());
    const QList<QListWidgetItem *> found = list->findItems(protein->FullName, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QRect entry = list->visualItemRect(found.front());
    // Clicks near the right end of the entry, away from its check box, so the entry becomes
    // current without being toggled. The write must start all the same.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(entry.right() - 5, entry.center().y()));
    EXPECT_TRUE(pane->Timer()->isActive());
    Fire(pane->Timer());
    // Protein was checked and has not been toggled, so the write must leave it in the document's
    // list.
    EXPECT_TRUE(editor->CharacterisingComponentsDefs()->Exists(CalcTest::Protein));
    protein->IsCharacterisingComponent = false;
    protein->IsEnabledForDB = proteinInDB;
    fat->IsCharacterisingComponent = false;
    fat->IsEnabledForDB = fatInDB;
    fat->IsEnabledForView = true;
}

TEST_F(TheLabelPane, MenuvoShowsGeneralAloneWithoutThePanelAndInstructionBoxes)
{
    // The name is needed while the pane is being built. It is taken back right after, so that
    // neither the rest of this test nor later tests run under it.
    MainModule::SetExeNameOverride(QStringLiteral("mv"));
    MakePane();
    MainModule::SetExeNameOverride(QString());
    ASSERT_EQ(pane->Tabs()->count(), 1);
    EXPECT_EQ(pane->Tabs()->tabText(0), QStringLiteral("General"));
    EXPECT_TRUE(pane->LabelNameBox()->isVisible());
    EXPECT_TRUE(pane->ServingSizeDescriptionBox()->isVisible());
    // The casts give the entries one common type, without which the braced list could not be
    // looped over. A failure names the box by its object name.
    for (QWidget *hidden : {static_cast<QWidget *>(pane->ShowDICheckbox()), static_cast<QWidget *>(pane->ShowPer100mlCheckbox()),
                            static_cast<QWidget *>(pane->ShowPerServeCheckBox()), static_cast<QWidget *>(pane->ShowServeSizeCB()),
                            static_cast<QWidget *>(pane->ShowServesPerPackCB()), static_cast<QWidget *>(pane->StorageInstructionsLB()),
                            static_cast<QWidget *>(pane->PreparationInstructionsLB()), static_cast<QWidget *>(pane->LabelFootnotesBox())})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

TEST_F(TheLabelPane, FramesAndTheirBoxesTakeThePageColourThemedOrNot)
{
    for (const bool themed : {true, false}) {
        SCOPED_TRACE(themed);
        // The switch must be set before the pane is built, so each round drops the former pane and
        // makes a new one under the new value.
        MainModule::ThemesActive = themed;
        delete pane;
        MakePane();
        // Set back before the checks, as the palettes have been filled by now and a failing check
        // must not leave the theme on for others.
        MainModule::ThemesActive = false;
        const QColor page(250, 250, 250);
        const QColor frame = pane->TabFrames(0)->palette().color(QPalette::Window);
        // Here the two rounds differ: with themes the frame has the page colour, without them it
        // keeps the pane's own window colour. The boxes and inner panes checked below have the
        // page colour in both.
        EXPECT_EQ(frame, themed ? page : pane->palette().color(QPalette::Window));
        EXPECT_EQ(pane->ShowDICheckbox()->palette().color(QPalette::Window), page);
        EXPECT_EQ(pane->LabelPropFrame()->palette().color(QPalette::Window), page);
        EXPECT_EQ(pane->NutrientsBottomPane()->palette().color(QPalette::Window), page);
    }
}

TEST_F(TheLabelPane, ATinyPaneLaysItsFramesOutAtZero)
{
    MakePane();
    // At 15 twips a pixel, 8 pixels are 120 twips. That is less than the 150 taken off for the
    // frame's margins, so all four frames come out at 0.
    pane->resize(8, 8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pane->TabFrames(i)->width(), 0) << i;
        EXPECT_EQ(pane->TabFrames(i)->height(), 0) << i;
    }
}

} // namespace
} // namespace the_label_pane_loads_the_document
