// The per-group rows of the overrides pane: for fatty acids, amino acids,
// carotenoids, glycaemic index and flavonoids, what that group's values are
// based on ("Default", "Unknown", "0" or another food). A row shows only while
// the open database uses its group; the set stacks the shown rows.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class DocumentControl;
class QComboBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;

class OverridesBaseOnUC : public QWidget {
    Q_OBJECT
public:
    explicit OverridesBaseOnUC(QWidget *parent = nullptr);

    void Init(DocumentControl *doc, int32_t groupCode);
    int32_t GroupCode() const { return groupCode_; }
    bool IsDefinedForDoc() const;
    void ArrangeControls();
    Q_INVOKABLE void DisableUI();

    QLabel *Label() const { return label_; }
    QComboBox *CalcMethods() const { return calcMethods_; }
    QPushButton *BrowseFoodsCmd() const { return browseFoodsCmd_; }
    QMenu *DragDropMenu() const { return dragDropMenu_; }
    // A food dropped on the list, as the "..." button applies a chosen one; the
    // right button asks through DragDropMenu first.
    bool AcceptsDrop(const QMimeData *data) const;
    void DropOnCalcMethods(const QMimeData *data, bool rightButton);

signals:
    // The user changed the group's choice.
    void Changed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillMethods(int32_t method, const QString &key);
    void showCalcMethod(int32_t method, const QString &key);
    void calcMethodsClick();
    void browseFoods();
    void applyFood(const QString &key);
    QString pickFood(const QString &filter, const QString &caption);

    QPointer<DocumentControl> doc_;
    int32_t groupCode_ = 0;
    bool initialising_ = false;
    bool rightButton_ = false;
    QLabel *label_ = nullptr;
    QComboBox *calcMethods_ = nullptr;
    QPushButton *browseFoodsCmd_ = nullptr;
    QMenu *dragDropMenu_ = nullptr;
};

class OverridesBaseOnSetUC : public QWidget {
    Q_OBJECT
public:
    explicit OverridesBaseOnSetUC(QWidget *parent = nullptr);

    void Init(DocumentControl *doc);
    // Arranges the rows again.
    void Refresh2();
    QList<OverridesBaseOnUC *> BaseOn() const { return rows_; }
    Q_INVOKABLE void DisableUI();

signals:
    void Resized();
    void Changed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeRows();

    QPointer<DocumentControl> doc_;
    QList<OverridesBaseOnUC *> rows_;
    int arranging_ = 0;
};
