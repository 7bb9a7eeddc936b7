/*
 * Hands the string on as given to the shared services class.
 */
#include "game/screens/open_url.h"

#include "game/services/all_services_controls.h"

void OpenURL::OpenUrl(const std::string& url) { AllServicesControls::OpenUrl(url); }
