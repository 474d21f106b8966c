// Single-document and all-documents label publishing into the program database.
#include "labelpublishing/SpecPublisher.h"

void SpecPublisher::PublishSpecificationFromDoc(const std::shared_ptr<DocumentClass> &document)
{
    (void)document;
}

void SpecPublisher::PublishAllSpecifications(DBClass &session, PublishProgress &progress)
{
    (void)session, (void)progress;
}

void SpecPublisher::UpdateXX(DBClass &session, DocumentClass &document)
{
    (void)session, (void)document;
}
