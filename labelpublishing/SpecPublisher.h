// Publishes the label of one saved recipe into its own database's label tables,
// or of every recipe of the folders marked for labels, without the dates,
// references and numeric columns the full run adds.
#pragma once

#include "labelpublishing/PublishLabels.h"

#include <memory>

class DBClass;
class DocumentClass;

class SpecPublisher {
public:
    // The one document, whatever its folder; a failure rolls back and is reported.
    void PublishSpecificationFromDoc(const std::shared_ptr<DocumentClass> &document);
    // Every document of the marked folders, into cx_labels, cx_labelnutrients and
    // (where it exists) cx_labelnutrients2. Errors pass to the caller.
    void PublishAllSpecifications(DBClass &session, PublishProgress &progress);

    // Documents the last all-documents pass could not load and left out.
    const QStringList &SkippedDocuments() const { return skipped_; }

private:
    void UpdateXX(DBClass &session, const std::shared_ptr<DocumentClass> &document);
    QStringList skipped_;
};
