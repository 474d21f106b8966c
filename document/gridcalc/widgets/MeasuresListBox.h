// The measures list the scale dialog carries, bound to no data source. The
// measures and brands controls build the real list; this least form lists
// nothing and binds to nothing.
#pragma once

#include <QListWidget>

class DBCC;

class MeasuresListBox : public QListWidget {
public:
    explicit MeasuresListBox(QWidget *parent = nullptr) : QListWidget(parent)
    {
        setObjectName(QStringLiteral("MeasuresListBox"));
    }
    void SetDatabaseControl(DBCC *control) { (void)control; }
    void setIsInterviewMode(bool on) { (void)on; }
};
