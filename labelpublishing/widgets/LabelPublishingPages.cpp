// Registration of the label publishing and XML documents pages.
#include "labelpublishing/widgets/LabelPublishingPages.h"

#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"
#include "labelpublishing/widgets/PublishXMLDocumentsWizard.h"

// Gives the wizard frame one factory per page, filed under the page's TypeName; each call of a
// factory makes a new page and passes it no parent.
void InstallLabelPublishingPages()
{
    Wizard::RegisterPage(QString::fromLatin1(PublishLabellingInfoWizard::TypeName),
                         [] { return new PublishLabellingInfoWizard; });
    Wizard::RegisterPage(QString::fromLatin1(PublishXMLDocumentsWizard::TypeName),
                         [] { return new PublishXMLDocumentsWizard; });
}
