#pragma once
// Icons and type names for the program's file dialogs decided by the file's
// name alone. The toolkit's own provider guesses the type of a file without a
// known extension by reading its first bytes; a special file that never
// answers a read (a named pipe nobody writes, a kernel log under /proc) would
// then freeze the dialog, and the program with it, for good. Listing a folder
// must never open a file.
//
// The kinds' icons (folder, file, drive) are the widget provider's: the
// desktop's icon theme, and the style's own pictures where the theme has
// none. The file dialog's side bar widens each place's folder icon to 32
// pixels; without a picture there, the toolkit warns of a null pixmap for
// every place, every time a dialog is made.

#include <QFileIconProvider>
#include <QMimeDatabase>

class QFileDialog;

class NameOnlyFileIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase m_types;
};

// Gives a file dialog the name-only icons; the provider lives as long as the program.
void decideFileIconsByName(QFileDialog& dialog);
