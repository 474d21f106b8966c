// A small property grid for the layout of a label block (font, alignment,
// capitalisation, borders). Nothing in the program opens it or reads what it
// holds; it fills its six rows and offers each row's kind of editor.
#pragma once

#include <QWidget>

class QComboBox;
class QTableWidget;

class LabelLayoutForm : public QWidget {
    Q_OBJECT
public:
    explicit LabelLayoutForm(QWidget *parent = nullptr);

    Q_INVOKABLE void DisableUI();
    // Before a cell of the row is edited: "..." for row 0, "Yes|No" for row 1,
    // rows 2 and 3 keep the list they had, row 4 and on plain text ("").
    void PropertiesGrid_BeforeEdit(int row, int col, bool &cancel);
    QString EditList() const { return editList_; }

    QComboBox *Sections() const { return sections_; }
    QTableWidget *PropertiesGrid() const { return grid_; }

private:
    void Form_Load();

    QComboBox *sections_;
    QTableWidget *grid_;
    QString editList_;
};
