// The start-up's one call that makes the two label publishing pages known to
// the wizard frame under their type names.
#pragma once

void InstallLabelPublishingPages();
