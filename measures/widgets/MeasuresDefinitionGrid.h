// The measures tab of the document editor: the food's household measures in
// the program grid (a show box, the name, the weight of one measure and a
// description), its density pair, liquid flag, default measure and edible
// portion, and copying all of them from another food (the button, its menu and
// drops of one food on the grid). Bound to the document control named by
// DataSource; the rows' rules live in MeasureRows.
#pragma once

#include "common/Variant.h"
#include "measures/MeasureRows.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class DocumentControl;
class GridView;
class QAction;
class QCheckBox;
class QDropEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class MeasuresDefinitionGrid : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit MeasuresDefinitionGrid(QWidget *parent = nullptr);

    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    bool Dirty() const { return dirty_; }
    void setDirty(bool dirty) { dirty_ = dirty; }
    bool Dirty2() const { return dirty_; }

    // The rows as the document's "Measures" value, and a value shown in the grid.
    Variant value() const;
    void setValue(const Variant &measures);
    // Empties every cell, writes the headers again, row 1 column 1 current.
    void Clear();
    // Loads the tab from the document (save false) or stores it into it.
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);
    // The tab has nothing to refresh on its own: a call is a programming fault.
    Q_INVOKABLE void Refresh();
    // The editor's stress test: a few measures typed row after row as a user
    // types them, then the density pair and the liquid flag changed.
    Q_INVOKABLE void TestModify();

    GridView *Grid() const { return grid_; }
    QLineEdit *VolG() const { return volG_; }
    QLineEdit *VolML() const { return volML_; }
    QLineEdit *EdiblePortion() const { return ediblePortion_; }
    QLineEdit *DefaultMeasure() const { return defaultMeasure_; }
    QCheckBox *IsLiquid() const { return isLiquid_; }
    QPushButton *CopyFromCmd() const { return copyFromCmd_; }
    QLabel *InfoBox() const { return infoBox_; }
    QMenu *CopyFromMenu() const { return copyFromMenu_; }
    QMenu *DragDropMenu() const { return dragDropMenu_; }
    QAction *CopyFromBasedOnDocumentCmd() const { return copyFromBasedOnDocumentCmd_; }
    QAction *CopyFromFoodOrRecipeCmd() const { return copyFromFoodOrRecipeCmd_; }
    QAction *CopyCmd() const { return copyCmd_; }
    QAction *CancelCmd() const { return cancelCmd_; }

    // Whether the row's measure may not be renamed or deleted, as last worked out.
    bool IsMeasureRowInUse(int32_t row) const;
    // The colour hidden rows' texts are shown in.
    static QColor HiddenRowColour();

    // Tests: the beep for a refused weight, and the popup menus, which would
    // otherwise wait for the user.
    using MenuRunner = std::function<void(QMenu &, const QPoint &)>;
    static void SetBeepForTests(std::function<void()> beep);
    static void SetMenuRunnerForTests(MenuRunner runner);

signals:
    // After every cell edit of the grid.
    void Change();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setHeaders();
    DocumentControl *boundDocument();
    QVector<MeasureRows::Row> rows() const;
    void showRow(int32_t row, const MeasureRows::Row &content);
    void colourRow(int32_t row);
    void updateMeasureUsage();
    void showMeasureInfo(const QString &text);
    void showMeasureRefusal(const QString &text);
    void requestEditorRefresh();
    void moveOnAfterEnter();
    void deleteCells();
    void writeNumberBox(const QString &key, const QLineEdit *box);
    static void showNumber(QLineEdit *box, const Variant &stored);

    // Grid events.
    void gridBeforeEdit(int32_t row, int32_t col, bool &cancel);
    void gridAfterEdit(int32_t row, int32_t col);
    void gridKeyDown(int &keyCode, int shift);
    void gridKeyDownEdit(int32_t row, int32_t col, int &keyCode, int shift);
    void gridKeyPressEdit(int32_t row, int32_t col, int &keyAscii);

    // Copying.
    void copyFromCmdClick();
    void copyMeasuresFromPickedFood();
    QString pickFoodForMeasures(const QString &filter, const QString &caption);
    void copyMeasuresFromFood(const QString &foodKey);
    bool readPayload(const QDropEvent *event, QString &id) const;
    void gridDragOver(QDropEvent *event);
    void gridDrop(QDropEvent *event);
    void popup(QMenu &menu, const QPoint &globalAt);

    GridView *grid_ = nullptr;
    QWidget *bottomPane_ = nullptr;
    QWidget *advanced_ = nullptr;
    QLineEdit *volG_ = nullptr;
    QLineEdit *volML_ = nullptr;
    QLineEdit *ediblePortion_ = nullptr;
    QLineEdit *defaultMeasure_ = nullptr;
    QCheckBox *isLiquid_ = nullptr;
    QPushButton *copyFromCmd_ = nullptr;
    QLabel *infoBox_ = nullptr;
    QMenu *copyFromMenu_ = nullptr;
    QMenu *dragDropMenu_ = nullptr;
    QAction *copyFromBasedOnDocumentCmd_ = nullptr;
    QAction *copyFromFoodOrRecipeCmd_ = nullptr;
    QAction *copyCmd_ = nullptr;
    QAction *cancelCmd_ = nullptr;

    QString dataSource_;
    QPointer<DocumentControl> doc_;
    bool dirty_ = false;
    bool loading_ = false;
    bool rightButtonDrag_ = false;
    bool accepted_ = false;
    int32_t usageRow_ = -1;
};
