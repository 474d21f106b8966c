// The tool window's buttons for the document it publishes: a recipe's and a
// food record's catalogue, the Menuvo variant without ID and Update, the
// graphs menu of a recipe's file offering only its two charts, the panel and
// the food list table built at the caret, and a file of another program document
// opened with Open... leaving no button that would write this one's values.
#include "ToolWindowFixture.h"

#include "common/ProductVariant.h"

#include <QMenu>
#include <QTimer>

namespace the_field_buttons_fit_the_document_and_its_file_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

class FieldButtons : public ToolWindowFixture {
protected:
    // The answers have to be in place before Publish runs, since it takes the template and the
    // target name from them. A failed ASSERT returns from this helper only, which is why callers
    // test HasFatalFailure afterwards.
    void PublishSaved(const QString &file)
    {
        answers_.chosenTemplate = WriteRecipeCard();
        answers_.savedAs = files_.filePath(file);
        Publish();
        ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
    }
    QStringList Codes() const
    {
        QStringList codes;
        // A field button is told by an object name that equals its own upper case: DOCNAME passes,
        // UpdateCmd and OpenCmd do not. An empty name would pass the comparison as well, hence the
        // second condition.
        for (QPushButton *b : ToolWindow()->findChildren<QPushButton *>())
            if (b->objectName().toUpper() == b->objectName() && !b->objectName().isEmpty())
                codes << b->objectName();
        return codes;
    }
    // A button that does not exist counts as not enabled, so callers need no null check of their
    // own.
    bool Enabled(const QString &code) const { return FieldButton(code) && FieldButton(code)->isEnabled(); }
    // The items of the menu a button opens, with their states, read while it is up.
    QList<std::pair<QString, bool>> MenuOf(const QString &code)
    {
        QList<std::pair<QString, bool>> items;
        bool seen = false;
        // Queued before the click because an open menu can run an event loop of its own, and
        // click() would then not return until the menu closes. The zero timer fires inside that
        // loop.
        QTimer::singleShot(0, [&items, &seen] {
            // Set before the menu is looked for, so that a missing menu is reported at once and
            // not as a timeout too.
            seen = true;
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu is up";
                return;
            }
            for (QAction *a : menu->actions())
                items << std::pair{a->text(), a->isEnabled()};
            // Closing the menu ends its loop and lets the pending click() return.
            menu->close();
        });
        // As the button's access key presses it.
        FieldButton(code)->click();
        // The timer's function holds references to items and seen, so it has to have run before
        // this method returns. If it ran during the click, the wait ends immediately.
        EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen; }, 1000));
        return items;
    }
};

