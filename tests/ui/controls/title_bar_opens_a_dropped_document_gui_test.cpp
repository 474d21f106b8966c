// The pane title bar as a drop target: a drag of one document of the open
// database shows copy over the bar and its caption and opens the document when
// dropped, at once with the left button and through the drop menu's "Open" with
// the right; every other drag is refused, and switching the bar off keeps it.
#include "tests/support/TestSupport.h"

#include "common/OLEDragDropObject.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace TitleBarOpensADroppedDocumentTest {
namespace {

// StartedDrag is data made by StartDrag() itself. NoDragYetInThisRun carries the same format and
// bytes, but without StartDrag() having been called. WithoutTheFormat is the reverse: a drag was
// started, but the data holds only text.
enum class Data { StartedDrag, NoDragYetInThisRun, WithoutTheFormat };

OLEDragDropObject payloadOf(const QStringList &ids)
{
    OLEDragDropObject payload;
    payload.Setdbpath(QStringLiteral("/home/ann/Foods.cxb"));
    for (const QString &id : ids)
        payload.Add(id);
    return payload;
}

// The drag data a source of the program makes, or what arrives from elsewhere.
std::unique_ptr<QMimeData> dragData(const QStringList &ids, Data kind = Data::StartedDrag)
{
    // What StartDrag() leaves behind is shared by the whole run, so it is cleared first; otherwise
    // an earlier case would decide the outcome of the one without a drag.
    DragPayloadMime::ForgetFormatForTests();
    if (kind == Data::StartedDrag)
        return std::unique_ptr<QMimeData>(DragPayloadMime::StartDrag(payloadOf(ids)));
    auto data = std::make_unique<QMimeData>();
    if (kind == Data::WithoutTheFormat) {
        // Started and thrown away only for its effect on the run, so that a refusal is due to the
        // data and not to a drag that never began. The caller owns the result, hence the delete.
        delete DragPayloadMime::StartDrag(payloadOf(ids));
        data->setText(ids.join(QLatin1Char('\n')));
        return data;
    }
    QByteArray block;
    payloadOf(ids).ToByteArray(block);
    data->setData(DragPayloadMime::MimeType(), block);
    return data;
}

// The defaults describe a refused drag.
struct DragOutcome {
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// The pointer entering the widget and moving over it with a button held, as the
// platform reports a drag.
DragOutcome dragOver(QWidget *target, const QMimeData *data, Qt::DropActions offered, Qt::MouseButton button)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, offered, data, button, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the enter event gets no move events, so the outcome stays at the
    // defaults.
    if (!enter.isAccepted())
        return {};
    QDragMoveEvent move(at, offered, data, button, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // The answer to the move is the one reported, so a widget that takes the enter event but not
    // the move counts as refusing.
    return {move.isAccepted(), move.dropAction()};
}

// The button released over the widget.
void dropOn(QWidget *target, const QMimeData *data, Qt::DropActions offered)
{
    // No button is held any more when the drop arrives. The bar can tell a left from a right drop
    // only by what it noted during the drag.
    QDropEvent drop(QPointF(target->rect().center()), offered, data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class TitleBarDropsTest : public ::testing::Test {
protected:
    TitleBarDropsTest()
    {
        bar.resize(300, 24);
        bar.show();
        QObject::connect(&bar, &CxTitle::RequestOpenDocument, [this](int32_t &id) { opened.append(id); });
    }
    ~TitleBarDropsTest() override
    {
        // These three settings are shared by the whole program, so they are put back here even
        // when a test stopped halfway.
        CxTitle::SetMenuRunnerForTests({});
        DragPayloadMime::ForgetFormatForTests();
        DebugMod::ReportingOrClosing = false;
    }

    QLabel *caption() { return bar.findChild<QLabel *>(QStringLiteral("Label")); }

    CxTitle bar;
    QList<int32_t> opened;
};

} // namespace

TEST_F(TitleBarDropsTest, OnlyOneDocumentOfTheOpenDatabaseShowsCopyAndOpens)
{
    struct Case {
        const char *behaviour;
        QStringList ids;
        Qt::DropActions offered;
        Data data;
        bool overCaption;
        bool errorReportUnderWay;
        bool accepted;
    };
    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    // "12:345" is not a plain document number, and 99999999999 lies beyond 2147483647, the largest
    // int32_t. Where copy and move are both offered, copy must be the action chosen; where only
    // move is offered, the drag is refused.
    const Case cases[] = {
        {"one document over the bar", {"12"}, copyOrMove, Data::StartedDrag, false, false, true},
        {"one document over the caption", {"12"}, Qt::CopyAction, Data::StartedDrag, true, false, true},
        {"two documents", {"12", "40"}, copyOrMove, Data::StartedDrag, false, false, false},
        {"a data source's food", {"12:345"}, Qt::CopyAction, Data::StartedDrag, true, false, false},
        {"a source that only moves", {"12"}, Qt::MoveAction, Data::StartedDrag, false, false, false},
        {"data without the format", {"12"}, copyOrMove, Data::WithoutTheFormat, false, false, false},
        {"no drag started yet in this run", {"12"}, copyOrMove, Data::NoDragYetInThisRun, true, false, false},
        {"an id too large for a document", {"99999999999"}, copyOrMove, Data::StartedDrag, false, false, false},
        {"while an error report is under way", {"12"}, copyOrMove, Data::StartedDrag, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.behaviour);
        opened.clear();
        const auto data = dragData(c.ids, c.data);
        QWidget *target = c.overCaption ? static_cast<QWidget *>(caption()) : &bar;
        DebugMod::ReportingOrClosing = c.errorReportUnderWay;

        // Qt delivers the drop only to a widget that took the drag.
        const DragOutcome over = dragOver(target, data.get(), c.offered, Qt::LeftButton);
        EXPECT_EQ(over.accepted, c.accepted);
        // The drop is sent even after a refusal, so the bar is also shown to open nothing when it
        // gets one regardless.
        dropOn(target, data.get(), c.offered);
        EXPECT_EQ(over.action, c.accepted ? Qt::CopyAction : Qt::IgnoreAction);
        EXPECT_EQ(opened, c.accepted ? QList<int32_t>{12} : QList<int32_t>{});
        // Cleared before the next case, which builds its drag data before it sets the flag for
        // itself.
        DebugMod::ReportingOrClosing = false;
    }
}

TEST_F(TitleBarDropsTest, ARightDropOpensOnlyThroughTheMenusOpen)
{
    struct Case {
        const char *choice; // the menu action chosen; "" closes the menu without a choice
        QList<int32_t> opened;
    };
    const Case cases[] = {{"OpenCmd", {40}}, {"CancelCmd", {}}, {"", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        // A left drop before: it opens at once and shows no menu.
        int menusShown = 0;
        QPoint menuAt;
        QString defaultItem;
        // Takes the place of the real menu, which would wait for a user. It notes where and how
        // often the menu was asked for, then triggers the chosen action by its object name; in the
        // case without a choice it triggers nothing.
        CxTitle::SetMenuRunnerForTests([&](QMenu &menu, const QPoint &at) {
            ++menusShown;
            menuAt = at;
            defaultItem = menu.defaultAction() ? menu.defaultAction()->text() : QString();
            if (auto *action = menu.findChild<QAction *>(QString::fromLatin1(c.choice)); action && *c.choice)
                action->trigger();
        });
        const auto first = dragData({"12"});
        ASSERT_TRUE(dragOver(&bar, first.get(), Qt::CopyAction, Qt::LeftButton).accepted);
        dropOn(&bar, first.get(), Qt::CopyAction);
        EXPECT_EQ(opened, QList<int32_t>{12});
        EXPECT_EQ(menusShown, 0);

        opened.clear();
        const auto second = dragData({"40"});
        // The right button is given only here, while dragging; the left drop just before must not
        // be remembered in its place.
        ASSERT_TRUE(dragOver(caption(), second.get(), Qt::CopyAction, Qt::RightButton).accepted);
        dropOn(caption(), second.get(), Qt::CopyAction);
        EXPECT_EQ(menusShown, 1);
        // The menu is to open at the point of the drop in screen coordinates, even though the drop
        // landed on the caption and not on the bar.
        EXPECT_EQ(menuAt, caption()->mapToGlobal(caption()->rect().center()));
        EXPECT_EQ(defaultItem, "Open");
        EXPECT_EQ(opened, c.opened);
        opened.clear();
    }
}

TEST_F(TitleBarDropsTest, SwitchingTheBarOffKeepsItTakingDrops)
{
    QWidget form;
    // The form owns this bar and deletes it with the label beside it.
    auto *placed = new CxTitle(&form);
    auto *neighbour = new QLabel(QStringLiteral("Name"), &form);
    QList<int32_t> placedOpened;
    QObject::connect(placed, &CxTitle::RequestOpenDocument, [&](int32_t &id) { placedOpened.append(id); });
    form.show();

    // Two ways of switching off are tried: the bar's own call, and the one that disables all the
    // controls of a form.
    bar.DisableUI();
    GlobalX::DisableChildren(&form);
    // The label proves that DisableChildren() did its work, so a bar still enabled below is an
    // exception and not a call without effect.
    ASSERT_FALSE(neighbour->isEnabled());
    for (CxTitle *title : {&bar, placed}) {
        EXPECT_TRUE(title->isEnabled());
        // The caption covers part of the bar and takes drops itself. Qt sends no drags to a
        // disabled widget, so it has to stay enabled as well.
        EXPECT_TRUE(title->findChild<QLabel *>(QStringLiteral("Label"))->isEnabled());
        const auto data = dragData({"7"});
        ASSERT_TRUE(dragOver(title, data.get(), Qt::CopyAction, Qt::LeftButton).accepted);
        dropOn(title, data.get(), Qt::CopyAction);
    }
    // Each bar reports to its own list, so a single 7 in both shows that each opened the document
    // once and neither answered for the other.
    EXPECT_EQ(opened, QList<int32_t>{7});
    EXPECT_EQ(placedOpened, QList<int32_t>{7});
}

} // namespace TitleBarOpensADroppedDocumentTest
