// The menu bar's titles by their letters, as a user opens them: each visible
// title's Alt+letter (Alt+F, E, V, T, H) drops its own menu down and opens no
// window; no command in any menu and no toolbar button answers a title's
// letter, while the toolbar's own letters (Alt+A) still press their buttons.
#include "ShippedDatabaseWindow.h"

#include "mainwin/MainWin.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace every_menu_title_opens_by_its_alt_letter {
namespace {

using MainWinDocumentTest::ShippedDatabaseWindow;

// Every command in the menu and its submenus.
void Commands(const QMenu *menu, QList<const QAction *> &into)
{
    for (const QAction *action : menu->actions()) {
        into << action;
        if (action->menu())
            Commands(action->menu(), into);
    }
}

class MenuTitles : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        ShippedDatabaseWindow::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    // Each shown title of the menu bar with its letter.
    QList<std::pair<QAction *, QChar>> Titles() const
    {
        QList<std::pair<QAction *, QChar>> titles;
        for (QAction *title : window_->menuBar()->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(title->text());
            if (title->isVisible() && title->menu() && !letter.isEmpty())
                titles.append({title, QChar(letter[0].key())});
        }
        return titles;
    }
};

TEST_F(MenuTitles, EachTitlesLetterOpensItsOwnMenuAndNothingElse)
{
    const auto titles = Titles();
    QStringList letters;
    for (const auto &[title, letter] : titles)
        letters << letter;
    ASSERT_EQ(letters, (QStringList{"F", "E", "V", "T", "H"}));
    for (const auto &[title, letter] : titles) {
        SCOPED_TRACE("Alt+" + QString(letter).toStdString());
        QMenu *menu = title->menu();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.data(),
                        Qt::Key(letter.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "its own menu drops down";
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        EXPECT_EQ(window_->TreeWindow(), nullptr) << "no window opens";
        EXPECT_FALSE(Command(QStringLiteral("ViewAnalyser"))->isChecked());
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
    }
}

TEST_F(MenuTitles, NoCommandOrButtonTakesATitlesLetter)
{
    QList<const QAction *> commands;
    for (const auto &[title, letter] : Titles())
        Commands(title->menu(), commands);
    for (QToolBar *bar : window_->findChildren<QToolBar *>())
        for (const QAction *button : bar->actions())
            commands << button;
    for (const auto &[title, letter] : Titles()) {
        const QKeySequence keys(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())));
        for (const QAction *command : commands)
            EXPECT_FALSE(command->shortcuts().contains(keys))
                << command->objectName().toStdString() << " takes " << keys.toString().toStdString();
        EXPECT_EQ(window_->FindToolbarButtonByLetter(letter), nullptr)
            << "a toolbar button answers Alt+" << QString(letter).toStdString();
    }

    // A letter no title has is the toolbar's: Alt+A presses Analyses.
    QAction *analyses = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("ANALYSISPANE"));
    ASSERT_NE(analyses, nullptr);
    EXPECT_EQ(window_->FindToolbarButtonByLetter(QLatin1Char('A')), analyses);
}

} // namespace
} // namespace every_menu_title_opens_by_its_alt_letter