TEST_F(FieldButtons, ARecipeAndAFoodRecordEachGetTheirOwnButtons)
{
    // The disabled list is separate from the absent one: a food record has no METHOD button at
    // all, while NIP and its neighbours cannot be used there.
    struct Case {
        const char *name;
        int32_t kind;
        QStringList present, absent, disabled;
    } cases[] = {
        {"recipe", kRecipe,
         {"DOCNAME", "ID", "DESCRIPTION", "NOTES", "METHOD", "SERVES", "YIELD", "FOODLIST", "ANALYSES", "GRAPHS",
          "INGREDIENTSTATEMENT", "NIP", "NETWEIGHT", "CC", "CAS", "ACS", "LD", "FOOTER", "PI", "SI"},
         {"PERSON"},
         {}},
        {"food record", kFoodRecord,
         {"DOCNAME", "ID", "DESCRIPTION", "NOTES", "PERSON", "FOODLIST", "ANALYSES", "GRAPHS"},
         {"METHOD", "SERVES", "YIELD"},
         {"INGREDIENTSTATEMENT", "NIP", "NETWEIGHT", "CC", "CAS", "ACS", "LD", "FOOTER", "PI", "SI"}},
    };
    for (const Case &c : cases) {
        bool cancel = false;
        // Publishing minimizes the main window, so each round brings it back before making a new
        // document.
        window_->showNormal();
        window_->CreateNew(c.kind, cancel);
        Doc()->NameBox()->setText(QStringLiteral("Card ") + QLatin1String(c.name));
        window_->Save(cancel);
        // The document has to be a saved one before it is published.
        ASSERT_FALSE(Doc()->isnew()) << c.name;
        PublishSaved(QStringLiteral("%1.docx").arg(QLatin1String(c.name)));
        if (HasFatalFailure())
            return;
        const QStringList codes = Codes();
        for (const QString &code : c.present)
            EXPECT_TRUE(codes.contains(code)) << c.name << " " << code.toStdString();
        for (const QString &code : c.absent)
            EXPECT_FALSE(codes.contains(code)) << c.name << " " << code.toStdString();
        for (const QString &code : c.disabled)
            EXPECT_FALSE(Enabled(code)) << c.name << " " << code.toStdString();
        EXPECT_TRUE(Enabled(QStringLiteral("DOCNAME"))) << c.name;
        EXPECT_TRUE(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd"))->isVisible()) << c.name;
        ToolWindow()->close();
        // The closed tool window is deleted through a posted event. Sending it now removes the old
        // window before the next round publishes and looks for its buttons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FieldButtons, TheMenuvoVariantHasNeitherTheIdButtonNorUpdate)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    MainModule::SetExeNameOverride(QStringLiteral("menuvo"));
    ASSERT_TRUE(MainModule::IsMenuvo());
    // The variant's menus offer no publishing; the editor's entry is the same.
    answers_.chosenTemplate = WriteRecipeCard();
    answers_.savedAs = files_.filePath(QStringLiteral("Menuvo.docx"));
    Doc()->PublishWithMSWord(false);
    // All that the checks need is read into locals while the override is in force. The override is
    // then lifted before ASSERT_TRUE(built), which could otherwise return early and leave the
    // variant's name set for later tests.
    const bool built = ToolWindow() != nullptr;
    const QStringList codes = built ? Codes() : QStringList();
    // isVisibleTo asks whether the button itself is hidden within the tool window, whatever the
    // state of the window. The test of built comes first so that a null window is not followed.
    const bool updateShown =
        built && ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd"))->isVisibleTo(ToolWindow());
    MainModule::SetExeNameOverride(QString());
    ASSERT_TRUE(built);
    EXPECT_FALSE(codes.contains(QStringLiteral("ID")));
    EXPECT_TRUE(codes.contains(QStringLiteral("DOCNAME")));
    EXPECT_FALSE(updateShown);
}

TEST_F(FieldButtons, GraphsOnARecipesFileOffersOnlyItsTwoChartsAndTablesSayTheyAreNotThereYet)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    PublishSaved(QStringLiteral("Egg custard.docx"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Enabled(QStringLiteral("GRAPHS")));
    const auto graphs = MenuOf(QStringLiteral("GRAPHS"));
    // The count is checked first, as an empty list would pass the loop below without testing
    // anything.
    ASSERT_EQ(graphs.size(), 10);
    for (const auto &[item, enabled] : graphs)
        EXPECT_EQ(enabled, item == QLatin1String("PMS") || item == QLatin1String("PFCA")) << item.toStdString();
    const auto analyses = MenuOf(QStringLiteral("ANALYSES"));
    ASSERT_EQ(analyses.size(), 9);
    // Of the nine entries, indices 0 to 5 are disabled and 6 to 8 enabled.
    for (int i = 0; i < analyses.size(); ++i)
        EXPECT_EQ(analyses[i].second, i >= 6) << analyses[i].first.toStdString();

    // The panel and the food list table are built at the caret, one after the other.
    size_t tables = 0;
    for (const char *code : {"NIP", "FOODLIST"}) {
        GlobalX::ClearRecordedMessages();
        QTest::mouseClick(FieldButton(QString::fromLatin1(code)), Qt::LeftButton);
        EXPECT_TRUE(ShownMessages().isEmpty()) << code << ": " << ShownMessages().join(QLatin1Char('|')).toStdString();
        // Tables are counted in the file on disk, so the click must also have saved its work. The
        // count goes to 1 after NIP and to 2 after FOODLIST, which shows that the second table did
        // not replace the first.
        EXPECT_EQ(Read(ReadFileBytes(answers_.savedAs)).Body().Tables().size(), ++tables) << code;
    }
}

TEST_F(FieldButtons, AFileOfAnotherProgramDocumentOpenedWithOpenDisablesTheButtons)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    PublishSaved(QStringLiteral("Egg custard.docx"));
    if (HasFatalFailure())
        return;
    // Copied because publishing the tart puts another path into answers_.savedAs.
    const QString custardFile = answers_.savedAs;
    ToolWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window_->showNormal();
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    Doc()->NameBox()->setText(QStringLiteral("Lemon tart"));
    window_->Save(cancel);
    PublishSaved(QStringLiteral("Lemon tart.docx"));
    if (HasFatalFailure())
        return;
    // Enabled beforehand, so the disabled state found below comes from opening the other file.
    ASSERT_TRUE(Enabled(QStringLiteral("DOCNAME")));
    answers_.opened = custardFile;
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("OpenCmd")), Qt::LeftButton);
    EXPECT_EQ(answers_.openShown, 1);
    EXPECT_EQ(ToolWindow()->WorkingFile(), custardFile);
    // Every field button has to be off, since the tool window still belongs to the tart while the
    // working file is the custard's.
    for (const QString &code : Codes())
        EXPECT_FALSE(Enabled(code)) << code.toStdString();

    // Back on its own file, the buttons are the tart's again.
    answers_.opened = files_.filePath(QStringLiteral("Lemon tart.docx"));
    // Reopening shows that the state follows the file now open and is not fixed by the first
    // mismatch.
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("OpenCmd")), Qt::LeftButton);
    EXPECT_TRUE(Enabled(QStringLiteral("DOCNAME")));
}

// The working file taken away behind the window's back: a field button and
// Update each say why they could not work, and the window stays on it.
TEST_F(FieldButtons, AWorkingFileThatIsGoneIsReportedByTheButtonsAndUpdate)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    PublishSaved(QStringLiteral("Egg custard.docx"));
    if (HasFatalFailure())
        return;
    // The tool window is still open on this path when the file disappears.
    ASSERT_TRUE(QFile::remove(answers_.savedAs));
    struct Case {
        QString button;
        QString said;
    } cases[] = {
        {QStringLiteral("DOCNAME"), QStringLiteral("Unable to place DOCNAME: ")},
        {QStringLiteral("UpdateCmd"), QStringLiteral("Unable to update document: ")},
    };
    // Both buttons meet the same missing file. The field button goes first, and the existence
    // check at the end of its round makes sure that Update does not find a file created by it.
    for (const Case &c : cases) {
        GlobalX::ClearRecordedMessages();
        QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(c.button), Qt::LeftButton);
        const QStringList shown = ShownMessages();
        ASSERT_EQ(shown.size(), 1) << c.button.toStdString() << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown[0].startsWith(c.said)) << shown[0].toStdString();
        // The prefix alone is not enough: "Unable to place DOCNAME: " has to be followed by some
        // text.
        EXPECT_GT(shown[0].size(), c.said.size()) << "a reason follows";
        EXPECT_FALSE(QFileInfo::exists(answers_.savedAs)) << "no file is made up";
        EXPECT_EQ(ToolWindow()->WorkingFile(), answers_.savedAs);
    }
}

} // namespace
} // namespace the_field_buttons_fit_the_document_and_its_file_gui_test
