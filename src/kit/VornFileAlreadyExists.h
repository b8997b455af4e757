#pragma once
// The file-exists dialog: asked by the Save command when the chosen name is
// already taken. It shows the file's name and offers to replace the file or to
// save under a different name; a read-only file cannot be replaced, so for one
// the different name is the only choice.

#include "kit/KitWindow.h"
#include "kit/VornPlacement.h"

#include <QtGlobal>

class TVornBitBtn;
class TVornLabel;
class QFrame;
class QLabel;
class QRadioButton;
class WrappedTitleLabel;

enum class FileExistsResult : quint8 {
    Cancelled = 0,              // Cancel, Esc, the close button: any close without OK
    Replace = 1,                // OK with the replace choice
    SaveWithDifferentName = 2,  // OK with the different-name choice
};

inline constexpr int FileExistsClientWidth = 355;
inline constexpr int FileExistsClientHeight = 144;

// Read-only judged by the file's permission bits, not by whether this user may
// write it anyway (a user who may write everything still does not replace a
// read-only file), and also when this user may not write it. A file that does
// not exist (any more) is not read-only.
bool FileIsReadOnly(const QString& path);

class TfrmFileExists : public KitWindow {
    Q_OBJECT
public:
    // An owner rectangle whose left is -1 means no owner: the dialog is
    // centred on the work area.
    TfrmFileExists(const OwnerRect& owner, const QString& fileName, bool readOnly);

    FileExistsResult result() const { return m_result; }

    QFrame* pnlGeneralPanel = nullptr;
    QFrame* pnlBmpTitle = nullptr;
    QLabel* Image = nullptr;
    WrappedTitleLabel* lblTitle = nullptr;
    QLabel* lblLine_0 = nullptr;
    QRadioButton* rdbReplace = nullptr;
    TVornLabel* lblReplace = nullptr;
    QRadioButton* rdbSave = nullptr;
    TVornLabel* lblSave = nullptr;
    QFrame* pnlButtons = nullptr;
    QFrame* pnlButton = nullptr;
    TVornBitBtn* btnOk = nullptr;
    TVornBitBtn* btnCancel = nullptr;

signals:
    // The exclamation beep of an activation has sounded.
    void activationBeeped();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate(const OwnerRect& owner);
    void buildControls();
    void ApplyTexts();
    void FormShow();
    void FormActivate();
    void WhatToDoClick();
    void btnOkClick();
    void CloseClick();

    QString m_fileName;
    bool m_readOnly = false;
    FileExistsResult m_result = FileExistsResult::Cancelled;
};

// The file-exists question, modal over `owner` (or on the work area without
// one) for the full path of an existing file.
FileExistsResult FileAlreadyExists(QWidget* owner, const QString& path);
