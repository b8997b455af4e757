#include "localisation/CommonDialogs.h"

#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

namespace {
bool isSaveKind(int kind) { return kind == lt::SaveFiles || kind == lt::SavePictures; }
bool isPictureKind(int kind) { return kind == lt::OpenPictures || kind == lt::SavePictures; }
}

QPushButton* fileDialogHelpButton(QFileDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!box)
        return nullptr;
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        return help;
    return box->addButton(QDialogButtonBox::Help);
}

void LocalizeFileDialog(QFileDialog& dialog, int kind)
{
    const LanguageIndex language = DialogLanguage();
    dialog.setLabelText(QFileDialog::Accept,
                        (isSaveKind(kind) ? lt::btnSaveCaption : lt::FileDialogOpenCaption).in(language));
    dialog.setLabelText(QFileDialog::Reject, lt::CancelCaption.in(language));
    if (auto* box = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* help = box->button(QDialogButtonBox::Help))
            help->setText(lt::HelpCaption.in(language));
    dialog.setLabelText(QFileDialog::FileType,
                        (isPictureKind(kind) ? lt::FileDialogGraphicsOfType : lt::FileDialogFilesOfType).in(language));
    dialog.setLabelText(QFileDialog::FileName, lt::FileDialogFileName.in(language));
    dialog.setLabelText(QFileDialog::LookIn, (isSaveKind(kind) ? lt::FileDialogSaveIn : lt::FileDialogLookIn).in(language));
}
