// The heading label of task-style dialogs: one line of text in a fixed heading
// font that the container's font never changes, on the window colour until the
// container changes one of its ambient properties.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class QLabel;

class VistaLabel : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit VistaLabel(QWidget *parent = nullptr);

    QString Caption() const;
    // The label sizes itself to the new text; the control keeps its size.
    void SetCaption(const QString &caption);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    QLabel *label_;
    // A caption a host gave by code before the control was first shown stands
    // for its saved caption.
    bool captionGivenByCode_ = false;
};
