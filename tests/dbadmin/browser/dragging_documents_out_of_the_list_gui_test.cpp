// Dragging documents out of the list onto a folder: the drag carries the
// database's path and the selected documents' ids in list order, offers copy
// and move, never starts from a template, and a move (not a copy or a cancel)
// reloads the list the documents left.
#include "DocumentListWidgetSupport.h"

#include "common/OLEDragDropObject.h"
#include "ui/controls/DragPayloadMime.h"

#include <QDrag>
#include <QMimeData>

namespace DraggingOutOfTheListTest {
namespace {

using namespace DocumentListTest;

class DragOut : public DocumentListWidgetTest {
protected:
    void SetUp() override
    {
        DocumentListWidgetTest::SetUp();
        DragPayloadMime::ForgetFormatForTests();
        BrowserDocumentsView::SetDragRunnerForTests([this](QDrag *drag, Qt::DropActions offered) {
            ++drags_;
            actions_ = offered;
            payload_.FromVarByteArray(DragPayloadMime::PayloadData(drag->mimeData()));
            return answer_;
        });
    }
    void TearDown() override
    {
        BrowserDocumentsView::SetDragRunnerForTests({});
        DocumentListWidgetTest::TearDown();
    }
    // Presses on the row and moves the pointer away with the button held.
    void dragFrom(int row)
    {
        QWidget *viewport = DocsOf(view_)->viewport();
        const QPoint start = RowRect(view_, row).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        const QPoint away = start + QPoint(QApplication::startDragDistance() + 5, 0);
        QMouseEvent move(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
    }
    QStringList payloadIds()
    {
        QStringList ids;
        for (int i = 1; i <= payload_.count(); ++i)
            ids << payload_.id(i);
        return ids;
    }

    int drags_ = 0;
    Qt::DropActions actions_;
    Qt::DropAction answer_ = Qt::IgnoreAction;
    OLEDragDropObject payload_;
};

TEST_F(DragOut, CarriesTheSelectedIdsInListOrder)
{
    show(kSoups);
    ClickRow(view_, 1);
    ClickRow(view_, 0, Qt::ControlModifier);
    dragFrom(0);
    ASSERT_EQ(drags_, 1);
    EXPECT_TRUE(payload_.IsValid());
    EXPECT_EQ(payload_.dbpath(), session_.DatabasePath());
    EXPECT_EQ(payloadIds(), (QStringList{QString::number(kChickenSoup), QString::number(kPeaSoup)}));
    EXPECT_EQ(actions_, Qt::CopyAction | Qt::MoveAction);
}

TEST_F(DragOut, ATemplateIsNeverDragged)
{
    show(kTemplates);
    ClickRow(view_, 1);
    dragFrom(1);
    EXPECT_EQ(drags_, 0);
    EXPECT_FALSE(DragPayloadMime::FormatRegistered());
}

TEST_F(DragOut, AClickIsNoDrag)
{
    show(kSoups);
    ClickRow(view_, 0);
    EXPECT_EQ(drags_, 0);
}

struct DropCase {
    Qt::DropAction done;
    bool reloads;
};

class DragEnds : public DragOut, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DragEnds, OnlyAMoveReloads)
{
    const DropCase &c = GetParam();
    show(kSoups);
    answer_ = c.done;
    ClickRow(view_, 0);
    QSignalSpy reloads(DocsOf(view_)->model(), &QAbstractItemModel::modelReset);
    dragFrom(0);
    ASSERT_EQ(drags_, 1);
    EXPECT_EQ(reloads.count(), c.reloads ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DragEnds,
                         ::testing::Values(DropCase{Qt::MoveAction, true}, DropCase{Qt::CopyAction, false},
                                           DropCase{Qt::IgnoreAction, false}));

} // namespace
} // namespace DraggingOutOfTheListTest
