// The main window's Load parameters command: a parameter file read with the
// render command's reader, every control and the preview set from it.

#include "mainwindow/uGlimmerset.h"

#include "kit/VornMessages.h"
#include "localisation/LanguageState.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/FlagGuard.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/ShadowControls.h"
#include "mainwindow/SizeEdit.h"
#include "picture/LabelLook.h"
#include "picture/LoadedParameters.h"
#include "picture/OpenCommand.h"
#include "picture/ParameterFileReader.h"
#include "picture/SaveCommand.h"
#include "picture/ScreenMetrics.h"
#include "picture/uViewing.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

void TfrmGlm::mnLoadClick()
{
    const QString path = m_open->chooseFile();
    if (path.isEmpty())
        return;
    LoadParameterFile(path);
}

bool TfrmGlm::LoadParameterFile(const QString& path)
{
    // Read before anything is asked: a file the reader refuses changes nothing
    // and costs no question about the changes it would have replaced.
    const ParameterFileReading reading = readParameterFile(path, CurrentLanguage());
    if (!reading.ok) {
        ParameterFileError error = reading.error;
        error.file = QDir::toNativeSeparators(path);
        ShowMessageBoxOver(this, error.message(CurrentLanguage()), MessageError, false);
        return false;
    }
    if (!SaveChangesQuery(false))
        return false;
    const ParametersToLoad loaded = parametersToLoad(reading.record, path, screenDotsPerInch());
    applyLoadedParameters(loaded);
    m_save->setFormat(loaded.format);
    TfrmView* view = viewWindow();
    if (view && !loaded.sizeAsRecorded)
        view->setSizeNote({QFileInfo(path).fileName(), loaded.size, loaded.recordedSize, loaded.fontUsed});
    // From the text viewer or a drop too, the user goes on editing here.
    activateWindow();
    return true;
}

void TfrmGlm::applyLoadedParameters(const ParametersToLoad& loaded)
{
    {
        FlagGuard updating(Updating);
        // The first change of a session applies the initial values once; a
        // load is a change like any other.
        if (inPlaceholder())
            mnInitialClick();
        const TextImageParams& p = loaded.params;

        QString lines = p.Text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Memo->setPlainText(lines);
        font->cmbFontName->selectName(p.FontName);
        font->edSize->setText(QString::number(p.FontSize));
        font->edSize->tag = p.FontSize;
        font->pressStyleButtons(p.FontStyle);
        font->pressAlignment(int(p.Alignment));
        font->cmbCharset->setCurrentIndex(charsetIndexOf(p.FontCharset));
        SetColorEditor(ColorEditorKind::Text, p.FontColor);
        SetColorEditor(ColorEditorKind::Background, p.BackgroundColor);
        const bool withShadow = p.ShadowSize != 0;
        shadow->cmbShadow_Size->setCurrentIndex(p.ShadowSize);
        // Without a shadow the file keeps no position: the hidden list stays
        // on its first entry, as Initial leaves it.
        shadow->cmbShadow_Pos->setCurrentIndex(withShadow ? int(p.ShadowPos) : 0);
        shadow->cmbShadow_Pos->setVisible(withShadow);
        SetColorEditor(ColorEditorKind::Shadow, p.ShadowColor);
        colorEditor(ColorEditorKind::Shadow)->setEditorVisible(withShadow);
        m_params = p;
        mnTransparent->setChecked(p.Transparent);

        if (TfrmView* view = viewWindow()) {
            // Sized with the position of the saving window's last re-sizing,
            // then drawn with the file's own.
            LabelLook look = lookFromParams(p, screenDotsPerInch());
            look.shadowPos = loaded.sizingPosition;
            view->lblViewing.setLook(look);
            view->lblViewing.setShadowPos(p.ShadowPos);
            view->setPanelColor(p.BackgroundColor);
        }
        const bool hasText = !p.Text.isEmpty();
        mnClear->setEnabled(hasText);
        mnSave->setEnabled(hasText);
        refreshPreview();
        // The picture is the one the file describes: nothing to save yet.
        if (TfrmView* view = viewWindow())
            view->PictureModified = false;
    }
    finishEditing(true);
}
