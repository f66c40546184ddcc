#include "foundation/localization/LocalizationElement.h"

#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

namespace Tansy::Localization {

void LocalizationElement::Awake() { textContent = GetComponent<engine::Text>(); }

void LocalizationElement::Start() { HandleTranslation(); }

void LocalizationElement::HandleTranslation() {
    if (!textContent || !translateText) return;
    std::string (*lookUp)(const std::string&) = nullptr;
    if (firstCharUpper) lookUp = [](const std::string& k) { return LocalizationManager::Get(k, true); };
    else if (withoutCaps) lookUp = &LocalizationManager::GetWithoutCaps;
    else if (withCaps) lookUp = &LocalizationManager::GetWithCaps;
    else lookUp = [](const std::string& k) { return LocalizationManager::Get(k, false); };
    textContent->text = lookUp(textBefore) + lookUp(localizedKey) + lookUp(textAfter);
}

}  // namespace Tansy::Localization
