/*
 * Logs the text before looking for the popup, so the message is recorded even when none exists to
 * show it.
 */
#include "src/screens/InfoLine.h"

#include "engine/core/Log.h"
#include "src/widgets/InfoTextPopup.h"

namespace Code::StateManagement {

void InfoLine::Show(const std::string& text) {
    engine::Log::Info("InfoLine: {}", text);
    if (Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get()) popup->ActivateInfoTextPopup(text);
}

}  // namespace Code::StateManagement
