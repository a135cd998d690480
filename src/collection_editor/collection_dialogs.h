#pragma once
// The questions and file dialogs the collection editor's commands need. The
// window implements this with the program's dialog seam; the tests answer it
// from a script. Every text crossing here is UTF-8.

#include "editor_common/cave_hand_back.h"

#include <optional>
#include <string>

namespace zovuz {

class CollectionDialogs {
public:
    virtual ~CollectionDialogs() = default;

    // Question icon, buttons Ano, Ne and Storno, caption "Důležitý dotaz!".
    virtual Answer askSaveChanges(const std::string& question) = 0;
    // Asked on every close where the editor keeps no changed mark: question icon, buttons Ano, Ne and Storno,
    // caption "Velmi důležitý dotaz!".
    virtual Answer askSaveOnClose(const std::string& question) = 0;
    // Question icon, buttons Ano and Ne, caption "Potvrzení"; true for Ano.
    virtual bool confirmDelete(const std::string& question) = 0;
    // The save dialog "Uložit sadu komnat jako"; "" when cancelled.
    virtual std::string askSavePath() = 0;
    // The open dialog "Otevřít sadu komnat"; "" when cancelled.
    virtual std::string askOpenPath() = 0;
    // The input box "Gratulace:" filled with `current`; nullopt when cancelled.
    virtual std::optional<std::string> askCongratulation(const std::string& current) = 0;
    // A message box with the error icon under the application's title.
    virtual void showError(const std::string& message) = 0;
    // The loading window is shown while a collection is read or written.
    virtual void workStarted() {}
    virtual void workFinished() {}
};

} // namespace zovuz
