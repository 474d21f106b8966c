// The food-description tree below the keyword grid: the names under one base
// keyword as an outline of their terms, condensed into groups of alternatives.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class DBClass;

class FDDTreeview : public UserControl {
    Q_OBJECT
public:
    explicit FDDTreeview(QWidget *parent = nullptr);
    ~FDDTreeview() override;

    // Loads the names under the keyword afresh (every name when it is empty).
    Q_INVOKABLE void Init(::DBClass *session, const QString &baseKeyword);
};
