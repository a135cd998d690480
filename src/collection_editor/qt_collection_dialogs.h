#pragma once
// The collection editor's questions and file dialogs on the program's dialog
// seam: the boxes are owned by the editor window, the file dialogs start in
// the folder the window was given, and the loading window covers every read
// and write.

#include "collection_editor/collection_dialogs.h"

#include <QString>

class QWidget;

namespace zovuz {

class Dialogs;
class frmLoading;

class QtCollectionDialogs final : public CollectionDialogs {
public:
    QtCollectionDialogs(Dialogs& dialogs, QWidget* owner, frmLoading& loading, QString folder);

    Answer askSaveChanges(const std::string& question) override;
    Answer askSaveOnClose(const std::string& question) override;
    bool confirmDelete(const std::string& question) override;
    std::string askSavePath() override;
    std::string askOpenPath() override;
    std::optional<std::string> askCongratulation(const std::string& current) override;
    void showError(const std::string& message) override;
    void workStarted() override;
    void workFinished() override;

private:
    Answer askThreeWay(const std::string& question, std::string_view caption);

    Dialogs& m_dialogs;
    QWidget* m_owner;
    frmLoading& m_loading;
    QString m_folder;
};

} // namespace zovuz
