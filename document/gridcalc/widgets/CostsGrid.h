// The ingredient-costs grid of a recipe and the "Costs" window that holds it. No
// command opens the window yet: the control only lays itself out with its
// captions and a sample row; it computes and stores nothing.
#pragma once

#include <QWidget>

class QTableWidget;

class CostsGrid : public QWidget {
    Q_OBJECT
public:
    explicit CostsGrid(QWidget *parent = nullptr);
    // Sizes the grid and writes the captions and the sample row.
    void ReadProperties();
    // A cell's text; row 0 is the caption row.
    QString TextMatrix(int row, int col) const;
    int Rows() const;
    int Cols() const;
    Q_INVOKABLE void DisableUI();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QTableWidget *mCosts = nullptr;
};

class EditCostsFrm : public QWidget {
    Q_OBJECT
public:
    explicit EditCostsFrm(QWidget *parent = nullptr);
    CostsGrid *Grid() const { return mGrid; }

private:
    CostsGrid *mGrid = nullptr;
};
