// What the overrides engine reads of the document it is bound to: its keyed
// properties, its database's session and catalogue, whether it was ever saved,
// and its modified flag. The pane fills it in over the editor's document control;
// tests fill it with a property map.
#pragma once

#include "common/Variant.h"
#include "nutrients/model/Nutrients.h"

#include <QString>
#include <cstdint>
#include <memory>

class DBClass;
class DocumentClass;

class OverridesDocument {
public:
    virtual ~OverridesDocument() = default;
    // Null when the key is missing; keys compare without regard to case.
    virtual Variant DataProperty(const QString &key) const = 0;
    // Stores the value and marks the document modified.
    virtual void setDataProperty(const QString &key, const Variant &value) = 0;
    // The hosted document; null while none is open.
    virtual std::shared_ptr<DocumentClass> Doc() const = 0;
    // The open database's session; null without a database control or database.
    virtual ::DBClass *DocDBClass() const = 0;
    // The open database's catalogue; null as the session.
    virtual NutrientsRef DocNutrients() const = 0;
    virtual bool isnew() const = 0;
    virtual int32_t docid() const = 0;
    // The document control's own modified flag.
    virtual void setDirty(bool value) = 0;
};
