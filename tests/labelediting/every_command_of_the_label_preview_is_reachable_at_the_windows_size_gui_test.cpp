// The label window opens at its first size, a quarter of a small screen, with
// the preview beside the pane: every command of the preview's toolbar can
// still be reached, on the bar itself or from the bar's menu of the buttons
// that have no room.
#include "LabelWindowFixture.h"

#include "common/widgets/WindowPlacementUi.h"
#include "reports/widgets/CXReportsCtl.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace every_command_of_the_label_preview {
namespace {

using namespace LabelWindowTest;

class TheLabelPreviewToolbar : public LabelWindowFixture {};

// The button a user sees for the command on the bar, or none.
QToolButton *ButtonOnTheBar(QToolBar *bar, QAction *action)
{
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    if (!button || !button->isVisible())
        return nullptr;
    const QRect shown = bar->rect().intersected(bar->visibleRegion().boundingRect());
    return shown.contains(button->geometry()) ? button : nullptr;
}

// The bar's own button for the commands without room, when it shows.
QToolButton *MoreButton(QToolBar *bar)
{
    for (QToolButton *button : bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button") && button->isVisible())
            return button;
    return nullptr;
}

TEST_F(TheLabelPreviewToolbar, OffersEveryCommandAtTheWindowsFirstSize)
{
    LabelForm *form = MakeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->frameGeometry().width() * Win32API::TwipsPerPixelX(), 5760) << "the pinned first width is kept";
    auto *preview = form->findChild<CXReportsCtl *>(QStringLiteral("CXReport"));
    ASSERT_TRUE(preview);
    QToolBar *bar = preview->findChild<QToolBar *>(QStringLiteral("Toolbar"));
    ASSERT_TRUE(bar && bar->isVisible());
    ASSERT_LE(bar->geometry().right(), preview->width()) << "the bar stays inside the preview";

    QStringList reached;
    QStringList lost;
    QToolButton *more = MoreButton(bar);
    QList<QAction *> inMenu;
    if (more) {
        QMenu *menu = more->menu();
        ASSERT_TRUE(menu) << "the bar's button for the rest opens a menu";
        // The menu runs until it is closed: it is read while it is open.
        bool opened = false;
        QTimer::singleShot(0, menu, [&] {
            opened = QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    inMenu << action;
            menu->close();
        });
        QTest::mouseClick(more, Qt::LeftButton);
        QTest::qWait(1);
        EXPECT_TRUE(opened);
    }
    for (QAction *action : bar->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        const QString key = action->property("Key").toString();
        if (ButtonOnTheBar(bar, action) || inMenu.contains(action))
            reached << key;
        else
            lost << key;
    }
    EXPECT_TRUE(lost.isEmpty()) << "out of reach: " << lost.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("Excel")));
    EXPECT_TRUE(reached.contains(QStringLiteral("ScreenView")));

    // Screen View chosen the way the bar offers it switches the view.
    QAction *screenView = preview->ToolbarButton(QStringLiteral("ScreenView"));
    const bool before = preview->IsScreenView();
    if (QToolButton *button = ButtonOnTheBar(bar, screenView)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        ASSERT_TRUE(more);
        QMenu *menu = more->menu();
        QTimer::singleShot(0, menu, [menu, screenView] {
            if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(screenView).center());
            menu->close();
        });
        QTest::mouseClick(more, Qt::LeftButton);
        QTest::qWait(1);
    }
    EXPECT_NE(preview->IsScreenView(), before);
}

} // namespace
} // namespace every_command_of_the_label_preview
