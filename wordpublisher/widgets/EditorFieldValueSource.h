// The field values' source filled from a document editor: its document and
// panes, its facades, its nutrient collection, its food-items grid and a label
// model bound to its document, each asked at the moment the build needs it.
// The tool window makes one for the editor it is bound to.
#pragma once

#include "wordpublisher/FieldValueSource.h"

#include <QPointer>

class CiboluxCC1;

namespace WordPublisher {

class EditorFieldValueSource : public FieldValueSource {
public:
    explicit EditorFieldValueSource(CiboluxCC1 &editor);
    ~EditorFieldValueSource() override;

    int32_t docid() override;
    QString DocName() override;
    QString UserID() override;
    int32_t Style() override;
    int32_t doctype() override;
    bool IsTabVisible(int32_t pane) override;
    QString TabName(int32_t pane) override;
    QString Description() override;
    QString Method() override;
    QString Notes() override;
    QString DatabasePath() override;
    float NutrientValue(int32_t nutId, const QString &unitCode) override;
    ::RDIS &RDIS() override;
    ::mingoals &mingoals() override;
    ::maxgoals &maxgoals() override;
    std::shared_ptr<::Nutrients> Nutrients() override;
    FieldFoodItems &FoodItems() override;
    std::unique_ptr<FieldLabelTexts> NewLabel() override;

private:
    // The editor, which raises "Object variable not set" once it is gone.
    CiboluxCC1 &editor() const;

    class GridItems;
    QPointer<CiboluxCC1> editor_;
    std::unique_ptr<GridItems> items_;
};

} // namespace WordPublisher
